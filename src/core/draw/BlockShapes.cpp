#include "core/draw/BlockShapes.h"

#include <algorithm>

#include "core/blocks/LoopText.h"
#include "core/draw/DrawStyle.h"
#include "core/draw/ShapeParts.h"
#include "core/expr/Names.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"
#include "core/procs/ProcCallText.h"
#include "core/procs/ProcHeader.h"

namespace {

constexpr int CentreX = 90;
constexpr int UpperLine = 25;
constexpr int LowerLine = 60;
constexpr int ExitLineX = 10;

const FitRule InOutRule{112, 31, 25, 143, 44, 31, 27, 27};
const FitRule AssignRule{136, 22, 14, 158, 35, 22, 19, 19};
const FitRule ForkRule{98, 45, 20, 135, 35, 45, 20, 21};
const FitRule LoopCondRule{98, 45, 20, 135, 35, 45, 20, 23};
const FitRule ForLine1Rule{136, 33, 10, 147, 25, 33, 10, 10};
const FitRule ForLine2Rule{136, 33, 28, 147, 40, 33, 28, 26};

// The content text, or the placeholder when it is empty.
std::string ContentOr(std::string_view text, const char* placeholder) {
  return text.empty() ? Cp1251(placeholder) : std::string(text);
}

const char* const ListPlaceholder = "* * * * * * * *";

// A quoted name, or the placeholder of a missing one.
std::string QuotedName(const std::string& name) { return name.empty() ? std::string("\"***\"") : '"' + name + '"'; }

void StartSymbol(DrawSurface& c, Colour fill) {
  c.SetPen(BlackColor);
  c.SetBrush(fill);
}

void UseKeywordFont(DrawSurface& c) { c.SetFont(KeywordFont(), BlackColor); }
void UseContentFont(DrawSurface& c) { c.SetFont(ContentFont(), MaroonColor); }

// A keyword centred as the fork and loop symbols place theirs: one pixel right of the centre.
void SymbolKeyword(DrawSurface& c, const char* word) {
  const std::string text = Cp1251(word);
  c.TextOut((CellWidth - c.TextWidth(text)) / 2 + 1, 6, text);
}

void Diamond(DrawSurface& c) { c.Polygon({{20, UpperLine}, {CentreX, 0}, {160, UpperLine}, {CentreX, 50}}); }

void TerminalOutline(DrawSurface& c) { c.RoundRect(20, 0, 160, 50, 70, 100); }

// The two lines of "Цел" and "Вещ" lists of a declaration, each cut at its rectangle.
void DeclLists(DrawSurface& c, const std::string& ints, const std::string& reals) {
  UseKeywordFont(c);
  c.TextOut(24, 17, "Цел"_cp);
  c.TextOut(24, 33, "Вещ"_cp);
  UseContentFont(c);
  c.TextRect(52, 17, 156, 33, 52, 17, ints);
  c.TextRect(52, 33, 156, 48, 52, 33, reals);
}

// One line of a call's parameters: "Цел " list "; " and "Вещ " list ";", each when present.
std::string CallLine(const std::string& ints, const std::string& reals) {
  std::string line;
  if (!ints.empty()) line += "Цел "_cp + ints + "; ";
  if (!reals.empty()) line += "Вещ "_cp + reals + ";";
  return line;
}

// The condition of a "ПОКА" head or a "ДО" end with its labels.
void LoopCondition(DrawSurface& c, const char* keyword, std::string_view cond, Colour back, Colour fill, int noX,
                   int noY) {
  UseKeywordFont(c);
  SymbolKeyword(c, keyword);
  UseContentFont(c);
  FitText(c, LoopCondRule, ContentOr(cond, ListPlaceholder));
  DrawLabel(c, 100, 50, "да"_cp, back, fill);
  DrawLabel(c, noX, noY, "нет"_cp, back, fill);
}

void ForHeadTexts(DrawSurface& c, const LoopTextParts& loop) {
  c.SetFont(ContentFont(), BlackColor);
  std::string line1 = (loop.Param.empty() ? "Для  ***"_cp : "Для  "_cp + std::string(loop.Param)) + "  от  "_cp +
                      ContentOr(loop.From, "***");
  FitText(c, ForLine1Rule, line1);
  std::string line2 = "до  "_cp + (loop.To.empty() ? "***  с шагом  "_cp : std::string(loop.To) + "  с шагом  "_cp) +
                      ContentOr(loop.Step, "***");
  FitText(c, ForLine2Rule, line2);
}

// Where a parameter list of a procedure's header goes: the rectangle the demonstration programs
// cut it at, the list starting at its top left corner; and the room that the symbol's outline
// leaves it, which the course fills when the list is longer than that rectangle.
struct ParamListPlace {
  int Left, Top, Right, Bottom;
  int RoomLeft, RoomTop, RoomRight, RoomBottom;
};
const ParamListPlace InListPlace{78, 17, 141, 33, 72, 14, 156, 33};
const ParamListPlace OutListPlace{78, 33, 141, 47, 78, 33, 141, 49};

// The fonts, in pixels, that a list too long for its rectangle is tried in: on one line in any
// of them, on two lines in the two smallest.
constexpr int LargestListFont = 10, TwoLineListFont = 8, SmallestListFont = 7;

// A list shown whole, as the course shows it: as the demonstration programs draw it while it
// fits their rectangle; otherwise out to the outline, in the largest of the smaller fonts that
// takes it on one line, or on two lines broken at a blank, centred in the room.
void WholeParamList(DrawSurface& c, const ParamListPlace& p, const std::string& list) {
  if (c.TextWidth(list) <= p.Right - p.Left) {
    c.TextRect(p.Left, p.Top, p.Right, p.Bottom, p.Left, p.Top, list);
    return;
  }
  std::vector<std::string> lines;
  for (int pixels = LargestListFont; pixels >= SmallestListFont; --pixels) {
    c.SetFont(ContentFontOfSize(pixels), MaroonColor);
    lines = BrokenLines(c, list, p.RoomRight - p.RoomLeft);
    if (lines.size() == 1 || (lines.size() == 2 && pixels <= TwoLineListFont)) break;
  }
  const int height = c.TextHeight();
  int y = p.RoomTop + (p.RoomBottom - p.RoomTop - static_cast<int>(lines.size()) * height) / 2;
  for (const std::string& line : lines) {
    const int right = std::min(p.RoomRight, p.RoomLeft + c.TextWidth(line));
    c.TextRect(p.RoomLeft, std::max(y, p.RoomTop), right, std::min(y + height, p.RoomBottom), p.RoomLeft, y, line);
    y += height;
  }
  UseContentFont(c);
}

void ParamList(DrawSurface& c, const ParamListPlace& p, const std::string& part) {
  const std::string list = ShownParamList(part);
  if (ServesCourse())
    WholeParamList(c, p, list);
  else
    c.TextRect(p.Left, p.Top, p.Right, p.Bottom, p.Left, p.Top, list);
}

// The top line of a procedure's begin or call symbol: the word and the quoted name, placed by
// the name's width, and the labels of the two parameter lists below it.
struct HeadingPlace {
  const char* Word;
  int Width;      // the name goes at (Width - its width) / 2 + NameAfter
  int NameAfter;  // from the word's start to the name's
  int LabelX;     // of "Вход:" and "Выход:"
};
void ProcedureHeading(DrawSurface& c, const HeadingPlace& place, const std::string& procedureName) {
  const std::string name = QuotedName(procedureName);
  UseKeywordFont(c);
  const int x0 = (place.Width - c.TextWidth(name)) / 2;
  c.TextOut(x0, 2, Cp1251(place.Word));
  c.TextOut(place.LabelX, 17, "Вход:"_cp);
  c.TextOut(place.LabelX, 33, "Выход:"_cp);
  UseContentFont(c);
  c.TextOut(x0 + place.NameAfter, 2, name);
}

// --- the shape of each kind ---------------------------------------------------------------

void DrawBeginEnd(DrawSurface& c, bool begin, Colour fill) {
  StartSymbol(c, fill);
  TerminalOutline(c);
  if (begin) DrawArrow(c, ArrowDirection::Down, CentreX, CellHeight);
  c.SetBrush(fill);
  UseKeywordFont(c);
  CentreText(c, 7, begin ? "Начало"_cp : "Конец"_cp);
  CentreText(c, 22, "схемы алгоритма"_cp);
}

void DrawProcBegin(DrawSurface& c, const SchemeData& d, Colour fill) {
  StartSymbol(c, fill);
  TerminalOutline(c);
  DrawArrow(c, ArrowDirection::Down, CentreX, CellHeight);
  c.SetBrush(fill);
  ProcedureHeading(c, {"Начало", 134, 46, 38}, d.Heading.Name);
  ParamList(c, InListPlace, d.Heading.InText);
  ParamList(c, OutListPlace, d.Heading.OutText);
}

void DrawProcEnd(DrawSurface& c, const SchemeData& d, Colour fill) {
  StartSymbol(c, fill);
  TerminalOutline(c);
  UseKeywordFont(c);
  CentreText(c, 9, "Конец процедуры"_cp);
  UseContentFont(c);
  CentreText(c, 26, QuotedName(d.Heading.Name));
}

void DrawInOut(DrawSurface& c, bool input, ArrowKind arrow, int level, const std::string& text, Colour fill) {
  StartSymbol(c, fill);
  c.Polygon({{40, 0}, {160, 0}, {140, 50}, {20, 50}});
  DrawOutFlow(c, arrow);
  DrawLevelLines(c, level);
  c.SetBrush(fill);
  UseKeywordFont(c);
  CentreText(c, 9, input ? "Ввод"_cp : "Вывод"_cp);
  UseContentFont(c);
  FitText(c, InOutRule, ContentOr(text, ListPlaceholder));
}

void DrawAssign(DrawSurface& c, ArrowKind arrow, int level, const std::string& text, Colour fill) {
  StartSymbol(c, fill);
  c.Rectangle(20, 0, 160, 50);
  DrawOutFlow(c, arrow);
  DrawLevelLines(c, level);
  c.SetBrush(fill);
  UseContentFont(c);
  FitText(c, AssignRule, ContentOr(text, "*  :=  * * * * *"));
}

void DrawTableDecl(DrawSurface& c, ArrowKind arrow, int level, const std::string& text, Colour fill) {
  StartSymbol(c, fill);
  c.Rectangle(20, 1, 160, 50);
  DrawOutFlow(c, arrow);
  DrawLevelLines(c, level);
  c.SetBrush(fill);
  UseKeywordFont(c);
  CentreText(c, 2, "Описание таблиц:"_cp);
  // The lists are cut as they stand: the integer one keeps the blank after "Цел".
  size_t p = text.find("Цел "_cp);
  size_t q = text.find("Вещ "_cp);
  std::string ints;
  if (p != std::string::npos) {
    size_t from = p + 3;
    size_t to = q == std::string::npos ? text.size() : q;
    if (to > from) ints = text.substr(from, to - from);
  }
  std::string reals = q == std::string::npos ? std::string() : text.substr(q + 3);
  DeclLists(c, ints, reals);
}

void DrawVarDecl(DrawSurface& c, ArrowKind arrow, int level, const std::string& text, Colour fill) {
  StartSymbol(c, fill);
  c.Rectangle(20, 0, 160, 50);
  DrawOutFlow(c, arrow);
  DrawLevelLines(c, level);
  c.SetBrush(fill);
  UseKeywordFont(c);
  CentreText(c, 2, "Описание переменных:"_cp);
  std::string ints, reals;
  SplitDecl(text, ints, reals);
  DeclLists(c, ints, reals);
}

void DrawProcCall(DrawSurface& c, ArrowKind arrow, int level, const std::string& text, Colour fill) {
  const ProcCallParts call = ShownProcCall(text);
  StartSymbol(c, fill);
  c.Rectangle(20, 0, 160, 49);
  DrawLine(c, 27, 0, 27, 48);
  DrawLine(c, 153, 0, 153, 48);
  DrawOutFlow(c, arrow);
  DrawLevelLines(c, level);
  c.SetBrush(fill);
  ProcedureHeading(c, {"Вызов", 138, 44, 30}, call.Name);
  c.TextRect(72, 17, 151, 33, 72, 17, CallLine(call.InInts, call.InReals));
  c.TextRect(72, 33, 151, 47, 72, 33, CallLine(call.OutInts, call.OutReals));
}

void DrawEmptyPlace(DrawSurface& c, ArrowKind arrow, int level) {
  c.SetPen(BlackColor);
  DrawLine(c, CentreX, 0, CentreX, 51);
  if (arrow == ArrowKind::Straight) {
    DrawLine(c, CentreX, CellHeight + 1, CentreX, 48);
  } else if (arrow == ArrowKind::Join || arrow == ArrowKind::BranchEnd) {
    DrawOutFlow(c, arrow);
  }
  DrawLevelLines(c, level);
}

void DrawFork(DrawSurface& c, Colour back, int level, const std::string& text, Colour fill) {
  StartSymbol(c, fill);
  Diamond(c);
  DrawArrow(c, ArrowDirection::Down, CentreX, CellHeight);
  DrawLevelLines(c, level);
  DrawLine(c, 160, UpperLine, CellWidth, UpperLine);
  c.SetBrush(fill);
  UseKeywordFont(c);
  SymbolKeyword(c, "Если");
  UseContentFont(c);
  FitText(c, ForkRule, ContentOr(text, ListPlaceholder));
  DrawLabel(c, 100, 50, "да"_cp, back, fill);
  DrawLabel(c, 162, 10, "нет"_cp, back, fill);
}

void DrawForkTurn(DrawSurface& c) {
  c.SetPen(BlackColor);
  DrawLine(c, 0, UpperLine, CentreX, UpperLine);
  DrawLine(c, CentreX, UpperLine, CentreX, CellHeight + 1);
  DrawArrow(c, ArrowDirection::Down, CentreX, CellHeight);
}

void DrawForkLine(DrawSurface& c) {
  c.SetPen(BlackColor);
  DrawLine(c, 0, UpperLine, CellWidth, UpperLine);
}

void DrawJoinLine(DrawSurface& c) {
  c.SetPen(BlackColor);
  DrawLine(c, 0, LowerLine, CellWidth, LowerLine);
}

void DrawLoopExitTurn(DrawSurface& c) {
  c.SetPen(BlackColor);
  DrawLine(c, 0, UpperLine, ExitLineX, UpperLine);
  DrawLine(c, ExitLineX, UpperLine, ExitLineX, CellHeight + 1);
}

void DrawLoopExitJoin(DrawSurface& c) {
  c.SetPen(BlackColor);
  DrawLine(c, 0, LowerLine, ExitLineX, LowerLine);
  DrawLine(c, ExitLineX, 0, ExitLineX, LowerLine);
}

void DrawLoopExitLine(DrawSurface& c) {
  c.SetPen(BlackColor);
  DrawLine(c, ExitLineX, 0, ExitLineX, CellHeight + 1);
}

// Loop head and loop end: the loop type comes from the cell's text, and the engine's loop state
// is left alone.
void DrawLoopBegin(DrawSurface& c, Colour back, int level, const std::string& text, Colour fill) {
  LoopTextParts loop = SplitLoopText(text);
  StartSymbol(c, fill);
  switch (loop.Type) {
    case LoopKind::While:
      Diamond(c);
      break;
    case LoopKind::Until:
      c.Ellipse(75, 10, 105, 40);
      DrawLine(c, CentreX, 0, CentreX, 10);
      DrawLine(c, CentreX, 40, CentreX, CellHeight + 1);
      break;
    case LoopKind::For:
      c.Polygon({{35, 50}, {20, UpperLine}, {35, 0}, {145, 0}, {160, UpperLine}, {145, 50}});
      break;
    default:
      break;
  }
  DrawArrow(c, ArrowDirection::Down, CentreX, CellHeight);
  int x = ReturnLineX(level);
  DrawLine(c, x, UpperLine, x, CellHeight);
  if (loop.Type == LoopKind::Until) {
    DrawArrow(c, ArrowDirection::Right, 75, UpperLine);
    DrawLine(c, x, UpperLine, 75, UpperLine);
  } else {
    DrawArrow(c, ArrowDirection::Right, 20, UpperLine);
    DrawLine(c, x, UpperLine, 20, UpperLine);
    DrawLine(c, 160, UpperLine, CellWidth, UpperLine);
  }
  DrawLevelLines(c, level - 1);
  c.SetBrush(fill);
  if (loop.Type == LoopKind::While) {
    LoopCondition(c, "пока", loop.Cond, back, fill, 162, 10);
  } else if (loop.Type == LoopKind::For) {
    ForHeadTexts(c, loop);
  }
}

void DrawLoopEnd(DrawSurface& c, Colour back, ArrowKind arrow, int level, const std::string& text, Colour fill) {
  LoopTextParts loop = SplitLoopText(text);
  StartSymbol(c, fill);
  bool until = loop.Type == LoopKind::Until;
  if (loop.Type == LoopKind::While || loop.Type == LoopKind::For) {
    c.Ellipse(75, 0, 105, 30);
    DrawLine(c, 20, 15, 75, 15);
    DrawLine(c, CentreX, LowerLine, CellWidth, LowerLine);
    DrawArrow(c, ArrowDirection::Down, CentreX, CellHeight);
    // Only the part of the arrow's tail below the lower line stays.
    c.SetPen(back);
    DrawLine(c, CentreX, 61, CentreX, 49);
    c.SetPen(BlackColor);
  } else if (until) {
    Diamond(c);
    DrawOutFlow(c, arrow);
  }
  int x = ReturnLineX(level);
  int y = until ? UpperLine : 15;
  DrawLine(c, x, y, 20, y);
  DrawLine(c, x, 0, x, y);
  DrawLevelLines(c, level - 1);
  c.SetBrush(fill);
  if (until) LoopCondition(c, "до", loop.Cond, back, fill, 10, 29);
}

}  // namespace

bool DrawnFromCellAlone(BlockKind kind) {
  return kind != BlockKind::ProcCall && kind != BlockKind::ProcBegin && kind != BlockKind::ProcEnd;
}

void DrawBlock(DrawSurface& c, const BlockElem& cell, Colour fill, const SchemeData& d) {
  switch (cell.Kind) {
    case BlockKind::ProcCall:
      DrawProcCall(c, cell.Arrow, cell.Level, cell.Text, fill);
      break;
    case BlockKind::ProcBegin:
      DrawProcBegin(c, d, fill);
      break;
    case BlockKind::ProcEnd:
      DrawProcEnd(c, d, fill);
      break;
    default:
      DrawCellBlock(c, cell, fill, d.BackColor);
      break;
  }
}

void DrawCellBlock(DrawSurface& c, const BlockElem& cell, Colour fill, Colour back) {
  switch (cell.Kind) {
    case BlockKind::Begin:
      DrawBeginEnd(c, true, fill);
      break;
    case BlockKind::End:
      DrawBeginEnd(c, false, fill);
      break;
    case BlockKind::Input:
      DrawInOut(c, true, cell.Arrow, cell.Level, cell.Text, fill);
      break;
    case BlockKind::Output:
      DrawInOut(c, false, cell.Arrow, cell.Level, cell.Text, fill);
      break;
    case BlockKind::Assign:
      DrawAssign(c, cell.Arrow, cell.Level, cell.Text, fill);
      break;
    case BlockKind::TableDecl:
      DrawTableDecl(c, cell.Arrow, cell.Level, cell.Text, fill);
      break;
    case BlockKind::VarDecl:
      DrawVarDecl(c, cell.Arrow, cell.Level, cell.Text, fill);
      break;
    case BlockKind::Empty:
      DrawEmptyPlace(c, cell.Arrow, cell.Level);
      break;
    case BlockKind::Fork:
      DrawFork(c, back, cell.Level, cell.Text, fill);
      break;
    case BlockKind::ForkTurn:
      DrawForkTurn(c);
      break;
    case BlockKind::ForkLine:
      DrawForkLine(c);
      break;
    case BlockKind::JoinLine:
      DrawJoinLine(c);
      break;
    case BlockKind::Loop:
      DrawLoopBegin(c, back, cell.Level, cell.Text, fill);
      break;
    case BlockKind::LoopEnd:
      DrawLoopEnd(c, back, cell.Arrow, cell.Level, cell.Text, fill);
      break;
    case BlockKind::LoopExitTurn:
      DrawLoopExitTurn(c);
      break;
    case BlockKind::LoopExitJoin:
      DrawLoopExitJoin(c);
      break;
    case BlockKind::LoopExitLine:
      DrawLoopExitLine(c);
      break;
    default:
      break;
  }
}

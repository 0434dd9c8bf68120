/*
 * Turns control-test results into report lines in Windows-1251 that the learner reads. BlockWords
 * and PlaceWords describe a block by its kind, its trimmed text, its row and column, and its
 * scheme. ReportDeparture combines ValuePlace, ValueOutcome, ConditionWords and CorrectSource into
 * one or two sentences, depending on whether the departure has a condition and what kind it is.
 * ControlTestReport writes, for each line, a heading, the outputs, the messages, a possible loop
 * line, and the departure when the line failed.
 */
#include "core/run/ControlTestReport.h"

#include "core/blocks/LoopText.h"
#include "core/model/Text1251.h"

namespace {

// While and For loops get their full header. Any other kind is named as the head of a ДО loop.
std::string LoopHeadWords(const LoopTextParts& loop) {
  switch (loop.Type) {
    case LoopKind::While:
      return "пока "_cp + std::string(loop.Cond);
    case LoopKind::For:
      return "Для "_cp + std::string(loop.Param) + " от "_cp + std::string(loop.From) + " до "_cp +
             std::string(loop.To) + " с шагом "_cp + std::string(loop.Step);
    default:
      return "начало цикла ДО"_cp;
  }
}

// Only an Until loop puts its condition on the end block.
std::string LoopEndWords(const LoopTextParts& loop) {
  return loop.Type == LoopKind::Until ? "до "_cp + std::string(loop.Cond) : "конец цикла"_cp;
}

// A value's name, with the scheme whose variable it is when that is not the block's.
std::string ValueWords(const ValueName& name, const std::optional<BlockPlace>& block) {
  // A name is qualified when there is no block or when its scheme differs from the block's scheme.
  // For example, S of procedure Summa seen from a main-algorithm block becomes "S (в процедуре
  // Summa)".
  if (block && block->SchemeName == name.SchemeName) return name.Name;
  return name.Name +
         (name.SchemeName.empty() ? " (в главном алгоритме)"_cp : " (в процедуре "_cp + name.SchemeName + ")");
}

std::string ConditionWords(bool held) {
  return held ? "условие выполнено, а в правильной схеме в этом месте не выполнено"_cp
              : "условие не выполнено, а в правильной схеме в этом месте выполнено"_cp;
}

// The correct scheme's block that gives a missing value: " (в правильной схеме его даёт блок «...»)".
std::string CorrectSource(const Departure& d) {
  // Empty when the correct scheme's block is not known.
  if (!d.CorrectBlock) return {};
  return " (в правильной схеме его даёт блок «"_cp + BlockWords(d.CorrectBlock->Kind, d.CorrectBlock->Text) + "»)"_cp;
}

// What the departure's value is: "S = 2, а должно быть 1" and the like.
std::string ValueOutcome(const Departure& d) {
  const std::string name = ValueWords(d.Name, d.Block);
  // WrongValue and ExtraValue have their own wording, and every other kind is treated as a missing
  // value.
  switch (d.Kind) {
    case DepartureKind::WrongValue:
      return name + " = " + d.Obtained + ", а должно быть "_cp + d.Expected;
    case DepartureKind::ExtraValue:
      return name + " = " + d.Obtained + ", а в правильной схеме "_cp + d.Name.Name + " после значения "_cp +
             d.Expected + " больше не меняется"_cp;
    default:
      return name + " должно получить значение "_cp + d.Expected + ", а не получает"_cp + CorrectSource(d);
  }
}

// Where the departure's value shows: "в блоке «...», строка ...: " or "до блока ...: ".
std::string ValuePlace(const Departure& d) {
  if (!d.Block) return {};
  // A missing value is placed "до блока", while other kinds are placed "в блоке". Without a block
  // there is no place text at all.
  return (d.Kind == DepartureKind::MissingValue ? "до блока "_cp : "в блоке "_cp) + PlaceWords(*d.Block) + ": ";
}

void ReportDeparture(const Departure& d, std::vector<std::string>& lines) {
  const std::string first = "    Первое расхождение с правильной схемой — "_cp;
  // Without a condition the report is a single sentence. With one, the condition comes first,
  // followed by either "Поэтому" for a missing value or "Затем" with the value's outcome.
  if (!d.Condition) {
    lines.push_back(first + ValuePlace(d) + ValueOutcome(d) + ".");
    return;
  }
  lines.push_back(first + "в блоке "_cp + PlaceWords(*d.Condition) + ": " + ConditionWords(d.ConditionHeld) + ".");
  if (d.Kind == DepartureKind::MissingValue)
    lines.push_back("    Поэтому "_cp + ValueWords(d.Name, d.Condition) + " не получает значения "_cp + d.Expected +
                    CorrectSource(d) + ".");
  else
    lines.push_back("    Затем "_cp + ValuePlace(d) + ValueOutcome(d) + ".");
}

std::string OutputLine(const OutputCheck& o) {
  // An empty value is shown as "(нет значения)", and a mismatching output ends with "  !".
  auto shown = [](const std::string& value) { return value.empty() ? "(нет значения)"_cp : value; };
  return "    " + o.Name + ":  ожидалось  "_cp + shown(o.Expected) + ",  получено  "_cp + shown(o.Obtained) +
         (o.Holds() ? "" : "  !");
}

std::string MessageLine(const PlacedMessage& m) {
  std::string text = m.Text;
  for (char& c : text) c = c == '\r' ? ' ' : c;
  // The block is named only when the message has one.
  return (m.Block ? "    Сообщение в блоке "_cp + PlaceWords(*m.Block) : "    Сообщение"_cp) + ":  " + text;
}

std::string LoopLine(const std::optional<BlockPlace>& loop) {
  // The loop's place is added only when a loop was found.
  return "    Схема не закончила работу: возможно, цикл не заканчивается"_cp +
         (loop ? " — "_cp + PlaceWords(*loop) : std::string()) + ".";
}

}  // namespace

std::string BlockWords(BlockKind kind, const std::string& text) {
  // Every kind uses the trimmed text. Begin, End and ProcEnd ignore it.
  const std::string t = Trim(text);
  switch (kind) {
    case BlockKind::Begin:
      return "Начало"_cp;
    case BlockKind::End:
      return "Конец"_cp;
    case BlockKind::ProcBegin:
      return "Начало "_cp + t;
    case BlockKind::ProcEnd:
      return "Конец процедуры"_cp;
    case BlockKind::VarDecl:
      return "Описание переменных: "_cp + t;
    case BlockKind::TableDecl:
      return "Описание таблиц: "_cp + t;
    case BlockKind::Input:
      return "Ввод "_cp + t;
    case BlockKind::Output:
      return "Вывод "_cp + t;
    case BlockKind::ProcCall:
      return "Вызов "_cp + t;
    case BlockKind::Fork:
      return "Если "_cp + t;
    case BlockKind::Loop:
      return LoopHeadWords(SplitLoopText(t));
    case BlockKind::LoopEnd:
      return LoopEndWords(SplitLoopText(t));
    // Any other kind is shown as its trimmed text.
    default:
      return t;
  }
}

std::string PlaceWords(const BlockPlace& place) {
  std::string where = "«"_cp + BlockWords(place.Kind, place.Text) + "», строка "_cp + std::to_string(place.Row);
  // The column is added only when it is above 1. For example, row 3, column 1 in Scheme 0 gives
  // "«...», строка 3 главного алгоритма".
  if (place.Col > 1) where += ", столбец "_cp + std::to_string(place.Col);
  return where + (place.Scheme == 0 ? " главного алгоритма"_cp : " процедуры "_cp + place.SchemeName);
}

std::string ControlTestFileHeading(const std::string& shownPath) { return "Файл "_cp + shownPath + ":"; }

std::vector<std::string> ControlTestReport(const std::vector<ControlTestResult>& results) {
  std::vector<std::string> lines;
  for (size_t k = 0; k < results.size(); ++k) {
    const ControlTestResult& r = results[k];
    lines.push_back("Тест "_cp + std::to_string(k + 1) + ":  " + r.TestLine + "  -  " +
                    (r.Passed() ? "пройден."_cp : "НЕ ПРОЙДЕН."_cp));
    for (const OutputCheck& o : r.Outputs) lines.push_back(OutputLine(o));
    for (const PlacedMessage& m : r.Messages) lines.push_back(MessageLine(m));
    // The loop line goes after the messages and before any departure.
    if (r.StepLimitReached) lines.push_back(LoopLine(r.Loop));
    if (!r.Passed() && r.FirstDeparture) ReportDeparture(*r.FirstDeparture, lines);
  }
  return lines;
}

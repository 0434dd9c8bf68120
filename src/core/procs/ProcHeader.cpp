/*
 * Parses a procedure header into InParams and OutParams by recursive descent: the name, then the
 * in and out parts, each split into an integer and a real list, each list into scalars and tables.
 * Parameters are appended in the order written, inputs before outputs. ClearHeader empties
 * everything first, so after an error only the parameters read before it remain. Table bounds are
 * checked against BoundVars, the integer scalar inputs, which are collected before the integer
 * input tables are read and kept for the later lists. After a successful parse, MarkSharedOutputs
 * flags outputs that repeat an input's name.
 */
#include "core/procs/ProcHeader.h"

#include "core/expr/ExprParser.h"
#include "core/expr/ExprTables.h"
#include "core/expr/Names.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"
#include "core/procs/ProcMessages.h"

namespace {

constexpr std::string_view kRangeStart = "1..";

bool IsParamName(SchemeData& d, ParamSide side, const std::string& name) {
  const auto& params = FormalParams(d, side);
  for (int k = 0; k < FormalParamCount(d, side); ++k)
    if (params[static_cast<size_t>(k)].Name == name) return true;
  return false;
}

// Refuses a name that already names a parameter of the same side.
bool CheckNewParam(SchemeData& d, ParamSide side, const std::string& name) {
  // Only the same side is searched, so an output may repeat an input's name; MarkSharedOutputs
  // later links such a pair.
  if (!IsParamName(d, side, name)) return false;
  d.ShowError(ProcMessages::ParamNameUsed(name));
  return true;
}

// Appends a parameter to its side, refusing one more than the side holds.
bool AppendParam(SchemeData& d, ParamSide side, const FormParam& p) {
  int& count = FormalParamCount(d, side);
  // Once a side holds MaxParams entries the next one is refused, and the message says which side.
  if (count >= MaxParams) {
    d.ShowError(ProcMessages::TooManyParams(side == ParamSide::Out));
    return true;
  }
  FormalParams(d, side)[static_cast<size_t>(count++)] = p;
  return false;
}

// Every analysis starts from empty lists.
void ClearHeader(SchemeData& d, ProcHeading& heading) {
  heading = {};
  d.InParams.fill(FormParam{});
  d.OutParams.fill(FormParam{});
  d.InParamCount = d.OutParamCount = d.BoundVarCount = 0;
}

// simple params -> name { "," name }
bool AnalSimpleParams(SchemeData& d, const std::string& text, ElemType typ, ParamSide side) {
  std::string rest = Trim(text);
  if (rest.empty()) return false;
  for (size_t start = 0;;) {
    size_t comma = rest.find(',', start);
    // Pieces are cut at commas and passed to CheckName as they are; the name stored is the one
    // CheckName leaves.
    std::string name = rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (CheckName(d, name, NameKind::Variable) || CheckNewParam(d, side, name)) return true;
    FormParam p;
    p.Name = name;
    p.Kind = ItemKind::Var;
    p.Typ = typ;
    if (AppendParam(d, side, p)) return true;
    if (comma == std::string::npos) return false;
    start = comma + 1;
  }
}

// The integer scalar inputs so far, all undefined: the only names a table bound may use.
void CollectBoundVars(SchemeData& d) {
  d.BoundVarCount = 0;
  for (int k = 0; k < d.InParamCount; ++k) {
    const FormParam& p = d.InParams[static_cast<size_t>(k)];
    // The entries are undefined, so a bound is only parsed for the names it uses, never evaluated
    // here.
    if (p.Kind == ItemKind::Var && p.Typ == ElemType::Int)
      d.BoundVars[static_cast<size_t>(d.BoundVarCount++)] = {p.Name, ElemType::Int, UndefValue};
  }
}

// bound -> "1.." arithmetic expression over BoundVars; an empty expression is "0".
bool ReadBound(SchemeData& d, const std::string& text, std::string& bound) {
  // Any text before "1.." is ignored and the range always starts at 1. For example, "1..N+1" gives
  // the bound text "N+1".
  size_t start = text.find(kRangeStart);
  if (start == std::string::npos) {
    d.ShowError(ProcMessages::BadTableBound());
    return true;
  }
  std::string expr = Trim(std::string_view(text).substr(start + kRangeStart.size()));
  ExprTables tables{Used(d.BoundVars, d.BoundVarCount), {}, {}};
  ExprTree tree;
  // The tree is needed only to validate the expression and is freed at once; an empty result from
  // ParseFormula means success.
  bool failed = !ParseFormula(d, expr, tables, tree).empty();
  FreeTree(tree);
  if (failed) {
    d.ShowError(ProcMessages::BadTableBound());
    return true;
  }
  bound = expr;
  return false;
}

// table -> name "[" "1.." bound [ "," "1.." bound ] "]"
bool AnalTableParam(SchemeData& d, const std::string& itemText, ElemType typ, ParamSide side) {
  std::string item = Trim(itemText);
  if (item.empty()) return false;
  // The name ends at the first "[". For example, "A[1..N,1..K]" gives the name A, bounds N and K,
  // and kind Matr because of the comma.
  size_t open = item.find('[');
  if (open == std::string::npos) {
    d.ShowError(ProcMessages::BadTableParam());
    return true;
  }
  std::string name = item.substr(0, open);
  if (CheckName(d, name, NameKind::Table) || CheckNewParam(d, side, name)) return true;
  std::string inside = item.substr(open + 1);
  size_t close = inside.find(']');
  if (close == std::string::npos) {
    d.ShowError(ProcMessages::BadTableParam());
    return true;
  }
  inside.resize(close);
  size_t comma = inside.find(',');
  FormParam p;
  p.Name = name;
  p.Kind = comma == std::string::npos ? ItemKind::Vect : ItemKind::Matr;
  p.Typ = typ;
  // For a vector, comma is npos and substr(0, npos) takes the whole inside.
  if (ReadBound(d, inside.substr(0, comma), p.Bound1)) return true;
  if (p.Kind == ItemKind::Matr && ReadBound(d, inside.substr(comma + 1), p.Bound2)) return true;
  return AppendParam(d, side, p);
}

// table params -> table { ("," | ";") table }
bool AnalTableParams(SchemeData& d, const std::string& text, ElemType typ, ParamSide side) {
  std::string rest = Trim(text);
  while (!rest.empty()) {
    // Each table ends at its first "]", so a "," inside the brackets stays with its item; only the
    // text after "]" is checked for a separator.
    size_t close = rest.find(']');
    if (close == std::string::npos) {
      d.ShowError(ProcMessages::NotATable(rest));
      return true;
    }
    if (AnalTableParam(d, rest.substr(0, close + 1), typ, side)) return true;
    rest = Trim(std::string_view(rest).substr(close + 1));
    if (rest.empty()) break;
    if (rest[0] != ',' && rest[0] != ';') {
      d.ShowError(ProcMessages::BadTableSeparator());
      return true;
    }
    rest = Trim(std::string_view(rest).substr(1));
  }
  return false;
}

// param list -> [ simple params ] [ ";" table params ]
bool AnalParamList(SchemeData& d, ParamSide side, ElemType typ, const std::string& listText) {
  std::string list = Trim(listText);
  if (list.empty()) return false;
  std::string scalars, tables;
  SplitParamList(list, scalars, tables);
  if (AnalSimpleParams(d, scalars, typ, side)) return true;
  // Collected after the integer scalars and before any table, so integer input tables can use
  // them; the real lists and the output side keep the same BoundVars.
  if (side == ParamSide::In && typ == ElemType::Int) CollectBoundVars(d);
  return AnalTableParams(d, tables, typ, side);
}

// param part -> [ "Цел " param list ] [ "Вещ " param list ]
bool AnalParamPart(SchemeData& d, ParamSide side, const std::string& text) {
  std::string part = Trim(text);
  if (part.empty()) return false;
  std::string ints, reals;
  SplitDecl(part, ints, reals);
  return AnalParamList(d, side, ElemType::Int, ints) || AnalParamList(d, side, ElemType::Real, reals);
}

void MarkSharedOutputs(SchemeData& d) {
  for (int k = 0; k < d.OutParamCount; ++k) {
    FormParam& p = d.OutParams[static_cast<size_t>(k)];
    p.SharedIn = IsParamName(d, ParamSide::In, p.Name) ? 1 : 0;
  }
}

}  // namespace

void SplitParamList(const std::string& list, std::string& scalars, std::string& tables) {
  size_t semi = list.find(';');
  // Without "[" there are no tables, and everything before the first ";" is scalars.
  if (list.find('[') == std::string::npos) {
    scalars = list.substr(0, semi);
    tables.clear();
  } else if (semi != std::string::npos && semi + 1 < list.size()) {
    scalars = list.substr(0, semi);
    tables = list.substr(semi + 1);
  } else {
    scalars.clear();
    tables = list;
  }
}

std::array<FormParam, MaxParams>& FormalParams(SchemeData& d, ParamSide side) {
  return side == ParamSide::In ? d.InParams : d.OutParams;
}

int& FormalParamCount(SchemeData& d, ParamSide side) {
  return side == ParamSide::In ? d.InParamCount : d.OutParamCount;
}

// header -> name [ "(" [ "Вход:" param part ] [ "Выход:" param part ] ")" ]
bool AnalProcHeader(SchemeData& d, const std::string& text, ProcHeading& heading) {
  ClearHeader(d, heading);
  std::string header = Trim(text);
  if (header.empty()) return false;
  size_t open = header.find('(');
  std::string name = header.substr(0, open);
  std::string rest = open == std::string::npos ? std::string() : header.substr(open + 1);
  if (CheckName(d, name, NameKind::Procedure)) return true;
  heading.Name = name;
  // A name with empty parentheses, or with none, declares no parameters.
  if (Trim(rest).empty()) return false;
  size_t close = rest.find(')');
  if (close == std::string::npos) {
    d.ShowError(ProcMessages::HeaderNoClosingParen());
    return true;
  }
  SplitInOut(rest.substr(0, close), heading.InText, heading.OutText);
  // The in part is read first so that its integer scalars are already in BoundVars before either
  // side's tables.
  if (AnalParamPart(d, ParamSide::In, heading.InText) || AnalParamPart(d, ParamSide::Out, heading.OutText)) return true;
  MarkSharedOutputs(d);
  return false;
}

// For callers that do not need the heading; the parameters still land in SchemeData.
bool AnalProcHeader(SchemeData& d, const std::string& text) {
  ProcHeading heading;
  return AnalProcHeader(d, text, heading);
}

std::string ShownParamList(std::string_view part) {
  // When ServesCourse() is false the part comes back unchanged. Otherwise trailing blanks are
  // trimmed and a ";" is added unless it is already last, so "A, B " gives "A, B;".
  if (!ServesCourse()) return std::string(part);
  std::string list = TrimRight(part);
  if (!list.empty() && list.back() != ';') list += ';';
  return list;
}

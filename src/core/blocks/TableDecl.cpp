/*
 * Parses table declaration texts into TableDecls and then builds undefined tables from them. Each
 * typed list is cut at "]" into items. Each item has its name checked, its bounds read through
 * ReadDims and ReadBound, and is counted against MaxTables. AllocTables runs last and rebuilds
 * Vects and Matrs behind the formal-parameter prefix.
 */
#include "core/blocks/TableDecl.h"

#include "core/blocks/BlockMessages.h"
#include "core/expr/ExprTables.h"
#include "core/expr/Names.h"
#include "core/model/Text1251.h"

namespace M = BlockMessages;

namespace {

// A bound «1..n»: the text after the first "1.." converted as an integer. `text` receives
// that text for the range messages.
bool ReadBound(SchemeData& d, const std::string& bound, int& value, std::string& text) {
  // Everything after the first "1.." goes to ReadInt: «1..12» gives "12". A nonzero result from
  // ReadInt counts as an error.
  static const std::string from = "1..";
  size_t p = bound.find(from);
  if (p == std::string::npos) {
    d.ShowError(M::BadTableDim());
    return true;
  }
  text = bound.substr(p + from.size());
  return ReadInt(d, text, value) != 0;
}

// A name is refused when a variable or a formal-parameter table has it, or a table declared
// earlier in the same block.
bool TableNameTaken(SchemeData& d, const std::string& name) {
  // Only the formal-parameter prefixes of Vects and Matrs are searched, since the entries behind
  // them are rebuilt from TableDecls.
  if (FindVar(d, Used(d.Vars, d.VarCount), name, true)) return true;
  if (FindVect(d, Used(d.Vects, d.ParamVectCount), name, true)) return true;
  if (FindMatr(d, Used(d.Matrs, d.ParamMatrCount), name, true)) return true;
  for (const ArrElem& t : Used(d.TableDecls, d.TableDeclCount)) {
    if (t.Name == name) {
      d.ShowError(M::TableNameUsed(name));
      return true;
    }
  }
  return false;
}

// The dimensions inside the brackets: «1..n» for a vector, «1..n,1..m» for a matrix.
bool ReadDims(SchemeData& d, const std::string& dims, ArrElem& table) {
  size_t comma = dims.find(',');
  // A comma makes a matrix: «1..3,1..4» reads n = 3 against MaxMatrDim, then m = 4. Without a
  // comma, substr with npos passes the whole text as the one bound.
  table.Kind = comma == std::string::npos ? ItemKind::Vect : ItemKind::Matr;
  const bool matrix = table.Kind == ItemKind::Matr;
  const int limit = matrix ? MaxMatrDim : MaxVectLen;
  int n = 0;
  std::string nText;
  if (ReadBound(d, dims.substr(0, comma), n, nText)) return true;
  if (n < 1 || n > limit) {
    d.ShowError(M::RowCountRange(nText, matrix, limit));
    return true;
  }
  // The range check comes before the narrowing cast, so Dim1 receives n within 1..limit.
  table.Dim1 = static_cast<uint8_t>(n);
  if (!matrix) return false;
  int m = 0;
  std::string mText;
  if (ReadBound(d, dims.substr(comma + 1), m, mText)) return true;
  if (m < 1 || m > MaxMatrDim) {
    d.ShowError(M::ColCountRange(mText));
    return true;
  }
  table.Dim2 = static_cast<uint8_t>(m);
  return false;
}

VectElem NewVect(const ArrElem& t) {
  VectElem v{t.Name, t.Typ, t.Dim1, {}};
  // At takes 1-based indices here, running over 1..Len.
  for (int i = 1; i <= v.Len; ++i) v.At(i) = UndefValue;
  return v;
}

MatrElem NewMatr(const ArrElem& t) {
  MatrElem m{t.Name, t.Typ, t.Dim1, t.Dim2, {}};
  for (int i = 1; i <= m.Rows; ++i)
    for (int j = 1; j <= m.Cols; ++j) m.At(i, j) = UndefValue;
  return m;
}

}  // namespace

bool AnalTableDeclBlock(SchemeData& d, const std::string& text) {
  if (Trim(text).empty()) return false;
  std::string intList, realList;
  SplitDecl(text, intList, realList);
  // The count is reset before parsing, and || skips the real list after an error in the integer
  // one. AllocTables still runs, allocating the tables accepted so far.
  d.TableDeclCount = 0;
  bool error = AnalTableList(d, intList, ElemType::Int) || AnalTableList(d, realList, ElemType::Real);
  AllocTables(d);
  return error;
}

bool AnalTableList(SchemeData& d, const std::string& list, ElemType type) {
  std::string rest = Trim(list);
  if (rest.empty()) return false;
  while (true) {
    // Cutting at "]" keeps the comma inside «M[1..3,1..4]» with its item; only the character after
    // "]" must be a separator.
    size_t close = rest.find(']');
    if (close == std::string::npos) {
      d.ShowError(M::NotATableDecl(rest));
      return true;
    }
    if (AnalTableItem(d, rest.substr(0, close + 1), type)) return true;
    rest = Trim(std::string_view(rest).substr(close + 1));
    if (rest.empty()) return false;
    if (rest[0] != ',' && rest[0] != ';') {
      d.ShowError(M::BadTableSeparator());
      return true;
    }
    rest.erase(0, 1);
  }
}

bool AnalTableItem(SchemeData& d, const std::string& item, ElemType type) {
  std::string t = Trim(item);
  if (t.empty()) return false;
  size_t open = t.find('[');
  if (open == std::string::npos) {
    d.ShowError(M::BadTableItem());
    return true;
  }
  ArrElem table;
  table.Name = t.substr(0, open);
  table.Typ = type;
  if (CheckName(d, table.Name, NameKind::Table) || TableNameTaken(d, table.Name)) return true;
  size_t close = t.find(']', open + 1);
  if (close == std::string::npos) {
    d.ShowError(M::BadTableItem());
    return true;
  }
  if (ReadDims(d, t.substr(open + 1, close - open - 1), table)) return true;
  // The limit counts formal-parameter tables and this block's tables together, vectors and
  // matrices alike.
  if (d.ParamVectCount + d.ParamMatrCount + d.TableDeclCount >= MaxTables) {
    d.ShowError(M::TooManyTables());
    return true;
  }
  d.TableDecls[static_cast<size_t>(d.TableDeclCount++)] = table;
  return false;
}

void AllocTables(SchemeData& d) {
  // Resetting the counts to the parameter prefixes drops any tables that an earlier declaration
  // allocated.
  d.VectCount = d.ParamVectCount;
  d.MatrCount = d.ParamMatrCount;
  for (const ArrElem& t : Used(d.TableDecls, d.TableDeclCount)) {
    // The declaration keeps the total within four tables; a full store takes no more.
    if (t.Kind == ItemKind::Vect && d.VectCount < MaxTables) d.Vects[static_cast<size_t>(d.VectCount++)] = NewVect(t);
    if (t.Kind == ItemKind::Matr && d.MatrCount < MaxTables) d.Matrs[static_cast<size_t>(d.MatrCount++)] = NewMatr(t);
  }
}

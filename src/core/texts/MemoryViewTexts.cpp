/*
 * Turns the data module's variables and tables into the strings that the memory views show, and
 * into the tab-separated lines that a recording view prints. Each Compose function picks its table
 * by a 1-based number, checked against both the count in SchemeData and the store's capacity, and
 * fills every cell through CellText, which shows "..." while values are not to be shown. A number
 * out of range leaves a default, empty table with only its caption set.
 */
#include "core/texts/MemoryViewTexts.h"

#include <algorithm>

#include "core/model/Text1251.h"

namespace {

// Shown for a hidden value and for any value above UndefLimit.
const std::string NotShown = "...";

// " Переменные программы. Выделение памяти" and its three companions.
std::string ViewCaption(const SchemeData& d, const char* procedureWords, const char* programWords) {
  // InProcedure picks the first words and ShowOutputs picks the last, so the caption names both
  // whose store is shown and whether it holds outputs or a fresh allocation.
  return Cp1251(d.InProcedure ? procedureWords : programWords) +
         Cp1251(d.ShowOutputs ? "Выходные значения" : "Выделение памяти");
}

std::string VectorTitle(const VectElem& v) {
  return Cp1251(v.Typ == ElemType::Int ? "Целый " : "Вещественный ") + "вектор  "_cp + v.Name + "[1.." +
         std::to_string(v.Len) + "]";
}

std::string MatrixTitle(const MatrElem& m) {
  return Cp1251(m.Typ == ElemType::Int ? "Целая " : "Вещественная ") + "матрица  "_cp + m.Name + "[1.." +
         std::to_string(m.Rows) + ",1.." + std::to_string(m.Cols) + "]";
}

std::string CellText(Real v, ElemType typ, bool withValues) { return withValues ? ShownValue(v, typ) : NotShown; }

TableViewContent VectorView(const VectElem& v, bool withValues) {
  TableViewContent c;
  c.Title = VectorTitle(v);
  c.TableName = v.Name;
  // Clamped to [0, MaxVectLen]: a negative length gives no rows, and a longer one shows only the
  // first MaxVectLen elements.
  c.Rows = std::clamp<int>(v.Len, 0, MaxVectLen);
  c.Cols = 1;
  for (int i = 1; i <= c.Rows; ++i) c.Cells.push_back({CellText(v.At(i), v.Typ, withValues)});
  return c;
}

TableViewContent MatrixView(const MatrElem& m, bool withValues) {
  TableViewContent c;
  c.Title = MatrixTitle(m);
  c.TableName = m.Name;
  c.IsMatrix = true;
  // Capped at MaxMatrDim in each direction; a count of zero or less leaves the loops below empty.
  c.Rows = std::min<int>(m.Rows, MaxMatrDim);
  c.Cols = std::min<int>(m.Cols, MaxMatrDim);
  for (int i = 1; i <= c.Rows; ++i) {
    std::vector<std::string> row;
    for (int j = 1; j <= c.Cols; ++j) row.push_back(CellText(m.At(i, j), m.Typ, withValues));
    c.Cells.push_back(std::move(row));
  }
  return c;
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  // The separator goes before every part except the first: {"1","2","3"} with " / " gives "1 / 2 /
  // 3". No parts give an empty string.
  for (size_t k = 0; k < parts.size(); ++k) out += (k ? separator : "") + parts[k];
  return out;
}

// "A=5 B=13" for the record line.
std::string JoinNamed(const std::vector<NamedValueText>& list) {
  std::vector<std::string> parts;
  for (const NamedValueText& e : list) parts.push_back(e.Name + "=" + e.Shown);
  return Join(parts, " ");
}

}  // namespace

std::string ShownValue(Real v, ElemType typ) {
  // Any value above UndefLimit counts as undefined, whatever its type.
  if (v > UndefLimit) return NotShown;
  return typ == ElemType::Int ? IntText(v) : GenText(v, 6);
}

VarsViewContent ComposeVarsView(const SchemeData& d) {
  VarsViewContent c;
  c.Caption = ViewCaption(d, " Переменные процедуры. ", " Переменные программы. ");
  // Clamped so that a negative or oversized VarCount cannot index past Vars; each list keeps
  // declaration order within its own type.
  int count = std::clamp(d.VarCount, 0, MaxVars);
  for (int p = 1; p <= count; ++p) {
    const VarElem& v = d.Vars[static_cast<size_t>(p - 1)];
    NamedValueText entry{v.Name, CellText(v.Value, v.Typ, d.ShowOutputs)};
    (v.Typ == ElemType::Int ? c.Integers : c.Reals).push_back(std::move(entry));
  }
  return c;
}

TableViewContent ComposeTablesView(const SchemeData& d, int tableViewKind, int tableViewNo) {
  TableViewContent c;
  // Kind 1 looks in Vects and kind 2 in Matrs; any other kind, or a number out of range, skips
  // both and keeps the empty table.
  if (tableViewKind == 1 && tableViewNo >= 1 && tableViewNo <= std::min(d.VectCount, MaxTables))
    c = VectorView(d.Vects[static_cast<size_t>(tableViewNo - 1)], d.ShowOutputs);
  else if (tableViewKind == 2 && tableViewNo >= 1 && tableViewNo <= std::min(d.MatrCount, MaxTables))
    c = MatrixView(d.Matrs[static_cast<size_t>(tableViewNo - 1)], d.ShowOutputs);
  c.Caption = ViewCaption(d, " Таблицы процедуры. ", " Таблицы программы. ");
  return c;
}

TableViewContent ComposeOutPutView(const SchemeData& d, int item, const std::string& tableFormTitle) {
  TableViewContent c;
  // Values are shown here even while ShowOutputs is off.
  if (item >= 1 && item <= std::min(d.IOCount, MaxIOItems)) {
    const InOutElem& elem = d.IOList[static_cast<size_t>(item - 1)];
    int n = elem.Num;
    // An item that names a variable, or one that has no matching table, leaves c empty.
    if (elem.Kind == ItemKind::Vect && n >= 1 && n <= std::min(d.VectCount, MaxTables))
      c = VectorView(d.Vects[static_cast<size_t>(n - 1)], true);
    else if (elem.Kind == ItemKind::Matr && n >= 1 && n <= std::min(d.MatrCount, MaxTables))
      c = MatrixView(d.Matrs[static_cast<size_t>(n - 1)], true);
  }
  // When the table is empty, TableName is empty too, so the caption ends in two double quotes.
  c.Caption = tableFormTitle + "\"" + c.TableName + "\"";
  return c;
}

std::string RecordVarsView(const VarsViewContent& c) {
  return "vars\t" + c.Caption + "\t" + JoinNamed(c.Integers) + "\t" + JoinNamed(c.Reals);
}

std::string RecordTableView(const TableViewContent& c) {
  std::vector<std::string> rows;
  // Cells within a row are joined by spaces and rows by " / ", so a vector holding 1 and 2 records
  // as "1 / 2".
  for (const std::vector<std::string>& row : c.Cells) rows.push_back(Join(row, " "));
  return "table\t" + c.Caption + "\t" + c.Title + "\t" + Join(rows, " / ");
}

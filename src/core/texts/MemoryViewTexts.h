// The texts of the three memory views, composed from the data module: captions, titles and the
// value of every cell as the window shows it. The windows only lay these texts out; a recording
// view prints them with the Record* functions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/SchemeData.h"

// A value by the display rules of the memory views: "..." above the undefined limit, the
// nearest integer for an integer type, else the general format with 6 significant digits.
std::string ShownValue(Real v, ElemType typ);

struct NamedValueText {
  std::string Name;
  std::string Shown;
};

// The variables view: the integer and the real variables in declaration order.
struct VarsViewContent {
  std::string Caption;
  std::vector<NamedValueText> Integers;
  std::vector<NamedValueText> Reals;
};

// One vector or matrix. A vector of length L has Rows = L and Cols = 1;
// Cells[i - 1][j - 1] is the shown value of element i (vector) or (i, j) (matrix).
struct TableViewContent {
  std::string Caption;
  std::string Title;
  std::string TableName;
  bool IsMatrix = false;
  int Rows = 0;
  int Cols = 0;
  std::vector<std::vector<std::string>> Cells;
};

// The variables view of `Vars`; values only while `ShowOutputs` is set.
VarsViewContent ComposeVarsView(const SchemeData& d);

// The table view of vector (tableViewKind 1) or matrix (tableViewKind 2) number tableViewNo;
// values only while `ShowOutputs` is set. An unknown kind or number gives an empty table.
TableViewContent ComposeTablesView(const SchemeData& d, int tableViewKind, int tableViewNo);

// The single-table view of the whole table named by the list item IOList[item] (1-based),
// always with its values; the caption is tableFormTitle + the name in double quotes. An item
// that is not a whole table gives an empty table.
TableViewContent ComposeOutPutView(const SchemeData& d, int item, const std::string& tableFormTitle);

// The lines a recording view prints (Windows-1251):
//   vars<TAB>caption<TAB>name=value name=value ...<TAB>name=value ...
//   table<TAB>caption<TAB>title<TAB>v v v / v v v / ...
std::string RecordVarsView(const VarsViewContent& c);
std::string RecordTableView(const TableViewContent& c);

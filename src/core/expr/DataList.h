// Data lists: the items of an input or output block or the actual parameters of a call, and
// the table elements written with indices in them.
#pragma once

#include <string>

#include "core/expr/ExprEval.h"
#include "core/expr/ExprTables.h"
#include "core/model/SchemeData.h"

// A table element «name[index]» or «name[row,column]» as written.
struct ElemRef {
  ItemKind Kind = ItemKind::Vect;  // ItemKind::Vect or ItemKind::Matr
  int Num = 0;                     // 1-based position of the table in the vectors or matrices
  std::string Index1;              // the index (or row index) text, as the parser gave it back
  std::string Index2;              // the column index text of a matrix element
};

// Analyses a table element; the index texts are checked by parsing them.
[[nodiscard]] bool ParseElemRef(SchemeData& d, const std::string& text, const ExprTables& tables, ElemRef& ref);

// Analyses a data list into d.IOList/IOCount; with d.ConstsAllowed a number is a constant item
// stored in d.ConstList/ConstCount. Items analysed before an error remain. A list of more than
// MaxIOItems items or MaxConsts constants is refused before anything is written past the lists.
[[nodiscard]] bool ParseIOList(SchemeData& d, const std::string& list, const ExprTables& tables);

// The indices of a table element item: i the (row) index, j the column index (0 for a vector).
// Nothing is done for a constant or a variable item.
[[nodiscard]] bool ResolveIndices(SchemeData& d, const InOutElem& item, const ExprTables& tables, int& i, int& j);
// The same with the trees of the two index texts kept in `index1` and `index2`.
[[nodiscard]] bool ResolveIndices(SchemeData& d, const InOutElem& item, const ExprTables& tables, PreparedExpr& index1,
                                  PreparedExpr& index2, int& i, int& j);

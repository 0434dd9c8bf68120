// Table declaration blocks: «Цел  T[1..5], M[1..3,1..4];  Вещ  R[1..20]» declares vectors (up to
// 20 elements) and matrices (up to 10 by 10), all elements undefined. The declared tables are
// listed in TableDecls and allocated behind the formal-parameter tables of a procedure (the
// first ParamVectCount vectors and ParamMatrCount matrices), which are kept; formal-parameter
// and declared tables together are at most four.
#pragma once

#include <string>

#include "core/model/SchemeData.h"

// Refills TableDecls from the declaration text and allocates its tables, also after an error
// (the tables accepted before it). An empty text changes nothing.
bool AnalTableDeclBlock(SchemeData& d, const std::string& text);

// Declares the tables of one type (1 integer, 2 real), separated by "," or ";".
[[nodiscard]] bool AnalTableList(SchemeData& d, const std::string& list, ElemType type);

// Declares one table «name[1..n]» or «name[1..n,1..m]» into TableDecls; an empty item declares
// nothing.
[[nodiscard]] bool AnalTableItem(SchemeData& d, const std::string& item, ElemType type);

// Vects and Matrs behind the formal-parameter prefix := the tables of TableDecls, undefined.
void AllocTables(SchemeData& d);

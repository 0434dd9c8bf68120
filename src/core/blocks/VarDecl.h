// Variable declaration blocks: «Цел  A, B;  Вещ  X;» declares the integer variables A and B and
// the real variable X, all undefined, behind the formal parameters of a procedure (the first
// ParamVarCount entries of Vars), which are kept. Names declared before an error stay.
#pragma once

#include <string>

#include "core/model/SchemeData.h"

// Rebuilds Vars behind the formal-parameter prefix from the declaration text.
bool AnalVarDeclBlock(SchemeData& d, const std::string& text);

// Declares the comma-separated names of `list` with type 1 (integer) or 2 (real).
[[nodiscard]] bool AnalVarList(SchemeData& d, const std::string& list, ElemType type);

// Declares one undefined variable; refuses a name already used by a variable, a vector or a
// matrix, and a 51st variable.
[[nodiscard]] bool AddVariable(SchemeData& d, const std::string& name, ElemType type);

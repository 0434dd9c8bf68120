// The conditions of fork blocks and of "ПОКА" and "ДО" loops: decided over the scheme's data
// into CondResult, with their text form in CondText.
#pragma once

#include <string>

#include "core/expr/ExprEval.h"
#include "core/model/SchemeData.h"

// The condition of a fork; a text with no characters at all is refused. With `kept` the tree
// is taken from it, or kept in it.
bool EvalForkCondition(SchemeData& d, const std::string& text);
bool EvalForkCondition(SchemeData& d, const std::string& text, PreparedExpr& kept);

// The condition of a "ПОКА" head or a "ДО" end; a text with no characters at all is refused.
bool EvalLoopCondition(SchemeData& d, const std::string& text);
bool EvalLoopCondition(SchemeData& d, const std::string& text, PreparedExpr& kept);

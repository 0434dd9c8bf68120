// The conditions of fork blocks and of "ПОКА" and "ДО" loops, decided over the scheme's data.
// The caller keeps the decision: a text that is refused or does not parse leaves it as it was,
// a failed evaluation makes it false. The condition's text form is composed only for whoever
// shows it.
#pragma once

#include <string>

#include "core/expr/ExprEval.h"
#include "core/model/SchemeData.h"

// The condition of a fork; a text with no characters at all is refused. With `kept` the tree
// is taken from it, or kept in it. Returns true on an error.
bool EvalForkCondition(SchemeData& d, const std::string& text, bool& result);
bool EvalForkCondition(SchemeData& d, const std::string& text, PreparedExpr& kept, bool& result);

// The condition of a "ПОКА" head or a "ДО" end; a text with no characters at all is refused.
bool EvalLoopCondition(SchemeData& d, const std::string& text, bool& result);
bool EvalLoopCondition(SchemeData& d, const std::string& text, PreparedExpr& kept, bool& result);

// The text form of the condition just decided without error over `kept`, «(3 > 2) or (1 = 1)»,
// as the trace shows it. It evaluates the condition again, so a function's message is shown
// again too.
std::string DecidedConditionText(SchemeData& d, const PreparedExpr& kept);

/*
 * Both condition kinds go through Decide, which refuses a text of no characters with the message
 * of its kind and otherwise hands the text to CalcCondition. The overloads without `kept` give it
 * a local PreparedExpr that is dropped on return, so nothing prepared outlives the call.
 */
#include "core/blocks/Conditions.h"

#include "core/blocks/BlockMessages.h"
#include "core/expr/ExprEval.h"

namespace {

bool Decide(SchemeData& d, const std::string& text, std::string (*emptyMessage)(), PreparedExpr& kept, bool& result) {
  // Only a zero-length text is refused here; a text of blanks goes on to CalcCondition.
  if (text.empty()) {
    d.ShowError(emptyMessage());
    return true;
  }
  return CalcCondition(d, text, kept, result);
}

}  // namespace

bool EvalForkCondition(SchemeData& d, const std::string& text, PreparedExpr& kept, bool& result) {
  return Decide(d, text, BlockMessages::NoForkCondition, kept, result);
}

bool EvalForkCondition(SchemeData& d, const std::string& text, bool& result) {
  PreparedExpr once;
  return EvalForkCondition(d, text, once, result);
}

bool EvalLoopCondition(SchemeData& d, const std::string& text, PreparedExpr& kept, bool& result) {
  return Decide(d, text, BlockMessages::NoLoopCondition, kept, result);
}

bool EvalLoopCondition(SchemeData& d, const std::string& text, bool& result) {
  PreparedExpr once;
  return EvalLoopCondition(d, text, once, result);
}

std::string DecidedConditionText(SchemeData& d, const PreparedExpr& kept) {
  return ConditionText(d, kept.Tree.get(), SchemeTables(d));
}

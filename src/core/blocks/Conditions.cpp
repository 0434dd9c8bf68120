#include "core/blocks/Conditions.h"

#include "core/blocks/BlockMessages.h"
#include "core/expr/ExprEval.h"

namespace {

bool Decide(SchemeData& d, const std::string& text, std::string (*emptyMessage)(), PreparedExpr& kept) {
  if (text.empty()) {
    d.ShowError(emptyMessage());
    return true;
  }
  return CalcCondition(d, text, kept, d.CondResult);
}

}  // namespace

bool EvalForkCondition(SchemeData& d, const std::string& text, PreparedExpr& kept) {
  return Decide(d, text, BlockMessages::NoForkCondition, kept);
}

bool EvalForkCondition(SchemeData& d, const std::string& text) {
  PreparedExpr once;
  return EvalForkCondition(d, text, once);
}

bool EvalLoopCondition(SchemeData& d, const std::string& text, PreparedExpr& kept) {
  return Decide(d, text, BlockMessages::NoLoopCondition, kept);
}

bool EvalLoopCondition(SchemeData& d, const std::string& text) {
  PreparedExpr once;
  return EvalLoopCondition(d, text, once);
}

#include "core/blocks/Conditions.h"

#include "core/blocks/BlockMessages.h"
#include "core/expr/ExprEval.h"

namespace {

bool Decide(SchemeData& d, const std::string& text, const std::string& emptyMessage) {
  if (text.empty()) {
    d.ShowError(emptyMessage);
    return true;
  }
  return CalcCondition(d, text, d.CondResult);
}

}  // namespace

bool EvalForkCondition(SchemeData& d, const std::string& text) {
  return Decide(d, text, BlockMessages::NoForkCondition());
}

bool EvalLoopCondition(SchemeData& d, const std::string& text) {
  return Decide(d, text, BlockMessages::NoLoopCondition());
}

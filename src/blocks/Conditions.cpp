/*
 * Evaluates the condition text of a fork or loop block, with a message for each kind of block when
 * the text is empty.
 */
#include "blocks/Conditions.h"

#include "blocks/BlocksMessages.h"
#include "expr/EvalLogic.h"

namespace {

bool Decide(DataBlSch& d, const std::string& text, const std::string& emptyMessage) {
  // An empty condition is reported and counts as an error (true) without touching CondResult;
  // otherwise CalcCondition's return passes through as the result.
  if (text.empty()) {
    d.ShowError(emptyMessage);
    return true;
  }
  return CalcCondition(d, text, d.CondResult);
}

}  // namespace

bool EvalForkCondition(DataBlSch& d, const std::string& text) {
  return Decide(d, text, BlocksMessages::NoForkCondition());
}

bool EvalLoopCondition(DataBlSch& d, const std::string& text) {
  return Decide(d, text, BlocksMessages::NoLoopCondition());
}

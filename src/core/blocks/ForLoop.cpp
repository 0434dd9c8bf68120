/*
 * Checks and steps the counter of a "ДЛЯ" head. StepForLoop checks the counter once and keeps its
 * position in PreparedCounter, then writes the start or stepped value into that integer variable
 * and evaluates the end for the test. Each field is evaluated through its own kept tree.
 */
#include "core/blocks/ForLoop.h"

#include "core/blocks/BlockMessages.h"
#include "core/expr/ExprEval.h"
#include "core/expr/ExprTables.h"
#include "core/expr/Names.h"
#include "core/model/Number.h"
#include "core/model/Text1251.h"

namespace M = BlockMessages;

namespace {

// The value of a loop field; an empty field shows the message `emptyMessage` composes.
bool FieldValue(SchemeData& d, const std::string& text, std::string (*emptyMessage)(), PreparedExpr& kept,
                Real& value) {
  // Unlike a condition, a field of blanks alone counts as empty here.
  if (TrimView(text).empty()) {
    d.ShowError(emptyMessage());
    return true;
  }
  return CalcFormula(d, text, kept, value);
}

}  // namespace

bool CheckLoopParam(SchemeData& d, const std::string& name, int& pos) {
  std::string n = Trim(name);
  if (n.empty()) {
    d.ShowError(M::NoLoopParam());
    return true;
  }
  if (CheckName(d, n, NameKind::Variable)) return true;
  // FindVar gives a 1-based position, 0 when the name is absent, so `pos` is also the found flag
  // and Vars is indexed at pos - 1.
  pos = FindVar(d, Used(d.Vars, d.VarCount), n, false);
  if (!pos) {
    d.ShowError(M::NoSuchVar(n));
    return true;
  }
  if (d.Vars[pos - 1u].Typ != ElemType::Int) {
    d.ShowError(M::LoopParamNotInt());
    return true;
  }
  return false;
}

bool StepForLoop(SchemeData& d, const CounterEntry& entry, const LoopFields& loop, CounterStep& step) {
  PreparedCounter once;
  return StepForLoop(d, entry, loop, once, step);
}

bool StepForLoop(SchemeData& d, const CounterEntry& entry, const LoopFields& loop, PreparedCounter& kept,
                 CounterStep& step) {
  // Pos 0 means the counter is not checked yet. CheckLoopParam may already have written a position
  // before refusing a non-integer variable, so Pos is set back to 0 and the next call checks
  // again.
  if (kept.Pos == 0 && CheckLoopParam(d, loop.Param, kept.Pos)) {
    kept.Pos = 0;
    return true;
  }
  VarElem& param = d.Vars[kept.Pos - 1u];
  // Example: From 1, To 5, Step 2. Entered from elsewhere, the counter gets 1; each return from
  // this loop's own end adds 2, giving 3, then 5, then 7, which exceeds 5 + 1E-8, so Within is
  // false.
  const bool advance = entry.LastKind == BlockKind::LoopEnd && entry.LastLoopName == loop.Name;
  Real value = 0;
  if (advance) {
    Real stepValue = 0;
    if (FieldValue(d, loop.Step, M::NoLoopStep, kept.Step, stepValue)) return true;
    value = param.Value + stepValue;
  } else if (FieldValue(d, loop.From, M::NoLoopStart, kept.From, value)) {
    return true;
  }
  step.Value = value;
  param.Value = value;
  Real end = 0;
  if (FieldValue(d, loop.To, M::NoLoopEnd, kept.To, end)) return true;
  step.End = end;
  step.Within = step.Value <= end + CounterTolerance;
  return false;
}

void CounterConditionText(std::string& text, std::string_view valueText, const CounterStep& step,
                          PreparedCounter& kept) {
  // EndTextValue starts as NaN, which equals nothing, so the first call always composes the text;
  // later calls compose it only when the end value differs.
  if (!(step.End == kept.EndTextValue)) {
    AssignGenText(kept.EndText, step.End, 5, 2);
    kept.EndTextValue = step.End;
  }
  static constexpr std::string_view Sign = " <= ";
  text.assign(valueText).append(Sign).append(kept.EndText);
}

// The counter of a "ДЛЯ" loop: started from its start value when the head is entered, advanced
// by its step when the flow comes back from the loop's own end, and tested against the end
// value with a tolerance of 1E-8 (the same test whatever the sign of the step).
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "core/blocks/LoopText.h"
#include "core/expr/ExprEval.h"
#include "core/model/SchemeData.h"

// The tolerance of the counter test: a counter above the end value by less counts as within.
inline constexpr Real CounterTolerance = 1E-8L;

// The counter must be a declared integer variable; `pos` receives its position in Vars.
[[nodiscard]] bool CheckLoopParam(SchemeData& d, const std::string& name, int& pos);

// A step of a counter: the value it was given and its test against the end value.
struct CounterStep {
  Real Value = 0;       // the start value, or the counter's value plus the step (unrounded)
  Real End = 0;         // the end value it was tested against
  bool Within = false;  // the value is within the end value: the body runs
};

// Where the engine comes from when it executes a "ДЛЯ" head: the kind of the cell it last moved
// on from and the name of the loop whose head or end it executed last.
struct CounterEntry {
  BlockKind LastKind = BlockKind::None;
  const std::string& LastLoopName;
};

// What a "ДЛЯ" head keeps for a run: the counter's position once checked, the trees of its
// start, end and step, and the end value's text, composed again only when that value changes.
struct PreparedCounter {
  int Pos = 0;
  PreparedExpr From, To, Step;
  std::string EndText;
  Real EndTextValue = std::numeric_limits<Real>::quiet_NaN();
};

// Starts or advances the counter `loop.Param` of the head `loop`: it advances when the engine
// last moved on from a BlockKind::LoopEnd of the same loop name, and starts afresh otherwise. The
// counter's Value becomes step.Value; then the end is evaluated into step.End and step.Within.
// Returns true on an error; `step` keeps what the failed step did not reach (a failure of the
// end text leaves the counter and step.Value already changed). With `kept` the checks and the
// trees are taken from it, or kept in it.
bool StepForLoop(SchemeData& d, const CounterEntry& entry, const LoopFields& loop, CounterStep& step);
bool StepForLoop(SchemeData& d, const CounterEntry& entry, const LoopFields& loop, PreparedCounter& kept,
                 CounterStep& step);

// The text of the counter's test «value <= end» as the trace shows it, into `text`: the value's
// text as the trace line of the counter shows it, and step.End with 5 significant digits.
void CounterConditionText(std::string& text, std::string_view valueText, const CounterStep& step,
                          PreparedCounter& kept);

// The counter of a "ДЛЯ" loop: started from its start value when the head is entered, advanced
// by its step when the flow comes back from the loop's own end, and tested against the end
// value with a tolerance of 1E-8 (the same test whatever the sign of the step).
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "core/expr/ExprEval.h"
#include "core/model/SchemeData.h"

// The tolerance of the counter test: a counter above the end value by less counts as within.
inline constexpr Real CounterTolerance = 1E-8L;

// The counter must be a declared integer variable; `pos` receives its position in Vars.
[[nodiscard]] bool CheckLoopParam(SchemeData& d, const std::string& name, int& pos);

// Starts or advances the counter of the head whose text ReadLoopText read last (LoopName).
// It advances when the engine last moved on from a BlockKind::LoopEnd (`lastKind`) of the same loop
// name (`lastLoopName`), and starts afresh otherwise. Sets the counter's Value and
// LoopParamValue (unrounded), CondResult (the counter within the end value) and, when
// d.WantsCondText, CondText («counter <= end», 5 significant digits each). A failure of the end
// text leaves the counter already changed.
bool StepForLoop(SchemeData& d, BlockKind lastKind, const std::string& lastLoopName, const std::string& counter,
                 const std::string& fromText, const std::string& toText, const std::string& stepText);

// What a "ДЛЯ" head keeps for a run: the counter's position once checked, and the trees of its
// start, end and step. When d.WantsCondText, also the length of the counter's value at the head
// of the last condition text, and the end value's text, composed again only when that value
// changes.
struct PreparedCounter {
  int Pos = 0;
  PreparedExpr From, To, Step;
  size_t ValueLength = 0;
  std::string EndText;
  Real EndTextValue = std::numeric_limits<Real>::quiet_NaN();
};
// The counter's value as the last condition text shows it.
inline std::string_view CounterValueText(const SchemeData& d, const PreparedCounter& kept) {
  return std::string_view(d.CondText).substr(0, kept.ValueLength);
}
bool StepForLoop(SchemeData& d, BlockKind lastKind, const std::string& lastLoopName, const std::string& counter,
                 const std::string& fromText, const std::string& toText, const std::string& stepText,
                 PreparedCounter& kept);

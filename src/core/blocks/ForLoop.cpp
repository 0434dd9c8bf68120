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
  if (TrimView(text).empty()) {
    d.ShowError(emptyMessage());
    return true;
  }
  return CalcFormula(d, text, kept, value);
}

// "I <= N" with the counter's and the end's values, as the trace shows it, in memory kept from
// turn to turn.
void ComposeCondText(SchemeData& d, PreparedCounter& kept, Real end) {
  if (!(end == kept.EndTextValue)) {
    AssignGenText(kept.EndText, end, 5, 2);
    kept.EndTextValue = end;
  }
  static constexpr std::string_view Sign = " <= ";
  char room[2 * GenTextRoom + Sign.size()];  // the end's text is a number's too
  BufferWriter text(room);
  WriteGenText(text, d.LoopParamValue, 5, 2);
  kept.ValueLength = text.Size();
  text.Put(Sign);
  text.Put(kept.EndText);
  d.CondText.assign(text.Text());
}

}  // namespace

bool CheckLoopParam(SchemeData& d, const std::string& name, int& pos) {
  std::string n = Trim(name);
  if (n.empty()) {
    d.ShowError(M::NoLoopParam());
    return true;
  }
  if (CheckName(d, n, nmVariable)) return true;
  pos = FindVar(d, Used(d.Vars, d.VarCount), n, false);
  if (!pos) {
    d.ShowError(M::NoSuchVar(n));
    return true;
  }
  if (d.Vars[pos - 1u].Typ != TypInt) {
    d.ShowError(M::LoopParamNotInt());
    return true;
  }
  return false;
}

bool StepForLoop(SchemeData& d, int lastKind, const std::string& lastLoopName, const std::string& counter,
                 const std::string& fromText, const std::string& toText, const std::string& stepText) {
  PreparedCounter once;
  return StepForLoop(d, lastKind, lastLoopName, counter, fromText, toText, stepText, once);
}

bool StepForLoop(SchemeData& d, int lastKind, const std::string& lastLoopName, const std::string& counter,
                 const std::string& fromText, const std::string& toText, const std::string& stepText,
                 PreparedCounter& kept) {
  if (kept.Pos == 0 && CheckLoopParam(d, counter, kept.Pos)) {
    kept.Pos = 0;
    return true;
  }
  VarElem& param = d.Vars[kept.Pos - 1u];
  const bool advance = lastKind == bkLoopEnd && lastLoopName == d.LoopName;
  Real value = 0;
  if (advance) {
    Real step = 0;
    if (FieldValue(d, stepText, M::NoLoopStep, kept.Step, step)) return true;
    value = param.Value + step;
  } else if (FieldValue(d, fromText, M::NoLoopStart, kept.From, value)) {
    return true;
  }
  d.LoopParamValue = value;
  param.Value = value;
  Real end = 0;
  if (FieldValue(d, toText, M::NoLoopEnd, kept.To, end)) return true;
  d.CondResult = d.LoopParamValue <= end + CounterTolerance;
  if (d.WantsCondText) ComposeCondText(d, kept, end);
  return false;
}

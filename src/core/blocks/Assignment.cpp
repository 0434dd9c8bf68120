/*
 * Executes assignment blocks. SplitAssign trims the text, cuts it at ":=" and has AnalAssignTarget
 * turn the left side into a variable or an element reference. ExecAssignBlock does that split only
 * once per PreparedAssign. It then evaluates the indices and the expression with the trees kept
 * there and writes the value through Store. Each error is shown through ShowError and returned as
 * true.
 */
#include "core/blocks/Assignment.h"

#include "core/blocks/BlockMessages.h"
#include "core/expr/DataList.h"
#include "core/expr/ExprEval.h"
#include "core/expr/ExprMessages.h"
#include "core/expr/ExprTables.h"
#include "core/expr/Names.h"
#include "core/model/Text1251.h"

namespace M = BlockMessages;

namespace {

// Example: ("M", 2, 1, true) gives "M[2,1]"; when matrix is false, j is ignored, so ("V", 3, 0,
// false) gives "V[3]".
std::string ElemText(const std::string& table, int i, int j, bool matrix) {
  return table + "[" + std::to_string(i) + (matrix ? "," + std::to_string(j) : "") + "]";
}

void Store(SchemeData& d, const InOutElem& target, int i, int j, Real value) {
  switch (target.Kind) {
    case ItemKind::Var:
      // Num is a 1-based position in its table, hence the minus one.
      d.Vars[target.Num - 1u].Value = value;
      break;
    case ItemKind::Vect:
      d.Vects[target.Num - 1u].At(i) = value;
      break;
    case ItemKind::Matr:
      d.Matrs[target.Num - 1u].At(i, j) = value;
      break;
    case ItemKind::Const:  // a target is never a constant
      break;
  }
}

}  // namespace

bool AnalAssignTarget(SchemeData& d, const std::string& text, InOutElem& target) {
  std::string name = Trim(text);
  if (name.empty()) {
    d.ShowError(ExprMessages::NoName(NameKind::Variable));
    return true;
  }
  // Any "[" makes the text an element reference; its index texts stay in the target and are
  // evaluated only at execution.
  if (name.find('[') != std::string::npos) {
    ElemRef ref;
    if (ParseElemRef(d, name, SchemeTables(d), ref)) return true;
    target = InOutElem{ref.Kind, static_cast<uint8_t>(ref.Num), ref.Index1, ref.Index2};
    return false;
  }
  if (CheckName(d, name, NameKind::Variable)) return true;
  int pos = FindVar(d, Used(d.Vars, d.VarCount), name, false);
  // FindVar gives a 1-based position, with 0 meaning the name is not declared.
  if (!pos) {
    d.ShowError(M::NoSuchVar(name));
    return true;
  }
  target = InOutElem{ItemKind::Var, static_cast<uint8_t>(pos), {}, {}};
  return false;
}

bool SplitAssign(SchemeData& d, const std::string& text, AssignSplit& split) {
  std::string_view t = TrimView(text);
  if (t.empty()) {
    d.ShowError(M::NoAssignment());
    return true;
  }
  size_t p = t.find(":=");
  const bool found = p != std::string_view::npos;
  // Example: "x := a+1" has ":=" at 2, so the target is the trimmed "x" and the expression starts
  // at 5, giving "a+1"; without ":=", both parts are empty and the target analysis reports a
  // missing name.
  split.TargetText = found && p > 0 ? TrimView(t.substr(0, p - 1)) : std::string_view();
  split.ExprText = found && p + 3 < t.size() ? TrimView(t.substr(p + 3)) : std::string_view();
  if (AnalAssignTarget(d, split.TargetText, split.Target)) return true;
  if (split.ExprText.empty()) {
    d.ShowError(M::NoAssignExpr());
    return true;
  }
  return false;
}

bool ExecAssignBlock(SchemeData& d, const std::string& text, AssignResult& result) {
  PreparedAssign once;
  return ExecAssignBlock(d, text, once, result);
}

namespace {

// SplitAssign once: its results are kept and given back from then on. A text that cannot be
// cut leaves the target shown as it was.
bool SplitOnce(SchemeData& d, const std::string& text, PreparedAssign& kept, AssignResult& result) {
  if (kept.Split) return false;
  kept.Parts.TargetText = result.Target;
  const bool failed = SplitAssign(d, text, kept.Parts);
  result.Target = kept.Parts.TargetText;
  // Split is set only on success, so a text that fails is cut and analysed again on every later
  // call.
  kept.Split = !failed;
  return failed;
}

}  // namespace

bool ExecAssignBlock(SchemeData& d, const std::string& text, PreparedAssign& kept, AssignResult& result) {
  if (SplitOnce(d, text, kept, result)) return true;
  const InOutElem& target = kept.Parts.Target;
  // The written target is shown first, so an index error leaves it shown rather than a half-built
  // element text.
  result.Target = kept.Parts.TargetText;
  int i = 0, j = 0;
  if (target.Kind != ItemKind::Var) {
    // The index trees persist in kept across calls; i and j receive the evaluated indices used by
    // the store and by ElemText.
    if (ResolveIndices(d, target, SchemeTables(d), kept.Index1, kept.Index2, i, j)) return true;
    const bool matrix = target.Kind == ItemKind::Matr;
    const std::string& table = matrix ? d.Matrs[target.Num - 1u].Name : d.Vects[target.Num - 1u].Name;
    result.Target = ElemText(table, i, j, matrix);
  }
  // A failed evaluation leaves 0 in the value, which the trace shows; a syntax error leaves
  // the value as it was.
  if (CalcFormula(d, kept.Parts.ExprText, kept.Expr, result.Value)) return true;
  Store(d, target, i, j, result.Value);
  return false;
}

/*
 * Moves values between the caller's data in SavedBlocks and the procedure's formal entries, one
 * pair at a time. BindInParams and ReturnOutParams clear the parameter table, compare the counts,
 * then walk pairs 1..n. Each pair passes CheckPair (existence, type, dimensions) before a Bind or
 * Return helper copies values. A table pair is first sized by SetTableBounds, which evaluates its
 * bound expressions in the current store, so an input bound can use integer inputs bound at
 * earlier positions. Every helper reports its own error and returns true.
 */
#include "core/procs/ParamPassing.h"

#include <cmath>

#include "core/expr/DataList.h"
#include "core/expr/ExprEval.h"
#include "core/expr/ExprTables.h"
#include "core/procs/ProcMessages.h"

namespace {

// Significant digits of a real constant in the parameter table.
constexpr int kConstDigits = 15;

// Num, Slot and pair numbers are all 1-based; position 1 gives index 0.
size_t Ix(int position) { return static_cast<size_t>(position - 1); }

ExprTables CallerTables(const SchemeData& d) {
  const SavedScheme& s = d.SavedBlocks;
  return {Used(s.Vars, s.VarCount), Used(s.Vects, s.VectCount), Used(s.Matrs, s.MatrCount)};
}

// The test is on the magnitude, so a value below minus UndefLimit also counts as undefined.
bool IsUndefParam(Real v) { return std::fabs(v) > UndefLimit; }

// A constant, a variable or a table element, as opposed to a whole table.
bool IsSingleValue(const InOutElem& a) {
  // An element item is recognised by a non-empty first index, so a Vect or Matr item without
  // Index1 is a whole table.
  return a.Kind == ItemKind::Const || a.Kind == ItemKind::Var || !a.Index1.empty();
}

// The actual item still names an entry of the caller's data (or one of the call's constants).
bool ActualExists(const SchemeData& d, const InOutElem& a, bool constAllowed) {
  const SavedScheme& s = d.SavedBlocks;
  // With constAllowed false the count for a constant is 0, so any constant on the output side
  // fails this check.
  int count = a.Kind == ItemKind::Const  ? (constAllowed ? MaxConsts : 0)
              : a.Kind == ItemKind::Var  ? s.VarCount
              : a.Kind == ItemKind::Vect ? s.VectCount
                                         : s.MatrCount;
  return a.Num >= 1 && a.Num <= count;
}

// The formal parameter's Slot names its entry in the current data store.
bool FormalPlaced(const SchemeData& d, const FormParam& f) {
  int count = f.Kind == ItemKind::Var ? d.VarCount : f.Kind == ItemKind::Vect ? d.VectCount : d.MatrCount;
  // This passes only while Slot lies within the current store's counts, as it does after
  // AllocFormalParams has placed the parameters.
  return f.Slot >= 1 && f.Slot <= count;
}

// The type of the actual item in the caller's data; a constant takes the formal's type.
ElemType ActualTyp(const SchemeData& d, const InOutElem& a, const FormParam& f) {
  const SavedScheme& s = d.SavedBlocks;
  switch (a.Kind) {
    case ItemKind::Var:
      return s.Vars[Ix(a.Num)].Typ;
    case ItemKind::Vect:
      return s.Vects[Ix(a.Num)].Typ;
    case ItemKind::Matr:
      return s.Matrs[Ix(a.Num)].Typ;
    default:
      // A constant has no type of its own, so the type check always passes for it.
      return f.Typ;
  }
}

// The checks of a pair before any value moves: both sides exist and have the same type, and
// their numbers of dimensions agree (a scalar takes a single value, a table a whole table of
// its own kind).
bool CheckPair(SchemeData& d, const FormParam& f, const InOutElem& a, bool constAllowed) {
  std::string message;
  // The checks run in this order and only the first failure is reported. Existence comes first
  // because ActualTyp indexes the caller's arrays by Num.
  if (!ActualExists(d, a, constAllowed))
    message = ProcMessages::NoActualParam();
  else if (!FormalPlaced(d, f))
    message = ProcMessages::NoParamSlot(f.Name);
  else if (ActualTyp(d, a, f) != f.Typ)
    message = ProcMessages::TypeMismatch();
  else if (f.Kind == ItemKind::Var ? !IsSingleValue(a) : IsSingleValue(a) || a.Kind != f.Kind)
    message = ProcMessages::DimMismatch();
  if (message.empty()) return false;
  d.ShowError(message);
  return true;
}

// Pair i exists on both sides; otherwise the counts do not match.
bool PairInRange(SchemeData& d, int i, int formalCount, int actualCount, const std::string& countMessage) {
  // Example: with 3 formal and 2 actual inputs, i = 3 fails and countMessage is shown.
  if (i >= 1 && i <= formalCount && i <= actualCount) return true;
  d.ShowError(countMessage);
  return false;
}

void ClearRows(SchemeData& d) {
  // The whole table is cleared, so no rows from a longer earlier call remain.
  d.ParamActualTexts.fill({});
  d.ParamFormalTexts.fill({});
  d.ParamValues.fill(UndefValue);
}

void SetRow(SchemeData& d, int i, const std::string& actualText, Real value) {
  d.ParamActualTexts[Ix(i)] = actualText;
  d.ParamValues[Ix(i)] = value;
}

// A table element as written: «A[K+1]», «M[I,J]».
std::string ElemText(const SchemeData& d, const InOutElem& a) {
  const SavedScheme& s = d.SavedBlocks;
  if (a.Kind == ItemKind::Vect) return s.Vects[Ix(a.Num)].Name + "[" + a.Index1 + "]";
  return s.Matrs[Ix(a.Num)].Name + "[" + a.Index1 + "," + a.Index2 + "]";
}

// A whole table with its size: «A[5]», «M[3,4]».
std::string TableText(const VectElem& v) { return v.Name + "[" + std::to_string(v.Len) + "]"; }
std::string TableText(const MatrElem& m) {
  return m.Name + "[" + std::to_string(m.Rows) + "," + std::to_string(m.Cols) + "]";
}

// The caller's element named by an element item; null after an index error (reported).
Real* CallerElem(SchemeData& d, const InOutElem& a) {
  int i = 0, j = 0;
  // The indices are evaluated against CallerTables, because they are written in the caller's
  // names. A true result gives no element.
  if (ResolveIndices(d, a, CallerTables(d), i, j)) return nullptr;
  SavedScheme& s = d.SavedBlocks;
  return a.Kind == ItemKind::Vect ? &s.Vects[Ix(a.Num)].At(i) : &s.Matrs[Ix(a.Num)].At(i, j);
}

// The value of a single actual input and its text for the table. A constant passed to an
// integer parameter arrives rounded. False when an index error skips the parameter.
bool ActualInValue(SchemeData& d, const FormParam& f, const InOutElem& a, Real& value, std::string& text) {
  if (a.Kind == ItemKind::Const) {
    Real c = d.ConstList[Ix(a.Num)];
    // Example: the constant 2.5 passed to an integer parameter becomes 2, and 3.5 becomes 4. A
    // real parameter takes the constant unchanged.
    value = f.Typ == ElemType::Int ? RoundHalfEven(c) : c;
    // The row shows the value received rather than the constant as written: in integer form, or as
    // a real with kConstDigits digits.
    text = f.Typ == ElemType::Int ? IntText(value) : GenText(value, kConstDigits);
    return true;
  }
  if (a.Kind == ItemKind::Var) {
    const VarElem& v = d.SavedBlocks.Vars[Ix(a.Num)];
    value = v.Value;
    text = v.Name;
    return true;
  }
  const Real* elem = CallerElem(d, a);
  if (!elem) return false;
  value = *elem;
  text = ElemText(d, a);
  return true;
}

bool BindScalar(SchemeData& d, int i, const FormParam& f, const InOutElem& a) {
  Real value = 0;
  std::string text;
  // A skipped element returns no error and leaves both the formal entry and the table row as they
  // were.
  if (!ActualInValue(d, f, a, value, text)) return false;
  // The value is stored and put in the table before the undefined check, so the row also shows an
  // undefined input that stops the pass.
  d.Vars[Ix(f.Slot)].Value = value;
  SetRow(d, i, text, value);
  if (!IsUndefParam(value)) return false;
  d.ShowError(ProcMessages::UndefInParam(f.Name));
  return true;
}

bool BindVect(SchemeData& d, int i, const FormParam& f, const InOutElem& a) {
  int n = 0, m = 0;
  // A bound can use integer inputs bound at earlier positions. For example, V[1..N] with N already
  // bound to 5 gives n = 5, which must equal the actual vector's Len.
  if (SetTableBounds(d, f, n, m)) return true;
  const VectElem& actual = d.SavedBlocks.Vects[Ix(a.Num)];
  if (n != actual.Len) {
    d.ShowError(ProcMessages::VectLenMismatch());
    return true;
  }
  VectElem& formal = d.Vects[Ix(f.Slot)];
  bool failed = false;
  // Copying stops at the first undefined element. The row is still written after such a failure
  // and shows the actual table.
  for (int k = 1; k <= n && !failed; ++k) {
    formal.At(k) = actual.At(k);
    failed = IsUndefParam(formal.At(k));
    if (failed) d.ShowError(ProcMessages::UndefInVectElem(f.Name, k));
  }
  SetRow(d, i, TableText(actual), UndefValue);
  return failed;
}

bool BindMatr(SchemeData& d, int i, const FormParam& f, const InOutElem& a) {
  int n = 0, m = 0;
  if (SetTableBounds(d, f, n, m)) return true;
  const MatrElem& actual = d.SavedBlocks.Matrs[Ix(a.Num)];
  std::string mismatch = n != actual.Rows   ? ProcMessages::MatrRowsMismatch()
                         : m != actual.Cols ? ProcMessages::MatrColsMismatch()
                                            : std::string();
  if (!mismatch.empty()) {
    d.ShowError(mismatch);
    return true;
  }
  MatrElem& formal = d.Matrs[Ix(f.Slot)];
  // Unlike the vector case, a failure here returns at once, so no row is written for this pair.
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= m; ++c) {
      formal.At(r, c) = actual.At(r, c);
      if (IsUndefParam(formal.At(r, c))) {
        d.ShowError(ProcMessages::UndefInMatrElem(f.Name, r, c));
        return true;
      }
    }
  SetRow(d, i, TableText(actual), UndefValue);
  return false;
}

bool ReturnScalar(SchemeData& d, int i, const FormParam& f, const InOutElem& a) {
  Real value = d.Vars[Ix(f.Slot)].Value;
  // A variable target is the caller's saved Vars entry. An element target comes from CallerElem,
  // and a null result skips the write.
  Real* target = a.Kind == ItemKind::Var ? &d.SavedBlocks.Vars[Ix(a.Num)].Value : CallerElem(d, a);
  if (!target) return false;
  *target = value;
  SetRow(d, i, a.Kind == ItemKind::Var ? d.SavedBlocks.Vars[Ix(a.Num)].Name : ElemText(d, a), value);
  return false;
}

bool ReturnVect(SchemeData& d, int i, const FormParam& f, const InOutElem& a) {
  int n = 0, m = 0;
  // The bounds are evaluated again here, in the store as the procedure left it, so the size
  // follows the bound variables' current values.
  if (SetTableBounds(d, f, n, m)) return true;
  VectElem& actual = d.SavedBlocks.Vects[Ix(a.Num)];
  if (n != actual.Len) {
    d.ShowError(ProcMessages::VectLenMismatch());
    return true;
  }
  const VectElem& formal = d.Vects[Ix(f.Slot)];
  // Only the first n elements are copied. The caller's Len needs no change because it already
  // equals n.
  for (int k = 1; k <= n; ++k) actual.At(k) = formal.At(k);
  SetRow(d, i, TableText(actual), UndefValue);
  return false;
}

bool ReturnMatr(SchemeData& d, int i, const FormParam& f, const InOutElem& a) {
  int n = 0, m = 0;
  if (SetTableBounds(d, f, n, m)) return true;
  MatrElem& actual = d.SavedBlocks.Matrs[Ix(a.Num)];
  // A row mismatch on output gets a message naming both tables and both row counts; a column
  // mismatch uses the same message as on input.
  std::string mismatch = n != actual.Rows   ? ProcMessages::OutMatrRowsMismatch(f.Name, actual.Name, n, actual.Rows)
                         : m != actual.Cols ? ProcMessages::MatrColsMismatch()
                                            : std::string();
  if (!mismatch.empty()) {
    d.ShowError(mismatch);
    return true;
  }
  const MatrElem& formal = d.Matrs[Ix(f.Slot)];
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= m; ++c) actual.At(r, c) = formal.At(r, c);
  SetRow(d, i, TableText(actual), UndefValue);
  return false;
}

// Evaluates one bound into `n`, refusing a value above `limit` with the message of `tooBig`.
bool EvalBound(SchemeData& d, const std::string& bound, int limit, std::string (*tooBig)(const std::string&), int& n) {
  Real value = 0;
  // CalcFormula reports its own errors. The value is rounded before the limit check, so 10.5
  // rounds to 10 and passes a limit of 10, while 10.6 rounds to 11 and is refused.
  if (CalcFormula(d, bound, value)) return true;
  Real rounded = RoundHalfEven(value);
  if (rounded > limit) {
    d.ShowError(tooBig(IntText(rounded)));
    return true;
  }
  // Zero or a negative value passes here; SetTableBounds then leaves the table's size alone.
  n = RoundToInt(rounded);
  return false;
}

}  // namespace

std::string FormalParamText(const FormParam& p) {
  std::string text = p.Name;
  // The bounds appear as stored, without the leading range: a header's V[1..N] shows as V[N].
  if (p.Kind == ItemKind::Vect) text += "[" + p.Bound1 + "]";
  if (p.Kind == ItemKind::Matr) text += "[" + p.Bound1 + "," + p.Bound2 + "]";
  return text + ProcMessages::TypeSuffix(p.Typ);
}

bool SetTableBounds(SchemeData& d, const FormParam& p, int& n, int& m) {
  n = m = 0;
  if (!FormalPlaced(d, p)) {
    d.ShowError(ProcMessages::NoParamSlot(p.Name));
    return true;
  }
  if (p.Kind == ItemKind::Vect) {
    if (EvalBound(d, p.Bound1, MaxVectLen, ProcMessages::VectLenTooBig, n)) return true;
    if (n >= 1) d.Vects[Ix(p.Slot)].Len = n;
    return false;
  }
  MatrElem& formal = d.Matrs[Ix(p.Slot)];
  if (EvalBound(d, p.Bound1, MaxMatrDim, ProcMessages::MatrRowsTooBig, n)) return true;
  if (n >= 1) formal.Rows = static_cast<uint8_t>(n);
  // Rows are set before the column bound is evaluated, so a refused column bound leaves the new
  // row count in place.
  if (EvalBound(d, p.Bound2, MaxMatrDim, ProcMessages::MatrColsTooBig, m)) return true;
  if (m >= 1) formal.Cols = static_cast<uint8_t>(m);
  return false;
}

bool BindInParam(SchemeData& d, int i) {
  if (!PairInRange(d, i, d.InParamCount, d.ActualInCount, ProcMessages::InCountMismatch())) return true;
  const FormParam& f = d.InParams[Ix(i)];
  const InOutElem& a = d.ActualIns[Ix(i)];
  if (CheckPair(d, f, a, true)) return true;
  switch (f.Kind) {
    case ItemKind::Var:
      return BindScalar(d, i, f, a);
    case ItemKind::Vect:
      return BindVect(d, i, f, a);
    default:
      return BindMatr(d, i, f, a);
  }
}

bool BindInParams(SchemeData& d) {
  ClearRows(d);
  // The counts are compared for all pairs at once, before any value moves. PairInRange repeats the
  // check for a single pair bound on its own.
  if (d.InParamCount != d.ActualInCount) {
    d.ShowError(ProcMessages::InCountMismatch());
    return true;
  }
  for (int i = 1; i <= d.InParamCount; ++i) {
    if (BindInParam(d, i)) return true;
    // The formal's text is written only after its pair succeeded, so the row of a failed pair has
    // none.
    d.ParamFormalTexts[Ix(i)] = FormalParamText(d.InParams[Ix(i)]);
  }
  return false;
}

bool ReturnOutParam(SchemeData& d, int i) {
  if (!PairInRange(d, i, d.OutParamCount, d.ActualOutCount, ProcMessages::OutCountMismatch())) return true;
  const FormParam& f = d.OutParams[Ix(i)];
  const InOutElem& a = d.ActualOuts[Ix(i)];
  if (CheckPair(d, f, a, false)) return true;
  switch (f.Kind) {
    case ItemKind::Var:
      return ReturnScalar(d, i, f, a);
    case ItemKind::Vect:
      return ReturnVect(d, i, f, a);
    default:
      return ReturnMatr(d, i, f, a);
  }
}

bool ReturnOutParams(SchemeData& d) {
  // Clearing here discards the input rows, so after the return the table shows only the output
  // side.
  ClearRows(d);
  if (d.OutParamCount != d.ActualOutCount) {
    d.ShowError(ProcMessages::OutCountMismatch());
    return true;
  }
  for (int i = 1; i <= d.OutParamCount; ++i) {
    if (ReturnOutParam(d, i)) return true;
    d.ParamFormalTexts[Ix(i)] = FormalParamText(d.OutParams[Ix(i)]);
  }
  return false;
}

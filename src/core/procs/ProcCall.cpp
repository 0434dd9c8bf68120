/*
 * Resolves a call block. AnalProcCall refuses the call while a caller is saved, splits the text,
 * and finds the procedure in ProcTable by name. It then analyses the input list before the output
 * list, both against the calling scheme's tables. Each side's items are copied out of the shared
 * IOList buffer that ParseIOList fills.
 */
#include "core/procs/ProcCall.h"

#include <algorithm>

#include "core/expr/DataList.h"
#include "core/expr/ExprTables.h"
#include "core/procs/ProcCallText.h"
#include "core/procs/ProcMessages.h"

namespace {

// The 1-based position of the procedure named `name` in ProcTable, 0 when there is none.
int FindProc(const SchemeData& d, const std::string& name) {
  // Clamping keeps the search inside ProcTable; an empty name matches nothing and gives 0.
  int count = std::clamp(d.ProcCount, 0, MaxProcs);
  for (int k = 1; k <= count; ++k)
    if (!name.empty() && d.ProcTable[static_cast<size_t>(k - 1)].Name == name) return k;
  return 0;
}

std::string JoinLists(const std::string& intList, const std::string& realList) {
  if (!intList.empty() && !realList.empty()) return intList + "," + realList;
  return intList.empty() ? realList : intList;
}

}  // namespace

bool AnalActualList(SchemeData& d, ParamSide side, const std::string& intList, const std::string& realList) {
  // Constants are allowed only while the input list is parsed. The flag is reset before the result
  // is checked, so it is also reset on failure.
  d.ConstsAllowed = side == ParamSide::In;
  bool failed = ParseIOList(d, JoinLists(intList, realList), SchemeTables(d));
  d.ConstsAllowed = false;
  if (failed) return true;
  auto& actuals = side == ParamSide::In ? d.ActualIns : d.ActualOuts;
  std::copy_n(d.IOList.begin(), d.IOCount, actuals.begin());
  (side == ParamSide::In ? d.ActualInCount : d.ActualOutCount) = d.IOCount;
  return false;
}

bool AnalProcCall(SchemeData& d, const std::string& text) {
  if (d.CallerSaved) {
    d.ShowError(ProcMessages::NestedCall());
    return true;
  }
  ProcCallParts call;
  if (SplitProcCall(d, text, call)) return true;
  d.CurProc = FindProc(d, call.Name);
  if (d.CurProc == 0) {
    d.ShowError(ProcMessages::NoSuchProc(call.Name));
    return true;
  }
  return AnalActualList(d, ParamSide::In, call.InInts, call.InReals) ||
         AnalActualList(d, ParamSide::Out, call.OutInts, call.OutReals);
}

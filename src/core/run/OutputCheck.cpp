/*
 * Pairs each expected output of the test line with the shown value of the variable of that name.
 */
#include "core/run/OutputCheck.h"

#include "core/expr/ExprTables.h"
#include "core/texts/MemoryViewTexts.h"

std::vector<OutputCheck> CheckTestOutputs(const SchemeData& d) {
  const bool callerAside = d.InProcedure && d.CallerSaved;
  const auto vars = callerAside ? Used(d.SavedBlocks.Vars, d.SavedBlocks.VarCount) : Used(d.Vars, d.VarCount);
  std::vector<OutputCheck> checks;
  for (const VarElem& expected : Used(d.TestOuts, d.TestOutCount)) {
    OutputCheck check{expected.Name, ShownValue(expected.Value, expected.Typ), {}};
    // The last variable of that name wins; none leaves Obtained empty, which holds only against an
    // empty Expected.
    for (const VarElem& v : vars)
      if (v.Name == expected.Name) check.Obtained = ShownValue(v.Value, v.Typ);
    checks.push_back(std::move(check));
  }
  return checks;
}

// Feeds arbitrary bytes to the parser and the evaluator of the expression language: as a
// formula, as a condition and as a data list, over a few declared variables and tables, some
// of them undefined. Every path must end in a value or a message, never in a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "StoreEntries.h"
#include "core/expr/DataList.h"
#include "core/expr/ExprEval.h"
#include "core/expr/ExprParser.h"
#include "core/expr/Names.h"
#include "core/model/SchemeData.h"

namespace {

class SilentReporter : public ErrorReporter {
 public:
  void ShowError(const std::string&) override {}
};

// Reals A, B, x, H of 2.5 and U undefined, an integer n of 2.5; an integer vector v of 1.5 but
// for its undefined third element, and an integer 3 by 2 matrix m of -7.
void Declare(SchemeData& d) {
  for (const char* name : {"A", "B", "x"}) AddVar(d, name, ElemType::Real, 2.5L);
  AddVar(d, "n", ElemType::Int, 2.5L);
  AddVar(d, "U", ElemType::Real);
  AddVar(d, "H", ElemType::Real, 2.5L);
  AddVect(d, "v", ElemType::Int, {1.5L, 1.5L, UndefValue, 1.5L, 1.5L});
  AddMatr(d, "m", ElemType::Int, {{-7, -7}, {-7, -7}, {-7, -7}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilentReporter reporter;
  SchemeData d(reporter);
  Declare(d);
  const std::string input(reinterpret_cast<const char*>(data), size);
  const ExprTables tables = SchemeTables(d);

  std::string text = input;
  ExprTree tree;
  if (ParseFormula(d, text, tables, tree).empty()) {
    Real value = 0;
    EvalFormula(d, tree.get(), tables, value);
  }
  text = input;
  if (ParseCondition(d, text, tables, tree).empty() && tree) {
    bool result = false;
    EvalCondition(d, tree.get(), tables, result);
    ConditionText(d, tree.get(), tables);
  }
  FreeTree(tree);

  d.ConstsAllowed = size % 2 == 0;
  if (!ParseIOList(d, input, tables)) {
    for (int k = 0; k < d.IOCount; ++k) {
      int i = 0, j = 0;
      ResolveIndices(d, d.IOList[static_cast<size_t>(k)], tables, i, j);
    }
  }
  std::string list = input;
  CheckNameList(d, list);
  return 0;
}

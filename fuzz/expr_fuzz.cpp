// Feeds arbitrary bytes to the parser and the evaluator of the expression language: as a
// formula, as a condition and as a data list, over a few declared variables and tables, some
// of them undefined. Every path must end in a value or a message, never in a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/expr/ExprParser.h"
#include "core/expr/DataList.h"
#include "core/expr/ExprEval.h"
#include "core/expr/Names.h"
#include "core/model/SchemeData.h"

namespace {

class SilentReporter : public ErrorReporter {
 public:
  void ShowError(const std::string&) override {}
};

void Declare(SchemeData& d) {
  const char* names[] = {"A", "B", "x", "n", "U", "H"};
  for (const char* name : names) {
    VarElem& v = d.Vars[static_cast<size_t>(d.VarCount++)];
    v.Name = name;
    v.Typ = name[0] == 'n' ? TypInt : TypReal;
    v.Value = name[0] == 'U' ? UndefValue : 2.5L;
  }
  VectElem& v = d.Vects[static_cast<size_t>(d.VectCount++)];
  v.Name = "v";
  v.Len = 5;
  v.Elems.fill(1.5L);
  v.At(3) = UndefValue;
  MatrElem& m = d.Matrs[static_cast<size_t>(d.MatrCount++)];
  m.Name = "m";
  m.Typ = TypInt;
  m.Rows = 3;
  m.Cols = 2;
  m.Elems.fill(-7);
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

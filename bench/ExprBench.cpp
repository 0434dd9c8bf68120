// Parsing and evaluating representative expressions and conditions: a few operators, a
// function call, table elements, and/or.
#include <benchmark/benchmark.h>

#include <string>

#include "core/expr/ExprEval.h"
#include "core/expr/ExprParser.h"

namespace {

// Swallows every error message, so a failing parse or evaluation inside a timed loop writes
// nothing.
class NoReporter : public ErrorReporter {
 public:
  void ShowError(const std::string&) override {}
};

struct Scheme {
  // Declared before `d`, so it already exists when `d` is built with a reference to it.
  NoReporter reporter;
  SchemeData d{reporter};
  Scheme() {
    for (const char* name : {"A", "B", "C", "x", "n"})
      d.Vars[static_cast<size_t>(d.VarCount++)] = VarElem{name, ElemType::Real, 3};
    // All elements of `v` are 2 and all of `m` are 4 (fill covers the whole array), so `m[n, 1] =
    // 4` in the third condition holds for any index that resolves.
    VectElem& v = d.Vects[static_cast<size_t>(d.VectCount++)];
    v.Name = "v";
    v.Len = 5;
    v.Elems.fill(2);
    MatrElem& m = d.Matrs[static_cast<size_t>(d.MatrCount++)];
    m.Name = "m";
    m.Rows = m.Cols = 3;
    m.Elems.fill(4);
  }
};

// Picked by `state.range(0)`; the DenseRange(0, 3) below covers exactly these four, so adding a
// formula needs that range widened too.
const std::string kFormulas[] = {
    "A + B*C - 1",
    "(A + B)^2 / 4 - SIN(x)*2",
    "v[n - 1] + m[2, n] * 3 DIV 2",
    "SQRT(A*A + B*B) + ABS(v[1] - C)",
};
const std::string kConditions[] = {
    "A > B",
    "A + B >= C*2 and v[2] <> m[1, 3]",
    "not (A > B) or SIN(x) < 0.5 and m[n, 1] = 4",
};

void BM_ParseFormula(benchmark::State& state) {
  Scheme s;
  ExprTables t = SchemeTables(s.d);
  const std::string& source = kFormulas[state.range(0)];
  ExprTree tree;
  for (auto _ : state) {
    // A fresh copy each turn, so every parse starts from the same text whatever the parser does to
    // its argument.
    std::string text = source;
    benchmark::DoNotOptimize(ParseFormula(s.d, text, t, tree));
  }
  state.SetLabel(source);
}
BENCHMARK(BM_ParseFormula)->DenseRange(0, 3);

void BM_EvalFormula(benchmark::State& state) {
  Scheme s;
  ExprTables t = SchemeTables(s.d);
  std::string text = kFormulas[state.range(0)];
  ExprTree tree;
  // Parsed once outside the timed loop; a non-empty result is an error message, and after
  // SkipWithError the loop below does not run.
  if (!ParseFormula(s.d, text, t, tree).empty()) state.SkipWithError("the formula does not parse");
  Real value = 0;
  for (auto _ : state) {
    // Only evaluation is timed: the same tree is walked every turn.
    benchmark::DoNotOptimize(EvalFormula(s.d, tree.get(), t, value));
    benchmark::DoNotOptimize(value);
  }
  state.SetLabel(text);
}
BENCHMARK(BM_EvalFormula)->DenseRange(0, 3);

void BM_ParseCondition(benchmark::State& state) {
  Scheme s;
  ExprTables t = SchemeTables(s.d);
  const std::string& source = kConditions[state.range(0)];
  ExprTree tree;
  for (auto _ : state) {
    std::string text = source;
    benchmark::DoNotOptimize(ParseCondition(s.d, text, t, tree));
  }
  state.SetLabel(source);
}
BENCHMARK(BM_ParseCondition)->DenseRange(0, 2);

void BM_EvalCondition(benchmark::State& state) {
  Scheme s;
  ExprTables t = SchemeTables(s.d);
  std::string text = kConditions[state.range(0)];
  ExprTree tree;
  if (!ParseCondition(s.d, text, t, tree).empty()) state.SkipWithError("the condition does not parse");
  bool result = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EvalCondition(s.d, tree.get(), t, result));
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(text);
}
BENCHMARK(BM_EvalCondition)->DenseRange(0, 2);

// What a fork block does: parse, decide, write the text form.
void BM_CalcCondition(benchmark::State& state) {
  Scheme s;
  const std::string& text = kConditions[state.range(0)];
  bool result = false;
  // Parses from the text and evaluates every turn, so its time can be set against ParseCondition
  // plus EvalCondition for the same index.
  for (auto _ : state) benchmark::DoNotOptimize(CalcCondition(s.d, text, result));
  state.SetLabel(text);
}
BENCHMARK(BM_CalcCondition)->DenseRange(0, 2);

}  // namespace

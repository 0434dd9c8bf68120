/*
 * Runs one test line of a worked example without a window and compares the values the scheme holds
 * at the end with the outputs the line expects, then puts the outcome into a one-line report.
 * CheckTestLine copies the example down to the chosen line and records only message events. At the
 * run's end it calls UnmetOutputs, which looks up each expected scalar, then each vector, then
 * each matrix by name in the scheme's data and tests it with Meets. Meets rounds an integer-typed
 * value half-to-even, then needs an exact match for an expected integer and MatchesShownDigits for
 * an expected real. CheckReport lists the message, the step limit and the mismatches.
 */
#include "core/run/TestLineCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>

#include "core/expr/ExprTables.h"
#include "core/run/HeadlessRun.h"

namespace {

// The texts of the report.
constexpr const char* Passed = "passed";
// The parts of a failure report, which CheckReport joins as "S expected 25, came 24".
constexpr const char* Failed = "failed: ";
constexpr const char* ExpectedWord = " expected ";
constexpr const char* CameWord = ", came ";
constexpr const char* Undefined = "undefined";
constexpr const char* NoVariable = "no such variable";
constexpr const char* NoTable = "no such table";
constexpr const char* MessageShown = "error message: ";
constexpr const char* NotEnded = "the run did not end within its step limit";

// How many digits after the decimal point the shortest text of `v` (at most 15 significant
// digits) has.
int DecimalsShown(Real v) {
  char text[64];
  // Prints 15 significant digits. 1.875 gives "1.87500000000000e+00": there are 14 digits between
  // the point and the 'e', 3 once trailing zeros are dropped, and 3 - 0 = 3 decimals. 20 gives
  // "2.00000000000000e+01": 0 - 1 is clamped to 0.
  std::snprintf(text, sizeof text, "%.14Le", v);  // d.dddddddddddddde+x
  const char* point = std::strchr(text, '.');
  const char* exponent = std::strchr(text, 'e');
  // A text with no point or no exponent counts as 0 decimals.
  if (!point || !exponent) return 0;
  int fraction = static_cast<int>(exponent - point - 1);
  while (fraction > 0 && point[fraction] == '0') --fraction;
  return std::max(0, fraction - std::atoi(exponent + 1));
}

// A value as the scheme shows it: an integer one rounded.
Real Shown(Real value, ElemType typ) { return typ == ElemType::Int ? RoundHalfEven(value) : value; }

std::string ValueText(Real value, ElemType typ) {
  // An undefined value is shown as a word, not as a number.
  if (IsUndef(value)) return Undefined;
  return typ == ElemType::Int ? IntText(value) : GenText(value, 8, 3, '.');
}

std::string ExpectedText(Real expected, ElemType typ) {
  return typ == ElemType::Int ? IntText(expected) : GenText(expected, 15, 3, '.');
}

bool Meets(Real value, ElemType typ, Real expected, ElemType expectedTyp) {
  // An undefined value never meets any expected value. An integer-typed 2.5 is shown as 2, so an
  // expected 2 is met.
  if (IsUndef(value)) return false;
  const Real shown = Shown(value, typ);
  return expectedTyp == ElemType::Int ? shown == expected : MatchesShownDigits(shown, expected);
}

template <typename Entry>
const Entry* Named(std::span<const Entry> entries, const std::string& name) {
  // A linear search that returns the first entry with that name, so a later duplicate is never
  // compared.
  for (const Entry& entry : entries)
    if (entry.Name == name) return &entry;
  return nullptr;
}

void CompareScalar(const SchemeData& d, const VarElem& out, std::vector<OutputMismatch>& unmet) {
  const VarElem* var = Named(Used(d.Vars, d.VarCount), out.Name);
  if (var && Meets(var->Value, var->Typ, out.Value, out.Typ)) return;
  // A name missing from the scheme is reported as "no such variable" in place of a value.
  unmet.push_back({out.Name, ExpectedText(out.Value, out.Typ), var ? ValueText(var->Value, var->Typ) : NoVariable});
}

// A zero j leaves out the second index: Indices(5) is "[5]" and Indices(2,1) is "[2,1]". Table
// sizes are written the same way.
std::string Indices(int i, int j = 0) { return "[" + std::to_string(i) + (j ? "," + std::to_string(j) : "") + "]"; }

// A table's element `name` that differs from the expected one.
std::optional<OutputMismatch> ElementMismatch(const std::string& name, Real value, ElemType typ, Real expected,
                                              ElemType expectedTyp) {
  if (Meets(value, typ, expected, expectedTyp)) return std::nullopt;
  return OutputMismatch{name, ExpectedText(expected, expectedTyp), ValueText(value, typ)};
}

// A table of another size, or missing, is one mismatch; otherwise its first differing element.
void CompareVector(const SchemeData& d, const VectElem& out, std::vector<OutputMismatch>& unmet) {
  const VectElem* v = Named(Used(d.Vects, d.VectCount), out.Name);
  if (!v || v->Len != out.Len) {
    // A size mismatch reports the sizes: an expected V of 5 against 4 gives "[5]" and "[4]".
    unmet.push_back({out.Name, Indices(out.Len), v ? Indices(v->Len) : NoTable});
    return;
  }
  // Only the first element that differs is reported for each table.
  for (int i = 1; i <= out.Len; ++i)
    if (auto m = ElementMismatch(out.Name + Indices(i), v->At(i), v->Typ, out.At(i), out.Typ)) {
      unmet.push_back(*m);
      return;
    }
}

void CompareMatrix(const SchemeData& d, const MatrElem& out, std::vector<OutputMismatch>& unmet) {
  const MatrElem* m = Named(Used(d.Matrs, d.MatrCount), out.Name);
  if (!m || m->Rows != out.Rows || m->Cols != out.Cols) {
    unmet.push_back({out.Name, Indices(out.Rows, out.Cols), m ? Indices(m->Rows, m->Cols) : NoTable});
    return;
  }
  // Walks row by row, so M[1,2] is compared before M[2,1].
  for (int i = 1; i <= out.Rows; ++i)
    for (int j = 1; j <= out.Cols; ++j)
      if (auto e = ElementMismatch(out.Name + Indices(i, j), m->At(i, j), m->Typ, out.At(i, j), out.Typ)) {
        unmet.push_back(*e);
        return;
      }
}

}  // namespace

bool MatchesShownDigits(Real value, Real expected) {
  // The tolerance is half a unit of the expected value's last shown digit. For 1.875 it is 0.0005,
  // so 1.8754 passes and 1.876 fails. For 20 it is 0.5.
  return std::fabs(value - expected) <= 0.5L * std::pow(10.0L, -DecimalsShown(expected));
}

std::vector<OutputMismatch> UnmetOutputs(const SchemeData& d) {
  std::vector<OutputMismatch> unmet;
  for (const VarElem& out : Used(d.TestOuts, d.TestOutCount)) CompareScalar(d, out, unmet);
  for (const VectElem& out : Used(d.TestOutVects, d.TestOutVectCount)) CompareVector(d, out, unmet);
  for (const MatrElem& out : Used(d.TestOutMatrs, d.TestOutMatrCount)) CompareMatrix(d, out, unmet);
  return unmet;
}

TestLineCheck CheckTestLine(const WorkedExample& ex, size_t index, const std::filesystem::path& folder, long maxSteps) {
  WorkedExample one = ex;
  // at() throws std::out_of_range for an index past the example's lines.
  one.TestLines = {ex.TestLines.at(index)};
  KeptLog log;
  EventKinds kinds = EventKinds::None();
  kinds.Add(EventKind::Message);
  RecordingView view(log, kinds);
  TestLineCheck check;
  HeadlessRun run;
  run.Example = &one;
  run.WorkingDir = folder;
  run.MaxSteps = maxSteps;
  run.AtEnd = [&check](const SchemeData& d) { check.Mismatches = UnmetOutputs(d); };
  check.Ended = RunHeadless(run, view) == RunEnd::Ended;
  // Each logged line begins with the event kind's name and one separator, which the substr
  // removes. Only the first message is kept.
  if (!log.Lines.empty()) check.Message = log.Lines.front().substr(EventKindName(EventKind::Message).size() + 1);
  return check;
}

std::string CheckReport(size_t number, const TestLineCheck& check) {
  std::string report = "test " + std::to_string(number) + ": ";
  if (check.Passed()) return report + Passed;
  std::vector<std::string> faults;
  if (!check.Message.empty()) faults.push_back(MessageShown + check.Message);
  // Faults are listed in a fixed order: the message, the step limit, then the mismatches.
  if (!check.Ended) faults.push_back(NotEnded);
  for (const OutputMismatch& m : check.Mismatches)
    faults.push_back(m.Name + ExpectedWord + m.Expected + CameWord + m.Came);
  report += Failed;
  for (size_t k = 0; k < faults.size(); ++k) report += (k ? "; " : "") + faults[k];
  return report;
}

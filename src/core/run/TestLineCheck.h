// The check of a worked example's test lines: each line run alone to its end, as a learner runs
// it, and the values the scheme then holds compared with those the line names after "->": an
// integer exactly, a real to the digits it is written with. A teacher checks an example file
// with it while writing it (schemerun --check); the course test checks every line through it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/model/SchemeData.h"
#include "core/model/WorkedExample.h"

// An expected output the scheme does not give (texts in Windows-1251).
struct OutputMismatch {
  std::string Name;      // the variable, or the first differing element of a table, as V[3] or M[2,1]
  std::string Expected;  // the value the test line (or its table file) gives
  std::string Came;      // the value as the scheme shows it, or what stands in its place
};

struct TestLineCheck {
  bool Ended = false;                      // the run ended within its step limit
  std::string Message;                     // the first error message shown, in the event log's form
  std::vector<OutputMismatch> Mismatches;  // in the order of the line's outputs
  bool Passed() const { return Ended && Message.empty() && Mismatches.empty(); }
};

// Whether a value, as the scheme shows it, is the expected real to the digits of the expected
// value's shortest text (trailing zeros after the point do not count: 20 and 20.0 are checked
// to the units, 1.875 to thousandths).
bool MatchesShownDigits(Real value, Real expected);

// The expected outputs of the test line analysed last that the scheme's data do not give. An
// integer variable gives its value rounded, as the program shows it; an expected integer must
// be met exactly, an expected real to its shown digits.
std::vector<OutputMismatch> UnmetOutputs(const SchemeData& d);

// Runs test line `index` of the example alone, from " Начать " to the end of the run or
// `maxSteps` steps, with its working files in `folder`, and compares what it gives.
TestLineCheck CheckTestLine(const WorkedExample& ex, size_t index, const std::filesystem::path& folder, long maxSteps);

// The report of line `number` (counted from 1) in one line: "test 1: passed", or "test 2:
// failed: S expected 25, came 24" with every fault found, separated by "; ".
std::string CheckReport(size_t number, const TestLineCheck& check);

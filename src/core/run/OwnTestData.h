// The learner's own test data for a run of the learner's scheme: a value for each input of the
// scheme and, where the learner gives one, the value an output should have. The fields come
// from the scheme itself; the values make a test line as a worked example writes it, checked
// as the engine reads test lines.
#pragma once

#include <string>
#include <vector>

#include "core/edit/SchemeTree.h"

struct TestValueField {
  std::string Name;  // Windows-1251
  ElemType Typ = ElemType::Int;
  std::string Value;
  bool operator==(const TestValueField&) const = default;
};

struct OwnTestData {
  std::vector<TestValueField> Inputs, Outputs;
  bool operator==(const OwnTestData&) const = default;
};

// The fields of a scheme: the single values of its first input block in their order (a test
// line's inputs are offered by their place in an input list) and the variables of its output
// blocks, each typed by the scheme's declarations. The values of `last` are kept for the
// names it shares with them.
OwnTestData OwnTestFields(const StepList& main, const OwnTestData& last = {});

// The test line of the fields that hold a value, such as «A(цел) = 5; -> D(цел) = 13;».
std::string ComposeTestLine(const OwnTestData& data);

// Why the data do not make a test line (Windows-1251): an input without a value, no output
// value at all, or what the engine's reading of the line reports; empty when they do.
std::string CheckOwnTestData(const OwnTestData& data);

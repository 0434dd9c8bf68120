// Whether a run gave the outputs its test line expects: after each test line of a run of the
// learner's scheme, the values after "->" are compared with the scheme's variables of the same
// names, as the memory views show them; after the last line the learner is told how each line
// went.
#pragma once

#include <string>
#include <vector>

#include "core/model/SchemeData.h"
#include "core/run/ControlCheck.h"

// The expected outputs of the test line in the test-data lists against the values the scheme's
// variables hold now; a variable the scheme does not have gives no value.
std::vector<OutputCheck> CheckTestOutputs(const SchemeData& d);

// The summary after the last test line, one line a test line (Windows-1251, lines separated by
// carriage returns), and its window's caption.
std::string TestLinesSummary(const std::vector<std::vector<OutputCheck>>& lines);
std::string TestLinesSummaryCaption();

// After the last test line of a debug run of the learner's scheme, the learner is told whether
// each line gave the outputs it expects (OutputCheck.h).
#pragma once

#include <string>
#include <vector>

#include "core/run/OutputCheck.h"

// The summary after the last test line, one line a test line (Windows-1251, lines separated by
// carriage returns), and its window's caption.
std::string TestLinesSummary(const std::vector<std::vector<OutputCheck>>& lines);
std::string TestLinesSummaryCaption();

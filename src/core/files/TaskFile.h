// Task files: a main scheme followed by procedure schemes, each opened by its "#LastBlRow"
// header line, and an optional end line "!" or "%".
#pragma once

#include <string>

#include "core/model/SchemeData.h"

// Cuts the task file into d.SchemeFileName and one ".prc" file per procedure section, recorded
// in d.HelpProcs / d.HelpProcCount. Returns true (failed) only when the task file cannot be opened.
[[nodiscard]] bool SplitTaskFile(SchemeData& d, const std::string& taskPath);

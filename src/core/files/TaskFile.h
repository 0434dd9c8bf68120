// Task files: a main scheme followed by procedure schemes, each opened by its "#LastBlRow"
// header line, and an optional end line "!" or "%".
#pragma once

#include <filesystem>

#include "core/model/SchemeData.h"

// Cuts the task file into d.SchemeFileName and one ".prc" file per procedure section, recorded
// in d.HelpProcs / d.HelpProcCount; the files are made afresh (WorkingFile.h). Returns true
// (failed) when the task file cannot be read or a file cannot be written: d.SchemeFileName is
// then not to be read. Otherwise it holds the main section, or is gone for an empty task file.
[[nodiscard]] bool SplitTaskFile(SchemeData& d, const std::filesystem::path& taskPath);

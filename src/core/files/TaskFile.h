// Task files: a main scheme followed by procedure schemes, each opened by its "#LastBlRow"
// header line, and an optional end line "!" or "%". A task file is read into memory as its
// sections; the working files the engine reads (the main scheme file and a ".prc" file per
// procedure) are written from them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/model/SchemeData.h"
#include "core/model/WorkedExample.h"

// One scheme of a task file, as the lines of its scheme file.
struct TaskSection {
  std::vector<std::string> Lines;  // its header lines and row lines, trimmed, blank lines left out
  std::string Header;              // a procedure's header, the text of its first cell; empty for the main scheme
};

// Reads the task file into its sections, the main scheme's first (none for an empty file),
// with the messages of cutting it: a section without its column line, a fifth procedure, an
// over-long line. A procedure without a header is the last section read. Returns true (failed,
// reported) when the file cannot be read.
[[nodiscard]] bool ParseTaskFile(const std::filesystem::path& taskPath, ErrorReporter& er,
                                 std::vector<TaskSection>& sections);

// The sections of the example's schemes: for each the two header lines and a row line a row,
// two blanks after every cell terminator but the row's last.
std::vector<TaskSection> TaskSections(const WorkedExample& ex);

// The task file of those sections: their lines, then the end line "!".
std::vector<std::string> TaskFileLines(const std::vector<TaskSection>& sections);
std::vector<std::string> TaskFileLines(const WorkedExample& ex);

// Writes the main section to d.SchemeFileName and each procedure's to its ".prc" file, recorded
// in d.HelpProcs / d.HelpProcCount up to the first procedure without a header; the files are
// made afresh (WorkingFile.h). Without sections the scheme file of an earlier run is removed.
// Returns true (failed) when a file cannot be written.
[[nodiscard]] bool WriteWorkingSchemes(SchemeData& d, const std::vector<TaskSection>& sections);

// What the first activation of a program does to the core state: the working folder taken and
// the paths of its working files, the installation of the worked example and the loading of
// its scheme; and the clean-up of the working files at close.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/model/SchemeData.h"
#include "core/model/WorkedExample.h"

// CurDir := the folder followed by the path separator, and the paths of the working files; the
// folder is taken for this program unless it is gone or another program holds it (reported).
void SetWorkingFiles(SchemeData& d, const std::filesystem::path& folder);

// Sets the section, the problem and the test lines, and writes the task file and the working
// scheme files from the example's schemes. Returns true (failed) when the scheme files were not
// written (reported): the scheme is then not to be used.
bool InstallExample(SchemeData& d, const WorkedExample& ex);

// The test lines of the runs to come (Windows-1251), the first one selected and parsed; a first
// line that does not parse is reported and leaves no test data.
void UseTestLines(SchemeData& d, const std::vector<std::string>& lines);

// The core steps of the first activation, in order: section 2, working files, the main
// background, the reset of the scheme and its data, the example installed (which sets its own
// section), its main scheme put into Blocks, the procedure table taken from the task file, the
// first test line selected. `folder` is the folder the program was started from
// (CurrentFolder), empty when it is gone. Returns true (failed) when the scheme could not be
// installed in the folder (reported): the scheme is then empty.
bool ActivateExample(SchemeData& d, const WorkedExample& ex, const std::filesystem::path& folder);

// The same for a task file given by its path (the headless runner): the test line, if not
// empty, is the one test; the task file is read into memory, its main scheme read into Blocks
// and its sections written as the working files; the task file itself is neither written nor
// deleted.
bool ActivateTaskFile(SchemeData& d, const std::string& testLine, const std::filesystem::path& taskPath,
                      const std::filesystem::path& folder);

// The same for the schemes of `schemes` as they are in memory (the control test's runs), as a
// task file of them would be activated: the main scheme goes into Blocks as it is, and only the
// working scheme files are written.
bool ActivateSchemes(SchemeData& d, const WorkedExample& schemes, const std::string& testLine,
                     const std::filesystem::path& folder);

// The procedure table: each procedure's file and header, named by its header (whose analysis
// may show a message). The procedures menu then lists them, and calls find them by name.
void TakeOverProcedures(SchemeData& d, std::span<const ProcEntry> procedures);

// Deletes the working files of a folder that is this program's (WorkingFolder.h):
// "$$BmpTFile.bmp", "$$HelpSch.txt", the procedure files cut from the task file and, when the
// program wrote it, "$$HelpEx14.txt"; a missing file is ignored. Safe to repeat.
void CleanUpWorkingFiles(const SchemeData& d, bool taskFileWritten = true);

// What the first activation of a program does to the core state: the working folder taken and
// the paths of its working files, the installation of the worked example and the loading of
// its scheme; and the clean-up of the working files at close.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "core/examples/WorkedExample.h"
#include "core/model/SchemeData.h"

// CurDir := the folder followed by the path separator, and the paths of the working files; the
// folder is taken for this program unless it is gone or another program holds it (reported).
void SetWorkingFiles(SchemeData& d, const std::filesystem::path& folder);

// Sets the section, the problem and the test lines, writes the task file and cuts it into
// scheme files. Returns true (failed) when the scheme files were not cut (reported): they are
// not to be read.
bool InstallExample(SchemeData& d, const WorkedExample& ex);

// The core steps of the first activation, in order: section 2, working files, the main
// background, the reset of the scheme and its data, the example installed (which sets its own
// section), its scheme read into Blocks, the procedure table taken from the task file, the
// first test line selected. `folder` is the folder the program was started from
// (CurrentFolder), empty when it is gone. Returns true (failed) when the scheme could not be
// installed in the folder (reported): the scheme is then empty.
bool ActivateExample(SchemeData& d, const WorkedExample& ex, const std::filesystem::path& folder);

// The same for a task file given by its path (the headless runner): the test line, if not
// empty, is the one test; the task file itself is neither written nor deleted.
bool ActivateTaskFile(SchemeData& d, const std::string& testLine, const std::filesystem::path& taskPath,
                      const std::filesystem::path& folder);

// The procedure table: each procedure's file and header, named by its header (whose analysis
// may show a message). The procedures menu then lists them, and calls find them by name.
void TakeOverProcedures(SchemeData& d, std::span<const ProcEntry> procedures);

// Deletes the working files of a folder that is this program's (WorkingFolder.h):
// "$$BmpTFile.bmp", "$$HelpSch.txt", the procedure files cut from the task file and, when the
// program wrote it, "$$HelpEx14.txt"; a missing file is ignored. Safe to repeat.
void CleanUpWorkingFiles(const SchemeData& d, bool taskFileWritten = true);

// What the first activation of a program does to the core state: the working files in the
// current directory, the installation of the worked example and the loading of its scheme;
// and the clean-up of the working files at close.
#pragma once

#include <string>

#include "core/examples/WorkedExample.h"
#include "core/model/SchemeData.h"

// CurDir := the directory followed by the path separator, and the paths of the working files.
void SetWorkingFiles(SchemeData& d, const std::string& currentDir);

// Sets the section, the problem and the test lines, writes the task file and cuts it into
// scheme files.
void InstallExample(SchemeData& d, const WorkedExample& ex);

// The core steps of the first activation, in order: section 2, working files, the main
// background, the reset of the scheme and its data, the example installed (which sets its own
// section), its scheme read into Blocks, the procedure table taken from the task file, the
// first test line selected.
void ActivateExample(SchemeData& d, const WorkedExample& ex, const std::string& currentDir);

// The same for a task file given by its path (the headless runner): the test line, if not
// empty, is the one test; the task file itself is neither written nor deleted.
void ActivateTaskFile(SchemeData& d, const std::string& testLine, const std::string& taskPath,
                      const std::string& currentDir);

// Deletes "$$BmpTFile.bmp", "$$HelpSch.txt" and, when the program wrote it, "$$HelpEx14.txt";
// a missing file is ignored.
void CleanUpWorkingFiles(const SchemeData& d, bool taskFileWritten = true);

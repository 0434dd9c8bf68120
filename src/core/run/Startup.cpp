#include "core/run/Startup.h"

#include "core/blocks/TestData.h"
#include "core/files/FileMessages.h"
#include "core/files/SchemeFile.h"
#include "core/files/TaskFile.h"
#include "core/files/TextFile.h"
#include "core/files/WorkingFile.h"
#include "core/files/WorkingFolder.h"
#include "core/model/Text1251.h"
#include "core/procs/ProcHeader.h"
#include "core/run/EngineMessages.h"

void SetWorkingFiles(SchemeData& d, const std::filesystem::path& folder) {
  SetWorkingPaths(d, folder);
  ClaimWorkingFolder(d);
}

namespace {

// Parses TestLines[1]; a line that does not parse leaves no test data and is reported.
void ParseFirstTestLine(SchemeData& d) {
  if (!ParseTestLine(d, d.TestLines[0])) return;
  d.TestInCount = d.TestOutCount = 0;
  d.TestInVectCount = d.TestOutVectCount = 0;
  d.TestInMatrCount = d.TestOutMatrCount = 0;
  d.ShowError(EngineMessages::BadTaskTestLine(d.TestLines[0]));
}

// Cuts the task file into the working files, in a folder of this program's only. Returns true
// (failed, reported) when they were not cut.
bool CutTaskFile(SchemeData& d, const std::filesystem::path& taskPath) {
  if (d.WorkingFolderOwned && !SplitTaskFile(d, taskPath)) return false;
  d.ShowError(EngineMessages::CannotSplitTaskFile());
  return true;
}

}  // namespace

bool InstallExample(SchemeData& d, const WorkedExample& ex) {
  d.Section = ex.Section;
  d.ProblemText = Cp1251(ex.ProblemText);
  d.TableFileDir = std::filesystem::path(ex.TableDir);  // the file system's own bytes
  d.TestCount = 0;
  for (const std::string& line : ex.TestLines)
    if (d.TestCount < MaxTestLines) d.TestLines[static_cast<size_t>(d.TestCount++)] = Cp1251(line);
  d.TestNo = 1;
  ParseFirstTestLine(d);
  if (d.WorkingFolderOwned && !WriteTextFile(d.TaskFileName, TaskFileLines(ex))) return CutTaskFile(d, d.TaskFileName);
  // A task file that could not be written is not there to be cut, whatever the folder holds.
  d.ShowError(FileMessages::CannotFindFile(ShownPath(d.TaskFileName)));
  d.ShowError(EngineMessages::CannotSplitTaskFile());
  return true;
}

namespace {

void PrepareActivation(SchemeData& d, const std::filesystem::path& folder) {
  d.Section = 2;
  SetWorkingFiles(d, folder);
  d.BackColor = MainBackColor;
  d.InProcedure = false;
  ResetScheme(d);
}

// Reads the main scheme cut from the task file and takes over its procedures. When the task
// file was not cut, whatever the folder holds under those names is another run's: nothing is
// read, and the scheme stays empty as for a file that cannot be found.
bool LoadInstalledScheme(SchemeData& d, bool notCut) {
  if (notCut)
    d.ShowError(FileMessages::CannotFindFile(ShownPath(d.SchemeFileName)));
  else
    ReadScheme(d.SchemeFileName, d.Blocks, d.LastBlRow, d.LastBlCol, d.Errors);
  TakeOverProcedures(d, std::span(d.HelpProcs).first(notCut ? 0 : static_cast<size_t>(d.HelpProcCount)));
  d.TestNo = 1;
  return notCut;
}

}  // namespace

bool ActivateExample(SchemeData& d, const WorkedExample& ex, const std::filesystem::path& folder) {
  PrepareActivation(d, folder);
  return LoadInstalledScheme(d, InstallExample(d, ex));
}

bool ActivateTaskFile(SchemeData& d, const std::string& testLine, const std::filesystem::path& taskPath,
                      const std::filesystem::path& folder) {
  PrepareActivation(d, folder);
  d.ProblemText.clear();
  d.TestCount = testLine.empty() ? 0 : 1;
  d.TestLines[0] = testLine;
  d.TestNo = 1;
  if (!testLine.empty()) ParseFirstTestLine(d);
  KeepTaskFileApart(d, taskPath);
  return LoadInstalledScheme(d, CutTaskFile(d, taskPath));
}

void TakeOverProcedures(SchemeData& d, std::span<const ProcEntry> procedures) {
  d.ProcCount = static_cast<int>(std::min(procedures.size(), d.ProcTable.size()));
  for (size_t k = 0; k < static_cast<size_t>(d.ProcCount); ++k) {
    d.ProcTable[k] = procedures[k];
    AnalProcHeader(d, d.ProcTable[k].Header);
    d.ProcTable[k].Name = d.ProcName;
  }
}

void CleanUpWorkingFiles(const SchemeData& d, bool taskFileWritten) {
  if (!d.WorkingFolderOwned) return;  // the files there are another program's, or the user's
  RemoveWorkingFile(d.BmpFileName);
  RemoveWorkingFile(d.SchemeFileName);
  for (int k = 1; k <= d.HelpProcCount; ++k) RemoveWorkingFile(ProcedureFile(d, k));
  if (taskFileWritten) RemoveWorkingFile(d.TaskFileName);
}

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

// Writes the schemes as the working files, in a folder of this program's only. Returns true
// (failed, reported) when they were not written.
bool WriteSchemeFiles(SchemeData& d, const std::vector<TaskSection>& sections) {
  if (d.WorkingFolderOwned && !WriteWorkingSchemes(d, sections)) return false;
  d.ShowError(EngineMessages::CannotSplitTaskFile());
  return true;
}

// Reads the task file into its sections and writes them as the working files. Returns true
// (failed, reported) when they were not written.
bool CutTaskFile(SchemeData& d, const std::filesystem::path& taskPath, std::vector<TaskSection>& sections) {
  if (d.WorkingFolderOwned && !ParseTaskFile(taskPath, d.Errors, sections)) return WriteSchemeFiles(d, sections);
  d.ShowError(EngineMessages::CannotSplitTaskFile());
  return true;
}

}  // namespace

void UseTestLines(SchemeData& d, const std::vector<std::string>& lines) {
  d.TestCount = 0;
  for (const std::string& line : lines)
    if (d.TestCount < MaxTestLines) d.TestLines[static_cast<size_t>(d.TestCount++)] = line;
  d.TestNo = 1;
  if (d.TestCount > 0) {
    ParseFirstTestLine(d);
    return;
  }
  (void)ParseTestLine(d, {});  // no test data
  d.TestPrompt.clear();
}

bool InstallExample(SchemeData& d, const WorkedExample& ex) {
  d.Section = ex.Section;
  d.ProblemText = Cp1251(ex.ProblemText);
  d.TableFileDir = std::filesystem::path(ex.TableDir);  // the file system's own bytes
  std::vector<std::string> lines;
  for (const std::string& line : ex.TestLines) lines.push_back(Cp1251(line));
  UseTestLines(d, lines);
  const std::vector<TaskSection> sections = TaskSections(ex);
  if (d.WorkingFolderOwned && !WriteTextFile(d.TaskFileName, TaskFileLines(sections)))
    return WriteSchemeFiles(d, sections);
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

// The one test line of a run that is not a worked example's, if not empty.
void UseOneTestLine(SchemeData& d, const std::string& testLine) {
  d.ProblemText.clear();
  d.TestCount = testLine.empty() ? 0 : 1;
  d.TestLines[0] = testLine;
  d.TestNo = 1;
  if (!testLine.empty()) ParseFirstTestLine(d);
}

void PutMainScheme(SchemeData& d, const SchemeGrid& main) {
  d.Blocks = main.Blocks;
  d.LastBlRow = main.Rows;
  d.LastBlCol = main.Cols;
}

// Reads the main section of a task file into Blocks, its messages naming the main scheme file
// it was written to; a task file without sections has no scheme to find.
void ReadMainSection(SchemeData& d, const std::vector<TaskSection>& sections) {
  if (sections.empty())
    d.ShowError(FileMessages::CannotFindFile(ShownPath(d.SchemeFileName)));
  else
    ReadScheme(sections.front().Lines, d.SchemeFileName, d.Blocks, d.LastBlRow, d.LastBlCol, d.Errors);
}

// Takes over the procedures of the working files once the main scheme is in Blocks. When they
// were not written, whatever the folder holds under those names is another run's: nothing is
// taken, and the scheme stays empty as for a file that cannot be found.
bool TakeOverWorkingFiles(SchemeData& d, bool notWritten) {
  if (notWritten) d.ShowError(FileMessages::CannotFindFile(ShownPath(d.SchemeFileName)));
  TakeOverProcedures(d, std::span(d.HelpProcs).first(notWritten ? 0 : static_cast<size_t>(d.HelpProcCount)));
  d.TestNo = 1;
  return notWritten;
}

}  // namespace

bool ActivateExample(SchemeData& d, const WorkedExample& ex, const std::filesystem::path& folder) {
  PrepareActivation(d, folder);
  const bool notWritten = InstallExample(d, ex);
  if (!notWritten) PutMainScheme(d, ex.Main);
  return TakeOverWorkingFiles(d, notWritten);
}

bool ActivateTaskFile(SchemeData& d, const std::string& testLine, const std::filesystem::path& taskPath,
                      const std::filesystem::path& folder) {
  PrepareActivation(d, folder);
  UseOneTestLine(d, testLine);
  KeepTaskFileApart(d, taskPath);
  std::vector<TaskSection> sections;
  const bool notWritten = CutTaskFile(d, taskPath, sections);
  if (!notWritten) ReadMainSection(d, sections);
  return TakeOverWorkingFiles(d, notWritten);
}

bool ActivateSchemes(SchemeData& d, const WorkedExample& schemes, const std::string& testLine,
                     const std::filesystem::path& folder) {
  PrepareActivation(d, folder);
  UseOneTestLine(d, testLine);
  const bool notWritten = WriteSchemeFiles(d, TaskSections(schemes));
  if (!notWritten) PutMainScheme(d, schemes.Main);
  return TakeOverWorkingFiles(d, notWritten);
}

void TakeOverProcedures(SchemeData& d, std::span<const ProcEntry> procedures) {
  d.ProcCount = static_cast<int>(std::min(procedures.size(), d.ProcTable.size()));
  for (size_t k = 0; k < static_cast<size_t>(d.ProcCount); ++k) {
    d.ProcTable[k] = procedures[k];
    ProcHeading heading;
    AnalProcHeader(d, d.ProcTable[k].Header, heading);
    d.ProcTable[k].Name = heading.Name;
  }
}

void CleanUpWorkingFiles(const SchemeData& d, bool taskFileWritten) {
  if (!d.WorkingFolderOwned) return;  // the files there are another program's, or the user's
  RemoveWorkingFile(d.BmpFileName);
  RemoveWorkingFile(d.SchemeFileName);
  for (int k = 1; k <= d.HelpProcCount; ++k) RemoveWorkingFile(ProcedureFile(d, k));
  if (taskFileWritten) RemoveWorkingFile(d.TaskFileName);
}

#include "core/run/Startup.h"

#include "core/blocks/TestData.h"
#include "core/files/SchemeFile.h"
#include "core/files/TaskFile.h"
#include "core/files/TextFile.h"
#include "core/model/Text1251.h"
#include "core/procs/ProcHeader.h"
#include "core/run/EngineMessages.h"

namespace {
constexpr char PathSeparator = '/';
}

void SetWorkingFiles(SchemeData& d, const std::string& currentDir) {
  d.CurDir = currentDir;
  if (d.CurDir.empty() || d.CurDir.back() != PathSeparator) d.CurDir += PathSeparator;
  d.BmpFileName = d.CurDir + "$$BmpTFile.bmp";
  d.SchemeFileName = d.CurDir + "$$HelpSch.txt";
  d.TaskFileName = d.CurDir + "$$HelpEx14.txt";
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

}  // namespace

void InstallExample(SchemeData& d, const WorkedExample& ex) {
  d.Section = ex.Section;
  d.ProblemText = Cp1251(ex.ProblemText);
  d.TableFileDir = Cp1251(ex.TableDir);
  d.TestCount = 0;
  for (const std::string& line : ex.TestLines)
    if (d.TestCount < MaxTestLines) d.TestLines[static_cast<size_t>(d.TestCount++)] = Cp1251(line);
  d.TestNo = 1;
  ParseFirstTestLine(d);
  WriteTextFile(d.TaskFileName, TaskFileLines(ex));
  if (SplitTaskFile(d, d.TaskFileName)) d.ShowError(EngineMessages::CannotSplitTaskFile());
}

namespace {

void PrepareActivation(SchemeData& d, const std::string& currentDir) {
  d.Section = 2;
  SetWorkingFiles(d, currentDir);
  d.BackColor = MainBackColor;
  d.InProcedure = false;
  ResetScheme(d);
}

// Reads the main scheme cut from the task file and takes over its procedures.
void LoadInstalledScheme(SchemeData& d) {
  ReadScheme(d.SchemeFileName, d.Blocks, d.LastBlRow, d.LastBlCol, d.Errors);
  d.ProcCount = d.HelpProcCount;
  for (size_t k = 0; k < static_cast<size_t>(d.ProcCount); ++k) {
    d.ProcTable[k] = d.HelpProcs[k];
    AnalProcHeader(d, d.ProcTable[k].Header);
    d.ProcTable[k].Name = d.ProcName;
  }
  d.TestNo = 1;
}

}  // namespace

void ActivateExample(SchemeData& d, const WorkedExample& ex, const std::string& currentDir) {
  PrepareActivation(d, currentDir);
  InstallExample(d, ex);
  LoadInstalledScheme(d);
}

void ActivateTaskFile(SchemeData& d, const std::string& testLine, const std::string& taskPath,
                      const std::string& currentDir) {
  PrepareActivation(d, currentDir);
  d.ProblemText.clear();
  d.TestCount = testLine.empty() ? 0 : 1;
  d.TestLines[0] = testLine;
  d.TestNo = 1;
  if (!testLine.empty()) ParseFirstTestLine(d);
  if (SplitTaskFile(d, taskPath)) d.ShowError(EngineMessages::CannotSplitTaskFile());
  LoadInstalledScheme(d);
}

void CleanUpWorkingFiles(const SchemeData& d, bool taskFileWritten) {
  DeleteFileIfExists(d.BmpFileName);
  DeleteFileIfExists(d.SchemeFileName);
  if (taskFileWritten) DeleteFileIfExists(d.TaskFileName);
}

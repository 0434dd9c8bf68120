/*
 * Prepares the scheme data for a run and removes its working files afterwards. Both activation
 * paths first call PrepareActivation, which sets section 2, builds the working directory and the
 * three working file paths, sets the background colour and resets the scheme, so the file names
 * exist before anything is written or split. ActivateExample then writes the example's task file,
 * and ActivateTaskFile takes a given one. Each splits that file through SplitTaskFile, and
 * LoadInstalledScheme reads the scheme file the split produced. CleanUpWorkingFiles deletes the
 * bitmap and scheme files, and deletes the task file only when the caller says it wrote it.
 */
#include "app/Startup.h"

#include "model/ReadUtilsB.h"
#include "model/Text1251.h"
#include "model/TextFile.h"

namespace {
constexpr char PathSeparator = '/';
}

void SetWorkingFiles(DataBlSch& d, const std::string& currentDir) {
  d.CurDir = currentDir;
  // A trailing separator is added only when missing, so "/home/u" and "/home/u/" give the same
  // paths; an empty directory becomes "/", putting the files at the root.
  if (d.CurDir.empty() || d.CurDir.back() != PathSeparator) d.CurDir += PathSeparator;
  d.BmpFileName = d.CurDir + "$$BmpTFile.bmp";
  d.SchemeFileName = d.CurDir + "$$HelpSch.txt";
  d.TaskFileName = d.CurDir + "$$HelpEx14.txt";
}

void InstallExample(DataBlSch& d, const WorkedExample& ex) {
  d.ProblemText = Cp1251(ex.ProblemText);
  d.TestCount = 1;
  d.TestLines[0] = Cp1251(ex.TestLine);
  d.TestNo = 1;
  // The test data line is parsed here once the test-data parser exists.
  WriteTextFile(d.TaskFileName, TaskFileLines(ex));
  // SplitTaskFile returns true on failure; the error is only shown, and the caller still loads
  // whatever scheme file exists afterwards.
  if (SplitTaskFile(d, d.TaskFileName)) d.ShowError(Cp1251("Ошибка в записи схемы\rк задаче!"));
}

namespace {

void PrepareActivation(DataBlSch& d, const std::string& currentDir) {
  d.Section = 2;
  SetWorkingFiles(d, currentDir);
  d.BackColor = MainBackColor;
  d.InProcedure = false;
  ResetScheme(d);
}

// Reads the main scheme cut from the task file and takes over its procedures.
void LoadInstalledScheme(DataBlSch& d) {
  ReadScheme(d.SchemeFileName, d.Blocks, d.LastBlRow, d.LastBlCol, *d.Errors);
  d.ProcCount = d.HelpProcCount;
  // Copies the first ProcCount entries of HelpProcs into ProcTable, so ProcCount must not exceed
  // the size of either table.
  for (int k = 0; k < d.ProcCount; ++k) d.ProcTable[static_cast<size_t>(k)] = d.HelpProcs[static_cast<size_t>(k)];
  d.TestNo = 1;
}

}  // namespace

void ActivateExample(DataBlSch& d, const WorkedExample& ex, const std::string& currentDir) {
  PrepareActivation(d, currentDir);
  InstallExample(d, ex);
  LoadInstalledScheme(d);
}

void ActivateTaskFile(DataBlSch& d, const std::string& testLine, const std::string& taskPath,
                      const std::string& currentDir) {
  PrepareActivation(d, currentDir);
  d.ProblemText.clear();
  // An empty test line gives zero tests and skips parsing, yet TestLines[0] is still overwritten
  // and TestNo still set to 1.
  d.TestCount = testLine.empty() ? 0 : 1;
  d.TestLines[0] = testLine;
  d.TestNo = 1;
  if (!testLine.empty()) ParseExampleTestLine(d);
  if (SplitTaskFile(d, taskPath)) d.ShowError(Cp1251("Ошибка в записи схемы\rк задаче!"));
  LoadInstalledScheme(d);
}

void CleanUpWorkingFiles(const DataBlSch& d, bool taskFileWritten) {
  DeleteFileIfExists(d.BmpFileName);
  DeleteFileIfExists(d.SchemeFileName);
  if (taskFileWritten) DeleteFileIfExists(d.TaskFileName);
}

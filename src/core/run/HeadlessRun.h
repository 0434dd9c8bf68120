// A run without windows, as a learner would make it in a program: the start-up with a worked
// example or a task file in the working directory, " Начать ", "Исполнить алгоритм", then
// "Исполнить следующий блок" until the run ends or the step limit is reached, every window
// confirmed at once. Used by the schemerun program, the engine tests and the benchmarks.
#pragma once

#include <filesystem>
#include <string>

#include "core/examples/WorkedExample.h"
#include "core/model/SchemeData.h"
#include "core/run/RecordingView.h"

struct HeadlessRun {
  const WorkedExample* Example = nullptr;  // a built-in example, or
  std::filesystem::path TaskFile;          // a task file (the file system's own bytes) with
  std::string TestLine;                    // an optional test data line
  std::filesystem::path WorkingDir;        // where the working files go (empty: the folder is gone)
  long MaxSteps = 100000;
  bool Record = true;  // false: the view keeps no lines
};

// Runs and returns the event log (Windows-1251 lines); the working files are removed after.
std::vector<std::string> RunHeadless(const HeadlessRun& run);

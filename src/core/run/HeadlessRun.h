// A run without windows, as a learner would make it in a program: the start-up with a worked
// example or a task file in the working directory, " Начать ", "Исполнить алгоритм", then
// "Исполнить следующий блок" until the run ends or the step limit is reached, every window
// confirmed at once, and "Исполнить алгоритм" again after each test line but the last. Used
// by the schemerun program, the engine tests and the benchmarks.
#pragma once

#include <string>

#include "core/examples/WorkedExample.h"
#include "core/model/SchemeData.h"
#include "core/run/RecordingView.h"

struct HeadlessRun {
  const WorkedExample* Example = nullptr;  // a built-in or loaded example, or
  std::string TaskFile;                    // a task file (Windows-1251 path) with
  std::string TestLine;                    // an optional test data line
  std::string WorkingDir;                  // where the working files go
  long MaxSteps = 100000;
  bool Record = true;  // false: the view keeps no lines
};

// Runs and returns the event log (Windows-1251 lines); the working files are removed after.
std::vector<std::string> RunHeadless(const HeadlessRun& run);

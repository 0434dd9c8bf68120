// A run without windows, as a learner would make it in a program: the start-up with a worked
// example or a task file in the working directory, " Начать ", "Исполнить алгоритм", then
// "Исполнить следующий блок" until the run ends or the step limit is reached, every window
// confirmed at once. When a test line that is not the last has ended, "Исполнить алгоритм"
// goes on with the next. Used by the schemerun program, the engine tests and the benchmarks.
#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/model/SchemeData.h"
#include "core/model/WorkedExample.h"
#include "core/run/RecordingView.h"

struct HeadlessRun {
  const WorkedExample* Example = nullptr;  // a built-in example, or
  std::filesystem::path TaskFile;          // a task file (the file system's own bytes) with
  std::vector<std::string> TestLines;      // its test data lines, at most MaxTestLines
  std::filesystem::path WorkingDir;        // where the working files go (empty: the folder is gone)
  long MaxSteps = 100000;                  // "Исполнить следующий блок" at most this often
  // Once this flag is set (by a signal handler), the run ends after the step under way, and its
  // working files are removed as at any end; nullptr: nothing stops it but its end.
  const volatile std::sig_atomic_t* StopRequested = nullptr;
  // Given what the run leaves, before its working files are removed (may be empty).
  std::function<void(const SchemeData&)> AtEnd;
};

enum class RunEnd {
  NotInstalled,  // the scheme could not be set up in the working folder: nothing was run
  Ended,         // the run ended, or cannot move on
  OutputFailed,  // the view's log could not be written
  StepLimit,     // MaxSteps steps were taken and the run goes on
  Stopped,       // StopRequested was set
};

// A task file's test lines after the first (at most MaxTestLines in all), taken as a worked
// example's further lines; the first is the task file's own.
void AddFurtherTestLines(SchemeData& d, const std::vector<std::string>& lines);

// Runs with the events sent to `view`; the working files are removed after.
RunEnd RunHeadless(const HeadlessRun& run, RecordingView& view);
// Runs and returns the whole event log (Windows-1251 lines).
std::vector<std::string> RunHeadless(const HeadlessRun& run);

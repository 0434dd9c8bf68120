// The command line of the schemerun program, read into the options of a headless run; an
// unusable one yields the problem to print above the usage text.
//
//   schemerun [--test LINE]... [--max-steps N] [--events KINDS] TASKFILE
//   schemerun [--max-steps N] [--events KINDS] FILE.example
//   schemerun [--max-steps N] [--events KINDS] --example N
//   schemerun --check [--max-steps N] FILE.example | --example N
//   schemerun [--max-steps N] --control LEARNER.task... FILE.example
#pragma once

#include <string>
#include <vector>

#include "core/model/WorkedExample.h"
#include "core/run/EventKind.h"

struct RunnerOptions {
  const WorkedExample* Example = nullptr;
  std::string TaskFile;                // as given (UTF-8)
  std::vector<std::string> TestLines;  // as given (UTF-8), in order
  long MaxSteps = 100000;
  EventKinds Events = EventKinds::All();
  bool Check = false;  // each test line checked against its expected outputs instead of the log
  // --control: the learners' task files (as given), each checked against the worked example
  // in TaskFile.
  bool Control = false;
  std::vector<std::string> LearnerFiles;
};

// The options of `args` (the arguments after the program's name); empty `problem` when usable.
RunnerOptions ReadRunnerOptions(const std::vector<std::string>& args, std::string& problem);

// The usage text printed under a problem with the arguments, each line ended.
const char* RunnerUsage();
// The whole help of the program (its manual page is made from it).
const char* RunnerHelp();

// The process's exit codes.
enum class RunnerExit : int {
  Ended = 0,         // the run ended
  OutputFailed = 1,  // the event log could not be written
  Unusable = 2,      // unusable arguments or task file, or no working files could be written
  StepLimit = 3,     // the step limit was reached before the run ended
  CheckFailed = 4,   // --check: a test line did not give what it expects; --control: a learner's
                     // scheme failed a test line
};

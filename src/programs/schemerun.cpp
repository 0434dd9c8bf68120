// schemerun: runs a scheme headless as a learner would in a program, and prints the event log.
//
//   schemerun [--test LINE]... [--max-steps N] [--events KINDS] TASKFILE
//   schemerun [--max-steps N] [--events KINDS] FILE.example   (a worked-example file, all its test lines)
//   schemerun [--max-steps N] [--events KINDS] --example N    (N = 3..6, a built-in example)
//   schemerun --check [--max-steps N] FILE.example | --example N
//
// The task file is split in the current directory as at start-up; then " Начать ",
// "Исполнить алгоритм" and "Исполнить следующий блок" until the run ends or N steps (default
// 100000) have been taken, every window confirmed with OK at once; after a test line that is
// not the last, "Исполнить алгоритм" again. Each event goes to standard output in UTF-8 as it
// happens. With --check, each test line is run alone and one line a test line says whether it
// gave the results it expects. Exit codes: 0 ended (all passed), 1 output failed, 2 unusable
// arguments or task file, or no working files could be written (nothing is run then), 3 step
// limit reached, 4 a test line failed its check.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "core/examples/ExampleFile.h"
#include "core/files/TextFile.h"
#include "core/files/WorkingFolder.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"
#include "core/run/HeadlessRun.h"
#include "core/run/LogWriter.h"
#include "core/run/RunnerOptions.h"
#include "core/run/TestLineCheck.h"
#include "programs/CommandLine.h"

namespace {

constexpr int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// The termination signal received, 0 before one is; the run checks it between its steps.
volatile std::sig_atomic_t receivedSignal = 0;

void OnTerminationSignal(int signal) { receivedSignal = signal; }

// A termination signal ends the run after the step under way instead of the process at once,
// so that the working files are removed before the signal takes its default action.
void DeferTerminationSignals() {
  for (int signal : HandledSignals) {
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

// Ends the process as the signal received would have, the working files already removed.
[[noreturn]] void TakeDefaultAction(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(128 + signal);
}

int Usage(const std::string& problem) {
  std::cerr << "schemerun: " << problem << "\n" << RunnerUsage();
  return reUnusable;
}

// One report line a test line; exit code 4 when one failed.
int CheckExample(const WorkedExample& ex, long maxSteps) {
  bool failed = false;
  for (size_t k = 0; k < ex.TestLines.size(); ++k) {
    const TestLineCheck check = CheckTestLine(ex, k, CurrentFolder(), maxSteps);
    if (receivedSignal != 0) TakeDefaultAction(receivedSignal);  // the line's files are removed
    failed = failed || !check.Passed();
    std::cout << Utf8(CheckReport(k + 1, check)) << std::endl;
  }
  if (!std::cout) {
    std::cerr << "schemerun: cannot write the report\n";
    return reOutputFailed;
  }
  return failed ? reCheckFailed : reEnded;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (auto answered = AnswerStandardOptions(argc, argv, RunnerHelp())) return *answered;
  std::string problem;
  const RunnerOptions options = ReadRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), problem);
  if (!problem.empty()) return Usage(problem);
  if (!options.TaskFile.empty()) {
    // Regular files only: a directory, a device or a pipe is refused before anything is read.
    RecordingReporter unused;
    if (!TextFileReader(options.TaskFile, unused).IsOpen()) return Usage("cannot read " + options.TaskFile);
  }

  HeadlessRun run;
  run.Example = options.Example;
  WorkedExample fromFile{};
  if (options.TaskFile.ends_with(ExampleFileExtension)) {
    if (!options.TestLines.empty()) return Usage("--test goes with a task file; an example has its own test data");
    // A worked-example file is the course's: its texts are the course program's.
    SetServedProgram(Program::Course);
    std::string error;
    if (LoadExampleFile(options.TaskFile, fromFile, error)) {
      for (char& c : error) c = c == '\r' ? '\n' : c;
      std::cerr << Utf8(error) << "\n";
      return reUnusable;
    }
    run.Example = &fromFile;
  }
  // A closed pipe is a write error like any other, reported and not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  DeferTerminationSignals();
  if (options.Check) return CheckExample(*run.Example, options.MaxSteps);
  run.TaskFile = options.TaskFile;  // the file system's own bytes
  for (const std::string& line : options.TestLines) run.TestLines.push_back(Cp1251(line));
  run.WorkingDir = CurrentFolder();
  run.MaxSteps = options.MaxSteps;
  run.StopRequested = &receivedSignal;

  LogWriter log(stdout);
  RecordingView view(log, options.Events);
  const RunEnd end = RunHeadless(run, view);
  if (receivedSignal != 0) TakeDefaultAction(receivedSignal);
  if (log.Flush()) {
    std::cerr << "schemerun: cannot write the event log: " << log.ErrorText() << "\n";
    return reOutputFailed;
  }
  if (end == RunEnd::NotInstalled) {
    std::string why = view.FirstError();
    for (char& c : why) c = c == '\r' ? ' ' : c;
    std::cerr << "schemerun: the scheme cannot be set up in the working folder: " << Utf8(why) << "\n";
    return reUnusable;
  }
  if (end == RunEnd::StepLimit) {
    std::cerr << "schemerun: stopped after " << options.MaxSteps << " steps (--max-steps); the run had not ended\n";
    return reStepLimit;
  }
  return reEnded;
}

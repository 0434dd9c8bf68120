// schemerun: runs a scheme headless as a learner would in a program, and prints the event log.
//
//   schemerun [--test LINE]... [--max-steps N] [--events KINDS] TASKFILE
//   schemerun [--max-steps N] [--events KINDS] FILE.example   (a worked-example file, all its test lines)
//   schemerun [--max-steps N] [--events KINDS] --example N    (N = 3..6, a built-in example)
//   schemerun --check [--max-steps N] FILE.example | --example N
//   schemerun [--max-steps N] --control LEARNER.task... FILE.example
//
// The task file is split in the current directory as at start-up; then " Начать ",
// "Исполнить алгоритм" and "Исполнить следующий блок" until the run ends or N steps (default
// 100000) have been taken, every window confirmed with OK at once; after a test line that is
// not the last, "Исполнить алгоритм" again. Each event goes to standard output in UTF-8 as it
// happens. With --check, each test line is run alone and one line a test line says whether it
// gave the results it expects; with --control, the report of "Контрольный тест" for each
// learner's task file. Exit codes: 0 ended (all passed), 1 output failed, 2 unusable
// arguments or task file, or no working files could be written (nothing is run then), 3 step
// limit reached, 4 a test line failed its check or a learner's scheme a test line.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/edit/DesignTexts.h"
#include "core/edit/LearnerScheme.h"
#include "core/examples/ExampleFile.h"
#include "core/files/TextFile.h"
#include "core/files/WorkingFolder.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"
#include "core/run/ControlCheck.h"
#include "core/run/ControlTestReport.h"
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

RunnerExit Usage(const std::string& problem) {
  std::cerr << "schemerun: " << problem << "\n" << RunnerUsage();
  return RunnerExit::Unusable;
}

// One report line a test line; exit code 4 when one failed.
RunnerExit CheckExample(const WorkedExample& ex, long maxSteps) {
  bool failed = false;
  for (size_t k = 0; k < ex.TestLines.size(); ++k) {
    const TestLineCheck check = CheckTestLine(ex, k, CurrentFolder(), maxSteps);
    if (receivedSignal != 0) TakeDefaultAction(receivedSignal);  // the line's files are removed
    failed = failed || !check.Passed();
    std::cout << Utf8(CheckReport(k + 1, check)) << std::endl;
  }
  if (!std::cout) {
    std::cerr << "schemerun: cannot write the report\n";
    return RunnerExit::OutputFailed;
  }
  return failed ? RunnerExit::CheckFailed : RunnerExit::Ended;
}

void PrintLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::cout << PrintedText(line) << "\n";
}

// A folder of its own under the system's temporary folder, removed with what it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "schemerun-XXXXXX").string();
    if (!ec && mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One learner's file under the control test: its report printed; the exit code it calls for.
// The learner's schemes are run as the file has them.
RunnerExit CheckLearner(const std::string& file, ControlTest test) {
  PrintLines({ControlTestFileHeading(ShownPath(file))});
  LearnerScheme scheme;
  if (std::string why = ReadLearnerScheme(file, scheme, &test.Learner); !why.empty()) {
    PrintLines({DesignTexts::CannotOpen(ShownPath(file), why)});
    return RunnerExit::Unusable;
  }
  const std::vector<ControlTestResult> results = RunControlTest(test);
  PrintLines(ControlTestReport(results));
  const bool passed =
      std::all_of(results.begin(), results.end(), [](const ControlTestResult& r) { return r.Passed(); });
  return passed ? RunnerExit::Ended : RunnerExit::CheckFailed;
}

// --control: each learner's file against the worked example, one report after another, in a
// working folder of its own; a termination signal ends it between two files.
RunnerExit RunControl(const WorkedExample& example, const RunnerOptions& options) {
  ScratchFolder scratch;
  ControlTest test;
  if (scratch.Path().empty() || PrepareControlTest(example, scratch.Path(), test)) {
    std::cerr << "schemerun: cannot write the working files in the temporary folder\n";
    return RunnerExit::Unusable;
  }
  test.MaxSteps = options.MaxSteps;
  RunnerExit code = RunnerExit::Ended;
  for (size_t k = 0; k < options.LearnerFiles.size() && receivedSignal == 0; ++k) {
    if (k > 0) std::cout << "\n";
    const RunnerExit verdict = CheckLearner(options.LearnerFiles[k], test);
    if (code != RunnerExit::Unusable && verdict != RunnerExit::Ended) code = verdict;
  }
  if (!(std::cout << std::flush)) {
    std::cerr << "schemerun: cannot write the report\n";
    return RunnerExit::OutputFailed;
  }
  return code;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (auto answered = AnswerStandardOptions(argc, argv, RunnerHelp())) return *answered;
  std::string problem;
  const RunnerOptions options = ReadRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), problem);
  if (!problem.empty()) return ToUnderlying(Usage(problem));
  if (!options.TaskFile.empty()) {
    // Regular files only: a directory, a device or a pipe is refused before anything is read.
    RecordingReporter unused;
    if (!TextFileReader(options.TaskFile, unused).IsOpen())
      return ToUnderlying(Usage("cannot read " + options.TaskFile));
  }

  HeadlessRun run;
  run.Example = options.Example;
  WorkedExample fromFile{};
  if (options.TaskFile.ends_with(ExampleFileExtension)) {
    if (!options.TestLines.empty())
      return ToUnderlying(Usage("--test goes with a task file; an example has its own test data"));
    // A worked-example file is the course's: its texts are the course program's.
    SetServedProgram(Program::Course);
    std::string error;
    if (LoadExampleFile(options.TaskFile, fromFile, error)) {
      std::cerr << PrintedText(error) << "\n";
      return ToUnderlying(RunnerExit::Unusable);
    }
    run.Example = &fromFile;
  }
  // A closed pipe is a write error like any other, reported and not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  DeferTerminationSignals();
  if (options.Check) return ToUnderlying(CheckExample(*run.Example, options.MaxSteps));
  if (options.Control) {
    const RunnerExit code = RunControl(*run.Example, options);  // its working folder removed
    if (receivedSignal != 0) TakeDefaultAction(receivedSignal);
    return ToUnderlying(code);
  }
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
    return ToUnderlying(RunnerExit::OutputFailed);
  }
  if (end == RunEnd::NotInstalled) {
    std::cerr << "schemerun: the scheme cannot be set up in the working folder:\n"
              << PrintedText(view.FirstError()) << "\n";
    return ToUnderlying(RunnerExit::Unusable);
  }
  if (end == RunEnd::StepLimit) {
    std::cerr << "schemerun: stopped after " << options.MaxSteps << " steps (--max-steps); the run had not ended\n";
    return ToUnderlying(RunnerExit::StepLimit);
  }
  return ToUnderlying(RunnerExit::Ended);
}

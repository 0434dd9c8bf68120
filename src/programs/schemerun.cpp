// schemerun: runs a scheme headless as a learner would in a program, and prints the event log.
//
//   schemerun [--test LINE]... [--max-steps N] [--events KINDS] TASKFILE
//   schemerun [--max-steps N] [--events KINDS] FILE.example   (a worked-example file, all its test lines)
//   schemerun [--max-steps N] [--events KINDS] --example N    (N = 3..6, a built-in example)
//   schemerun [--max-steps N] --control LEARNER.task... FILE.example
//
// The task file is split in the current directory as at start-up; then " Начать ",
// "Исполнить алгоритм" and "Исполнить следующий блок" until the run ends or N steps (default
// 100000) have been taken, every window confirmed with OK at once; after a test line that is
// not the last, "Исполнить алгоритм" again. Each event goes to standard output in UTF-8 as it
// happens. With --control, the report of "Контрольный тест" for each learner's task file.
// Exit codes: 0 ended, 1 output failed, 2 unusable arguments or task file, 3 step limit
// reached, 4 a learner's scheme failed a test line of the control test.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/edit/DesignTexts.h"
#include "core/edit/LearnerScheme.h"
#include "core/examples/ExampleFile.h"
#include "core/files/TextFile.h"
#include "core/files/WorkingFolder.h"
#include "core/model/Text1251.h"
#include "core/run/ControlTest.h"
#include "core/run/ControlTestReport.h"
#include "core/run/HeadlessRun.h"
#include "core/run/LogWriter.h"
#include "core/run/RunnerOptions.h"
#include "programs/CommandLine.h"

namespace {

int Usage(const std::string& problem) {
  std::cerr << "schemerun: " << problem << "\n" << RunnerUsage();
  return reUnusable;
}

// A worked-example file loaded, or its fault printed.
bool LoadExample(const std::string& file, WorkedExample& example) {
  std::string error;
  if (!LoadExampleFile(file, example, error)) return false;
  for (char& c : error) c = c == '\r' ? '\n' : c;
  std::cerr << Utf8(error) << "\n";
  return true;
}

// Windows-1251 lines printed in UTF-8; a carriage return inside a line starts a new one.
void PrintLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    std::string text = Utf8(line);
    std::replace(text.begin(), text.end(), '\r', '\n');
    std::fputs((text + "\n").c_str(), stdout);
  }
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
int CheckLearner(const std::string& file, ControlTest test, const std::filesystem::path& scratch) {
  PrintLines({ControlTestFileHeading(ShownPath(file))});
  LearnerScheme scheme;
  const std::filesystem::path readFolder = scratch / "read";
  std::error_code ec;
  std::filesystem::create_directory(readFolder, ec);
  if (std::string why = ReadLearnerScheme(file, readFolder, scheme); !why.empty()) {
    PrintLines({DesignTexts::CannotOpen(ShownPath(file), why)});
    return reUnusable;
  }
  test.LearnerTaskFile = file;
  const std::vector<ControlTestResult> results = RunControlTest(test);
  PrintLines(ControlTestReport(results));
  const bool passed =
      std::all_of(results.begin(), results.end(), [](const ControlTestResult& r) { return r.Passed(); });
  return passed ? reEnded : reTestFailed;
}

// --control: each learner's file against the worked example, one report after another.
int RunControl(const RunnerOptions& options) {
  WorkedExample example{};
  if (LoadExample(options.TaskFile, example)) return reUnusable;
  ScratchFolder scratch;
  ControlTest test;
  test.CorrectTaskFile = scratch.Path() / "correct.task";
  if (scratch.Path().empty() || WriteTextFile(test.CorrectTaskFile, TaskFileLines(example))) {
    std::cerr << "schemerun: cannot write the working files in the temporary folder\n";
    return reOutputFailed;
  }
  for (const std::string& line : example.TestLines) test.TestLines.push_back(Cp1251(line));
  test.WorkingDir = scratch.Path();
  test.TableDir = example.TableDir;
  test.MaxSteps = options.MaxSteps;
  int code = reEnded;
  for (size_t k = 0; k < options.LearnerFiles.size(); ++k) {
    if (k > 0) std::fputs("\n", stdout);
    const int verdict = CheckLearner(options.LearnerFiles[k], test, scratch.Path());
    if (code != reUnusable && verdict != reEnded) code = verdict;
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << "schemerun: cannot write the report: " << std::strerror(errno) << "\n";
    return reOutputFailed;
  }
  return code;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (auto answered = AnswerStandardOptions(argc, argv, RunnerHelp())) return *answered;
  std::string problem;
  const RunnerOptions options = ReadRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), problem);
  if (!problem.empty()) return Usage(problem);
  // A closed pipe is a write error like any other, reported and not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  if (options.Control) return RunControl(options);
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
    if (LoadExample(options.TaskFile, fromFile)) return reUnusable;
    run.Example = &fromFile;
  }
  run.TaskFile = options.TaskFile;  // the file system's own bytes
  for (const std::string& line : options.TestLines) run.TestLines.push_back(Cp1251(line));
  run.WorkingDir = CurrentFolder();
  run.MaxSteps = options.MaxSteps;

  LogWriter log(stdout);
  RecordingView view(log, options.Events);
  const RunEnd end = RunHeadless(run, view);
  if (log.Flush()) {
    std::cerr << "schemerun: cannot write the event log: " << log.ErrorText() << "\n";
    return reOutputFailed;
  }
  if (end == RunEnd::StepLimit) {
    std::cerr << "schemerun: stopped after " << options.MaxSteps << " steps (--max-steps); the run had not ended\n";
    return reStepLimit;
  }
  return reEnded;
}

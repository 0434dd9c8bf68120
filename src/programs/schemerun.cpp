// schemerun: runs a scheme headless as a learner would in a program, and prints the event log.
//
//   schemerun [--test LINE] [--max-steps N] TASKFILE
//   schemerun [--max-steps N] --example N        (N = 3..6, a built-in example)
//
// The task file is split in the current directory as at start-up; then " Начать ",
// "Исполнить алгоритм" and "Исполнить следующий блок" until the run ends or N steps (default
// 100000) have been taken, every window confirmed with OK at once. The log goes to standard
// output in UTF-8; exit code 0, or 2 for unusable arguments or an unreadable task file.
#include <cstdlib>
#include <iostream>
#include <string>

#include "core/examples/Examples.h"
#include "core/files/TextFile.h"
#include "core/files/WorkingFolder.h"
#include "core/model/Text1251.h"
#include "core/run/HeadlessRun.h"

namespace {

int Usage(const std::string& problem) {
  std::cerr << "schemerun: " << problem << "\n"
            << "usage: schemerun [--test LINE] [--max-steps N] TASKFILE\n"
            << "       schemerun [--max-steps N] --example N   (N = 3..6)\n";
  return 2;
}

bool ParseCount(const char* text, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end && *end == '\0' && value >= 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string testLine, taskFile;
  long maxSteps = 100000, example = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--test" && hasValue) {
      testLine = argv[++i];
    } else if (arg == "--max-steps" && hasValue) {
      if (!ParseCount(argv[++i], maxSteps)) return Usage("--max-steps needs a number");
    } else if (arg == "--example" && hasValue) {
      if (!ParseCount(argv[++i], example) || !FindExample(static_cast<int>(example)))
        return Usage("--example needs a number from 3 to 6");
    } else if (!arg.empty() && arg[0] != '-' && taskFile.empty()) {
      taskFile = arg;
    } else {
      return Usage("unusable argument " + arg);
    }
  }
  if ((example != 0) == !taskFile.empty()) return Usage("give either a task file or --example");
  if (!taskFile.empty()) {
    RecordingReporter unused;
    if (!TextFileReader(taskFile, unused).IsOpen()) return Usage("cannot read " + taskFile);
  }

  HeadlessRun run;
  run.Example = example != 0 ? FindExample(static_cast<int>(example)) : nullptr;
  run.TaskFile = taskFile;
  run.TestLine = Cp1251(testLine);
  run.WorkingDir = CurrentFolder();
  run.MaxSteps = maxSteps;
  for (const std::string& line : RunHeadless(run)) std::cout << Utf8(line) << '\n';
  return 0;
}

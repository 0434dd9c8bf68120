// schemerun: runs a scheme headless as a learner would in a program, and prints the event log.
//
//   schemerun [--test LINE] [--max-steps N] TASKFILE
//   schemerun [--max-steps N] FILE.example        (a worked-example file, all its test lines)
//   schemerun [--max-steps N] --example N        (N = 3..6, a built-in example)
//
// The task file is split in the current directory as at start-up; then " Начать ",
// "Исполнить алгоритм" and "Исполнить следующий блок" until the run ends or N steps (default
// 100000) have been taken, every window confirmed with OK at once. The log goes to standard
// output in UTF-8; exit code 0, or 2 for unusable arguments or an unreadable task file.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/examples/ExampleFile.h"
#include "core/examples/Examples.h"
#include "core/model/Text1251.h"
#include "core/run/HeadlessRun.h"
#include "programs/CommandLine.h"

namespace {

const char* const Help =
    "Usage: schemerun [--test LINE] [--max-steps N] TASKFILE\n"
    "  or:  schemerun [--max-steps N] FILE.example\n"
    "  or:  schemerun [--max-steps N] --example N\n"
    "Runs an algorithm flowchart without windows, as a learner would in a program: \" Начать \",\n"
    "\"Исполнить алгоритм\", then \"Исполнить следующий блок\" until the run ends, every window\n"
    "confirmed with OK at once, and prints the event log in UTF-8, one event per line.\n"
    "\n"
    "Options:\n"
    "  --test LINE    the test data line of the run, as in a worked example\n"
    "  --max-steps N  stop after N steps (default 100000)\n"
    "  --example N    run the built-in worked example N (3 to 6) instead of a task file\n"
    "\n"
    "A worked-example file (FILE.example, as in the course) is run through all its test lines.\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "The task file is split into working files in the current directory, as the programs\n"
    "do at start-up, and they are deleted at the end.\n"
    "\n"
    "Exit status:\n"
    "  0  the run ended\n"
    "  2  unusable arguments or an unreadable task file\n";

int Usage(const std::string& problem) {
  std::cerr << "schemerun: " << problem << "\n"
            << "usage: schemerun [--test LINE] [--max-steps N] TASKFILE\n"
            << "       schemerun [--max-steps N] FILE.example\n"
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
  if (auto answered = AnswerStandardOptions(argc, argv, Help)) return *answered;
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
    std::FILE* f = std::fopen(taskFile.c_str(), "rb");
    if (!f) return Usage("cannot read " + taskFile);
    std::fclose(f);
  }

  WorkedExample fromFile{};
  const bool exampleFile = taskFile.ends_with(ExampleFileExtension);
  std::string error;
  if (exampleFile && LoadExampleFile(taskFile, fromFile, error)) {
    for (char& c : error) c = c == '\r' ? '\n' : c;
    std::cerr << Utf8(error) << "\n";
    return 2;
  }

  HeadlessRun run;
  run.Example = example != 0 ? FindExample(static_cast<int>(example)) : exampleFile ? &fromFile : nullptr;
  run.TaskFile = Cp1251(taskFile);
  run.TestLine = Cp1251(testLine);
  run.WorkingDir = Cp1251(std::filesystem::current_path().string());
  run.MaxSteps = maxSteps;
  for (const std::string& line : RunHeadless(run)) std::cout << Utf8(line) << '\n';
  return 0;
}

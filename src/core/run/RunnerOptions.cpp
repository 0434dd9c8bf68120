/*
 * Turns the command line into RunnerOptions and a problem text, empty when the options are usable.
 * Arguments are read in one pass that stops at the first problem; options that take a value go
 * through OptionReader, which refuses repeats. Then the files are checked against the mode: the
 * control test, --check, or a plain run.
 */
#include "core/run/RunnerOptions.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <utility>

#include "core/examples/ExampleFile.h"
#include "core/examples/Examples.h"
#include "core/model/SchemeData.h"

namespace {

// A whole number of 0 or more that fits a long; a larger one is refused, not clamped.
bool ReadCount(const std::string& text, long& value) {
  // The first character must be a digit, which refuses the "-1", "+3" and " 3" that strtol would
  // read.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  char* end = nullptr;
  // Cleared so that an ERANGE left from an earlier call is not taken for this one.
  errno = 0;
  // strtol in base 10 leaves end at the first character it did not read.
  value = std::strtol(text.c_str(), &end, 10);
  // The whole text must be read: "12x" is refused; an overlarge number gives ERANGE.
  return *end == '\0' && errno != ERANGE;
}

// Reads the option `name` with its value; sets `problem` when it is unusable.
class OptionReader {
 public:
  // Writes into the options and problem of ReadRunnerOptions; an option seen a second time is a
  // problem.
  OptionReader(RunnerOptions& options, std::string& problem) : o_(options), problem_(problem) {}

  bool EventsGiven() const { return eventsGiven_; }

  // Each name IsOption accepts has a branch here; --test may repeat, the others are read once.
  void Read(const std::string& name, const std::string& value) {
    if (name == "--test") {
      Test(value);
    } else if (name == "--max-steps") {
      if (Once(maxStepsGiven_, name) && !ReadCount(value, o_.MaxSteps))
        problem_ = "--max-steps needs a whole number from 0 to " + std::to_string(std::numeric_limits<long>::max());
    } else if (name == "--example") {
      long n = 0;
      // The example is looked up only when the number reads; a number FindExample gives no example
      // for is refused like text.
      if (Once(exampleGiven_, name) && !(ReadCount(value, n) && (o_.Example = FindExample(static_cast<int>(n)))))
        problem_ = "--example needs a number from 3 to 6";
    } else if (name == "--events") {
      // ParseEventKinds reports a refusal by returning true, and the problem follows it.
      if (Once(eventsGiven_, name) && ParseEventKinds(value, o_.Events))
        problem_ = "--events needs kinds from message,exec,trace,guidance,problem,input,vars,table,params";
    }
  }

 private:
  // An empty line is refused, and at most MaxTestLines lines are kept; each further one is a
  // problem.
  void Test(const std::string& line) {
    if (line.empty())
      problem_ = "--test needs a test data line";
    else if (o_.TestLines.size() == MaxTestLines)
      problem_ = "--test given more than " + std::to_string(MaxTestLines) + " times";
    else
      o_.TestLines.push_back(line);
  }

  // Marks the option given and says whether reading may go on: false for a repeat, or when a
  // problem is already set.
  bool Once(bool& given, const std::string& name) {
    if (given) problem_ = name + " given twice";
    given = true;
    return problem_.empty();
  }

  RunnerOptions& o_;
  std::string& problem_;
  bool maxStepsGiven_ = false, exampleGiven_ = false, eventsGiven_ = false;
};

// What --check needs: a worked example and the event log left out.
std::string CheckProblem(const RunnerOptions& o, bool eventsGiven) {
  if (!o.Check) return "";
  // A task file is accepted only when its name ends in the example extension.
  if (!o.Example && !o.TaskFile.ends_with(ExampleFileExtension))
    return "--check needs a worked example: FILE.example or --example N";
  // A worked example brings its own test lines, so --test is refused with --check.
  if (!o.TestLines.empty()) return "--test goes with a task file; an example has its own test data";
  if (eventsGiven) return "--events does not go with --check, which prints no event log";
  return "";
}

// The options that take the next argument as their value.
bool IsOption(const std::string& arg) {
  return arg == "--test" || arg == "--max-steps" || arg == "--example" || arg == "--events";
}

// --control LEARNER.task... FILE.example: the files named, the worked example last.
void ReadControlFiles(std::vector<std::string> files, bool eventsGiven, RunnerOptions& o, std::string& problem) {
  // At least one learner's file before the example, so two names or more, the last ending in the
  // example extension.
  if (files.size() < 2 || !files.back().ends_with(ExampleFileExtension)) {
    problem = "--control needs one or more learners' task files and then a worked-example file (FILE.example)";
  } else if (o.Example || o.Check || !o.TestLines.empty() || eventsGiven) {
    problem = "--control goes with --max-steps only";
  } else {
    // The example goes in TaskFile; the names before it, in their order, are the learners'.
    o.TaskFile = files.back();
    files.pop_back();
    o.LearnerFiles = std::move(files);
  }
}

}  // namespace

// The options are returned filled as far as reading got, also when problem is set.
RunnerOptions ReadRunnerOptions(const std::vector<std::string>& args, std::string& problem) {
  RunnerOptions o;
  OptionReader reader(o, problem);
  // Cleared first, since the loop and every later check treat an empty problem as usable.
  problem.clear();
  std::vector<std::string> files;
  // Stops at the first problem, so only one is reported.
  for (size_t i = 0; i < args.size() && problem.empty(); ++i) {
    const std::string& arg = args[i];
    // --check and --control take no value; an option of IsOption takes the next argument, and when
    // it is last it falls through to "unusable argument"; any other argument not starting with '-'
    // is a file, while an empty one is unusable.
    if (arg == "--check" && o.Check)
      problem = "--check given twice";
    else if (arg == "--check")
      o.Check = true;
    else if (arg == "--control")
      problem = std::exchange(o.Control, true) ? "--control given twice" : "";
    else if (IsOption(arg) && i + 1 < args.size())
      reader.Read(arg, args[++i]);
    else if (!arg.empty() && arg[0] != '-')
      files.push_back(arg);
    else
      problem = "unusable argument " + arg;
  }
  if (!problem.empty()) return o;
  // The control test takes many files and checks its own mix of options.
  if (o.Control) {
    ReadControlFiles(std::move(files), reader.EventsGiven(), o, problem);
    return o;
  }
  // Outside the control test one file at most; the second is named.
  if (files.size() > 1) {
    problem = "unusable argument " + files[1];
    return o;
  }
  if (!files.empty()) o.TaskFile = files.front();
  // Exactly one of a task file and --example: both or neither is a problem.
  if ((o.Example != nullptr) == !o.TaskFile.empty())
    problem = "give either a task file or --example";
  else if (o.Example && !o.TestLines.empty())
    problem = "--test goes with a task file; an example has its own test data";
  else
    problem = CheckProblem(o, reader.EventsGiven());
  return o;
}

// The short usage: each form of the command, the options and the exit codes, in one string.
const char* RunnerUsage() {
  return "usage: schemerun [--test LINE]... [--max-steps N] [--events KINDS] TASKFILE\n"
         "       schemerun [--max-steps N] [--events KINDS] FILE.example\n"
         "       schemerun [--max-steps N] [--events KINDS] --example N   (N = 3..6)\n"
         "       schemerun --check [--max-steps N] FILE.example | --example N\n"
         "       schemerun [--max-steps N] --control LEARNER.task... FILE.example\n"
         "  --test LINE     a test data line; up to 3, run one after another\n"
         "  --max-steps N   stop after N steps (default 100000)\n"
         "  --events KINDS  print only these kinds, comma-separated: "
         "message,exec,trace,guidance,problem,input,vars,table,params\n"
         "  --check         check each test line's results instead of printing the log\n"
         "  --control       the control test of learners' task files against a worked example\n"
         "exit code: 0 ended (--check, --control: all passed), 1 output failed, 2 unusable arguments,\n"
         "           task file or working folder, 3 step limit reached, 4 --check, --control: a test\n"
         "           line failed\n";
}

// The long help: the same forms, then what a run, --check and --control do, the options, event
// kinds and exit statuses.
const char* RunnerHelp() {
  return "Usage: schemerun [--test LINE]... [--max-steps N] [--events KINDS] TASKFILE\n"
         "  or:  schemerun [--max-steps N] [--events KINDS] FILE.example\n"
         "  or:  schemerun [--max-steps N] [--events KINDS] --example N\n"
         "  or:  schemerun --check [--max-steps N] FILE.example\n"
         "  or:  schemerun --check [--max-steps N] --example N\n"
         "  or:  schemerun [--max-steps N] --control LEARNER.task... FILE.example\n"
         "Runs an algorithm flowchart without windows, as a learner would in a program:\n"
         "\" Начать \", \"Исполнить алгоритм\", then \"Исполнить следующий блок\" until the run\n"
         "ends, every window confirmed with OK at once, and \"Исполнить алгоритм\" again after\n"
         "each test line but the last. Each event is printed as it happens, in UTF-8, one per\n"
         "line, its fields separated by a TAB. The task file is split into working files in\n"
         "the current directory, as the programs do at start-up; they are deleted at the end.\n"
         "A worked-example file (FILE.example, as in the course) is run through all its test\n"
         "lines.\n"
         "\n"
         "The texts are those of the program run: a task file and --example as in the four\n"
         "demonstration programs, a worked-example file as in the course. Reals are written\n"
         "with a \".\" whatever the locale, so that two logs made anywhere compare.\n"
         "\n"
         "With --check, each test line of a worked example is run alone to its end, and the\n"
         "values the scheme then holds are compared with those the line names after \"->\":\n"
         "an integer exactly, a real to the digits it is written with (1.875 to thousandths,\n"
         "20 to the units). One line is printed for each test line: \"test 1: passed\", or\n"
         "\"test 2: failed: \" followed by what was expected and what came (\"S expected 25,\n"
         "came 24\"), an error message shown, or a run that did not end within the step limit.\n"
         "\n"
         "With --control, each learner's task file (a main scheme and its procedures, as the\n"
         "menu \" Схема \" of schemes saves it) gets the control test of the worked example, as\n"
         "\"Контрольный тест\" gives it in the window: the scheme is run on every test line of\n"
         "the example next to the example's own scheme, and the report says for each line\n"
         "whether it passed, the results expected and obtained, and the block where the\n"
         "learner's scheme first parts from the correct one. One report a file, each under\n"
         "the line \"Файл LEARNER.task:\", in UTF-8; the working files go to a folder of its\n"
         "own under the system's temporary folder. --max-steps limits each run.\n"
         "\n"
         "Options:\n"
         "  --test LINE     a test data line of the task file; up to 3, run one after another\n"
         "  --max-steps N   stop after N steps (default 100000)\n"
         "  --events KINDS  print only the events of these kinds, comma-separated\n"
         "  --example N     run the built-in worked example N (3 to 6)\n"
         "  --check         check the results of each test line instead of printing the log;\n"
         "                  --max-steps then limits the run of each line\n"
         "  --control       check the learners' task files against the worked example given last\n"
         "  --help          show this help and exit\n"
         "  --version       show the version and exit\n"
         "\n"
         "Event kinds:\n"
         "  message   an error message\n"
         "  exec      a block about to be executed: its row and column\n"
         "  trace     a line of the trace beside a row\n"
         "  guidance  the commentary under the scheme\n"
         "  problem   the problem field\n"
         "  input     the value-entry form, with the value entered\n"
         "  vars      the variables view\n"
         "  table     a table view\n"
         "  params    a procedure's parameter table\n"
         "\n"
         "Exit status:\n"
         "  0  the run ended; with --check, every test line passed; with --control, every\n"
         "     learner's scheme passed every test line\n"
         "  1  the event log (with --check or --control, the report) could not be written (a\n"
         "     full disk, a closed pipe)\n"
         "  2  unusable arguments, task file or worked-example file, or a working folder where\n"
         "     the working files cannot be written (gone, read-only, or in use by another run):\n"
         "     nothing is run then; with --control, also a learner's file that cannot be read\n"
         "     as a scheme (its report says why; the other files are checked)\n"
         "  3  the step limit was reached before the run ended\n"
         "  4  --check: a test line did not give what it expects; --control: a learner's scheme\n"
         "     failed a test line (a run that reaches the step limit fails its line)\n";
}

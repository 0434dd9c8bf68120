#include "core/run/RunnerOptions.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "core/examples/Examples.h"
#include "core/model/SchemeData.h"

namespace {

// A whole number of 0 or more that fits a long; a larger one is refused, not clamped.
bool ReadCount(const std::string& text, long& value) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text.c_str(), &end, 10);
  return *end == '\0' && errno != ERANGE;
}

// Reads the option `name` with its value; sets `problem` when it is unusable.
class OptionReader {
 public:
  OptionReader(RunnerOptions& options, std::string& problem) : o_(options), problem_(problem) {}

  void Read(const std::string& name, const std::string& value) {
    if (name == "--test") {
      Test(value);
    } else if (name == "--max-steps") {
      if (Once(maxStepsGiven_, name) && !ReadCount(value, o_.MaxSteps))
        problem_ = "--max-steps needs a whole number from 0 to " + std::to_string(std::numeric_limits<long>::max());
    } else if (name == "--example") {
      long n = 0;
      if (Once(exampleGiven_, name) && !(ReadCount(value, n) && (o_.Example = FindExample(static_cast<int>(n)))))
        problem_ = "--example needs a number from 3 to 6";
    } else if (name == "--events") {
      if (Once(eventsGiven_, name) && ParseEventKinds(value, o_.Events))
        problem_ = "--events needs kinds from message,exec,trace,guidance,problem,input,vars,table,params";
    }
  }

 private:
  void Test(const std::string& line) {
    if (line.empty())
      problem_ = "--test needs a test data line";
    else if (o_.TestLines.size() == MaxTestLines)
      problem_ = "--test given more than " + std::to_string(MaxTestLines) + " times";
    else
      o_.TestLines.push_back(line);
  }

  bool Once(bool& given, const std::string& name) {
    if (given) problem_ = name + " given twice";
    given = true;
    return problem_.empty();
  }

  RunnerOptions& o_;
  std::string& problem_;
  bool maxStepsGiven_ = false, exampleGiven_ = false, eventsGiven_ = false;
};

bool IsOption(const std::string& arg) {
  return arg == "--test" || arg == "--max-steps" || arg == "--example" || arg == "--events";
}

}  // namespace

RunnerOptions ReadRunnerOptions(const std::vector<std::string>& args, std::string& problem) {
  RunnerOptions o;
  OptionReader reader(o, problem);
  problem.clear();
  for (size_t i = 0; i < args.size() && problem.empty(); ++i) {
    const std::string& arg = args[i];
    if (IsOption(arg) && i + 1 < args.size())
      reader.Read(arg, args[++i]);
    else if (!arg.empty() && arg[0] != '-' && o.TaskFile.empty())
      o.TaskFile = arg;
    else
      problem = "unusable argument " + arg;
  }
  if (!problem.empty()) return o;
  if ((o.Example != nullptr) == !o.TaskFile.empty())
    problem = "give either a task file or --example";
  else if (o.Example && !o.TestLines.empty())
    problem = "--test goes with a task file; an example has its own test data";
  return o;
}

const char* RunnerUsage() {
  return "usage: schemerun [--test LINE]... [--max-steps N] [--events KINDS] TASKFILE\n"
         "       schemerun [--max-steps N] [--events KINDS] --example N   (N = 3..6)\n"
         "  --test LINE     a test data line; up to 3, run one after another\n"
         "  --max-steps N   stop after N steps (default 100000)\n"
         "  --events KINDS  print only these kinds, comma-separated: "
         "message,exec,trace,guidance,problem,input,vars,table,params\n"
         "exit code: 0 ended, 1 output failed, 2 unusable arguments or task file, 3 step limit reached\n";
}

// The runner's parts without the process: its command line, the event log streamed through a
// log that can fail, the step limit, several test lines one after another, and the choice of
// the kinds of events written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "TestSupport.h"
#include "core/examples/Examples.h"
#include "core/files/TaskFile.h"
#include "core/run/HeadlessRun.h"
#include "core/run/LogWriter.h"
#include "core/run/RunnerOptions.h"

namespace {

// --- the command line ------------------------------------------------------------------------

struct ArgsCase {
  // Also the test's name: the lambda at the end of the instantiation turns it into the suffix of
  // each generated case.
  const char* name;
  std::vector<std::string> args;
  bool usable;
};

class RunnerArgs : public ::testing::TestWithParam<ArgsCase> {};

// The options returned are thrown away; only the problem text is judged, and a case is usable
// exactly when nothing is written into it.
TEST_P(RunnerArgs, UsableOrRefused) {
  std::string problem;
  (void)ReadRunnerOptions(GetParam().args, problem);
  EXPECT_EQ(problem.empty(), GetParam().usable) << problem;
}

// The step limit's accepted bound is 9223372036854775807 (LargestSteps) and one more is refused
// (StepsTooLarge); --check goes with an example file or --example but not with a task file,
// --events or --test.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerArgs,
    ::testing::Values(
        ArgsCase{"TaskFile", {"a.task"}, true}, ArgsCase{"Example", {"--example", "6"}, true},
        ArgsCase{"ThreeTests", {"--test", "A", "--test", "B", "--test", "C", "a.task"}, true},
        ArgsCase{"AllOptions", {"--max-steps", "0", "--events", "message,vars", "--test", "A", "a.task"}, true},
        ArgsCase{"LargestSteps", {"--max-steps", "9223372036854775807", "a.task"}, true},
        ArgsCase{"Control", {"--max-steps", "10", "--control", "a.task", "b.task", "x.example"}, true},
        ArgsCase{"ControlWithoutLearner", {"--control", "x.example"}, false},
        ArgsCase{"ControlWithoutExample", {"--control", "a.task", "b.task"}, false},
        ArgsCase{"ControlWithTest", {"--test", "A", "--control", "a.task", "x.example"}, false},
        ArgsCase{"Nothing", {}, false}, ArgsCase{"TwoTaskFiles", {"a.task", "b.task"}, false},
        ArgsCase{"TaskFileAndExample", {"a.task", "--example", "3"}, false},
        ArgsCase{"ExampleTwice", {"--example", "3", "--example", "4"}, false},
        ArgsCase{"TestWithExample", {"--test", "A", "--example", "3"}, false},
        ArgsCase{"FourTests", {"--test", "A", "--test", "B", "--test", "C", "--test", "D", "a.task"}, false},
        ArgsCase{"EmptyTest", {"--test", "", "a.task"}, false},
        ArgsCase{"StepsTwice", {"--max-steps", "5", "--max-steps", "5", "a.task"}, false},
        ArgsCase{"StepsTooLarge", {"--max-steps", "9223372036854775808", "a.task"}, false},
        ArgsCase{"StepsNegative", {"--max-steps", "-1", "a.task"}, false},
        ArgsCase{"StepsNotANumber", {"--max-steps", "12x", "a.task"}, false},
        ArgsCase{"StepsWithoutValue", {"a.task", "--max-steps"}, false},
        ArgsCase{"ExampleOutOfRange", {"--example", "7"}, false},
        ArgsCase{"UnknownKind", {"--events", "message,output", "a.task"}, false},
        ArgsCase{"EmptyKind", {"--events", "message,", "a.task"}, false},
        ArgsCase{"NoKinds", {"--events", "", "a.task"}, false},
        ArgsCase{"EventsTwice", {"--events", "exec", "--events", "vars", "a.task"}, false},
        ArgsCase{"UnknownOption", {"--verbose", "a.task"}, false},
        ArgsCase{"CheckFile", {"--check", "--max-steps", "50", "a.example"}, true},
        ArgsCase{"CheckExample", {"--example", "6", "--check"}, true},
        ArgsCase{"CheckTaskFile", {"--check", "a.task"}, false},
        ArgsCase{"CheckTwice", {"--check", "--check", "a.example"}, false},
        ArgsCase{"CheckWithEvents", {"--check", "--events", "vars", "a.example"}, false},
        ArgsCase{"CheckWithTest", {"--check", "--test", "A", "a.example"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The two --test values keep their order around --max-steps, while "vars,message" equals a set
// built by adding Message and Vars, so the order of a kinds list does not matter.
TEST(RunnerArgs, OptionsAreRead) {
  std::string problem;
  RunnerOptions o = ReadRunnerOptions(
      {"--test", "A", "--max-steps", "42", "--test", "B", "--events", "vars,message", "x.task"}, problem);
  ASSERT_EQ(problem, "");
  EXPECT_EQ(o.TaskFile, "x.task");
  EXPECT_EQ(o.TestLines, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(o.MaxSteps, 42);
  EventKinds kinds = EventKinds::None();
  kinds.Add(EventKind::Message);
  kinds.Add(EventKind::Vars);
  EXPECT_EQ(o.Events, kinds);
  EXPECT_FALSE(o.Check);
  // The same problem string is passed again without being cleared; these two calls check only the
  // field returned.
  EXPECT_EQ(ReadRunnerOptions({"--example", "5"}, problem).Example, FindExample(5));
  EXPECT_TRUE(ReadRunnerOptions({"--check", "a.example"}, problem).Check);
}

// --- whole runs --------------------------------------------------------------------------------

// A "ДЛЯ" loop of `turns` turns, S := S + I*I, as a task file.
std::string LoopTask(const TempDir& dir, long turns) {
  // The text is a fixed task in which only the upper bound of the loop head changes with `turns`.
  return dir.WriteProgramFile("loop.task",
                              "#LastBlRow = 7\n#LastBlCol = 1\n1\\ \\ 0\\ 0\\\\\n"
                              "7\\ Цел  I;  Вещ  S;\\ 0\\ 0\\\\\n5\\ S := 0\\ 0\\ 0\\\\\n"
                              "15\\ 3;L;I;1;" +
                                  std::to_string(turns) +
                                  ";1\\ 0\\ 1\\\\\n5\\ S := S + I*I\\ 0\\ 1\\\\\n"
                                  "16\\ 3;L;\\ 0\\ 1\\\\\n2\\ \\ 0\\ 0\\\\\n!\n");
}

// A log that takes `room` lines and then fails, counting what it is still given.
class FailingLog : public EventLog {
 public:
  explicit FailingLog(size_t room) : EventLog(Cp1251LogForm, 0), room_(room) {}
  // Fails once more than room_ handovers have happened; with room 100, the 101st TakeLines makes
  // Failed true.
  bool Failed() const override { return written > room_; }
  size_t written = 0;

 private:
  // Each handover counts as one and empties text_, so nothing is kept and the next lines start
  // from a clear buffer.
  void TakeLines() override {
    ++written;
    text_.Clear();
  }
  size_t room_;
};

// Each test gets its own temporary directory as the run's working directory, given in
// Windows-1251.
struct HeadlessRunTest : ::testing::Test {
  TempDir dir;
  HeadlessRun run;
  HeadlessRunTest() { run.WorkingDir = Cp1251(dir.Path()); }
};

// A million turns under a ten-million step limit, so neither the loop nor the limit can end the
// run before the log fails.
TEST_F(HeadlessRunTest, AFailingLogEndsTheRunAtOnce) {
  run.TaskFile = LoopTask(dir, 1000000);
  run.MaxSteps = 10000000;
  FailingLog log(100);
  RecordingView view(log, EventKinds::All());
  EXPECT_EQ(RunHeadless(run, view), RunEnd::OutputFailed);
  EXPECT_LT(log.written, 120u);  // the step in progress ends, no further one is taken
  // Ending on a failed log leaves no such file in the working directory.
  EXPECT_FALSE(dir.Exists("$$HelpSch.txt"));
}

// One view with no kinds serves every run, so the log stays empty and only how each run ended is
// checked.
TEST_F(HeadlessRunTest, HowTheRunEnded) {
  run.TaskFile = LoopTask(dir, 3);
  KeptLog log;
  RecordingView view(log, EventKinds::None());
  run.MaxSteps = 5;
  // Five steps are fewer than the thirteen the three turns need.
  EXPECT_EQ(RunHeadless(run, view), RunEnd::StepLimit);
  run.MaxSteps = 100;
  EXPECT_EQ(RunHeadless(run, view), RunEnd::Ended);
  // 13 steps: two before the loop, three turns of three, the head that ends it, the end block.
  run.MaxSteps = 13;
  EXPECT_EQ(RunHeadless(run, view), RunEnd::Ended);
  run.MaxSteps = 12;
  // Thirteen steps is the exact boundary: the run ends at 13 and is stopped at 12.
  EXPECT_EQ(RunHeadless(run, view), RunEnd::StepLimit);
}

// The lines of `log` whose kind is in `kinds`.
std::vector<std::string> OfKinds(const std::vector<std::string>& log, EventKinds kinds) {
  std::vector<std::string> lines;
  // Lines are walked in the outer loop, so the result keeps the log's order; a line's kind is the
  // text before its first tab, or the whole line when it has none.
  for (const std::string& l : log)
    for (int k = 0; k < EventKindCount; ++k)
      if (kinds.Has(static_cast<EventKind>(k)) && l.substr(0, l.find('\t')) == EventKindName(static_cast<EventKind>(k)))
        lines.push_back(l);
  return lines;
}

class ChosenKinds : public ::testing::TestWithParam<const char*> {};

// The events of the kinds chosen are exactly those lines of the whole log, in order.
TEST_P(ChosenKinds, AreTheWholeLogsLinesOfThoseKinds) {
  EventKinds kinds = EventKinds::None();
  // A false result means the list was accepted.
  ASSERT_FALSE(ParseEventKinds(GetParam(), kinds));
  for (int n = 3; n <= 6; ++n) {
    TempDir dir;
    HeadlessRun run;
    run.WorkingDir = Cp1251(dir.Path());
    run.Example = FindExample(n);
    // The full log of a run with no view, which OfKinds then filters for comparison with the
    // chosen-kinds run.
    const std::vector<std::string> whole = RunHeadless(run);
    KeptLog log;
    RecordingView view(log, kinds);
    ASSERT_EQ(RunHeadless(run, view), RunEnd::Ended);
    // Both sides are converted to UTF-8 before they are compared.
    EXPECT_EQ(Utf8Lines(log.Lines), Utf8Lines(OfKinds(whole, kinds))) << n;
  }
}

// The last list names all nine kinds, out of order.
INSTANTIATE_TEST_SUITE_P(Lists, ChosenKinds,
                         ::testing::Values("message,vars", "exec", "trace,guidance", "problem,input,table,params",
                                           "vars,message,exec,trace,guidance,problem,input,table,params"));

TEST_F(HeadlessRunTest, SeveralTestLinesRunOneAfterAnother) {
  std::vector<std::string> task;
  for (const std::string& l : TaskFileLines(Example3())) task.push_back(Utf8(l));
  std::string text;
  for (const std::string& l : task) text += l + "\n";
  run.TaskFile = dir.WriteProgramFile("ex3.task", text);
  run.TestLines = {"A(цел) = 5; B(цел) = 13; -> C(цел) = 13;"_cp, "A(цел) = 20; B(цел) = 1; -> C(цел) = 20;"_cp};
  const std::vector<std::string> log = Utf8Lines(RunHeadless(run));

  // Index of the first equal line, or log.size() when there is none, which the ASSERT_LT below
  // rules out for the second problem.
  auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
  const auto secondProblem = at("problem\tКонтрольный тест.     Протестируйте схему с данными: A = 20;  B = 1 .");
  const auto nextLine =
      at("guidance\tИсполнение алгоритма завершено. Протестируем алгоритм с другим набором тестовых данных.  "
         "Щёлкните по кнопке \"Исполнить алгоритм\".");
  ASSERT_LT(secondProblem, log.size());
  // The guidance announcing another test comes right after the second test's problem line, and the
  // prompt to continue follows it.
  EXPECT_EQ(nextLine, secondProblem + 1);
  EXPECT_EQ(log[static_cast<size_t>(nextLine) + 1],
            "guidance\tДля продолжения исполнения алгоритма щёлкните по кнопке \"Исполнить следующий блок\".");
  // The second test's value for A is asked for once, so the test lines are not run twice.
  EXPECT_EQ(std::count(log.begin(), log.end(), "input\tВведите значение переменной A:\t20"), 1);
  EXPECT_EQ(log.back().rfind("guidance\tДемонстрация завершена.", 0), 0u);
  // The line before the closing guidance is a vars line holding C=20, the result of the second
  // test line.
  EXPECT_EQ(log[log.size() - 2].rfind("vars\t", 0), 0u);
  EXPECT_NE(log[log.size() - 2].find("C=20"), std::string::npos);
}

// --- the writer ----------------------------------------------------------------------------------

// Lines of every length, longer than the buffer too, come out whole and in order.
TEST(LogWriterTest, WritesLinesLongAndShort) {
  TempDir dir;
  std::FILE* f = std::fopen((dir.Path() + "/out").c_str(), "wb");
  ASSERT_TRUE(f);
  std::string cyrillic;
  // Forty thousand two-byte characters, so the long line carries Cyrillic across the buffer's end
  // as well as plain bytes.
  for (int k = 0; k < 40000; ++k) cyrillic += "ж";
  const std::string longLine = std::string(70000, 'x') + "Я" + cyrillic + "end";
  std::string expected;
  {
    // The writer lives in its own scope so it is gone before the file is closed.
    LogWriter writer(f);
    for (const std::string& line : {std::string("guidance\tНачало цикла"), longLine, std::string()}) {
      for (int k = 0; k < 3; ++k) {
        // Text goes in as Windows-1251 and the file is expected to hold it in UTF-8, each line
        // followed by a newline, the empty line included.
        writer.Text().AddComposed(Cp1251(line));
        writer.EndLine();
        expected += line + "\n";
      }
    }
    // Flush returns false when everything was written.
    EXPECT_FALSE(writer.Flush());
  }
  std::fclose(f);
  EXPECT_EQ(dir.Read("out"), expected);
}

TEST(LogWriterTest, AFullDeviceIsAFailure) {
  // Every write to /dev/full fails with ENOSPC; where the device does not exist the test is
  // skipped.
  std::FILE* f = std::fopen("/dev/full", "wb");
  if (!f) GTEST_SKIP() << "no /dev/full here";
  {
    LogWriter writer(f);
    // Lines are added until the writer reports failure, with 10000 as a bound.
    for (int k = 0; k < 10000 && !writer.Failed(); ++k) {
      writer.Text().AddComposed("exec\t1\t1");
      writer.EndLine();
    }
    // Here Flush returns true, and the error text is the system's message for ENOSPC.
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(writer.ErrorText(), std::strerror(ENOSPC));
  }
  std::fclose(f);
}

}  // namespace

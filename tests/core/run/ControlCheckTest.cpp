// "Контрольный тест": a learner's scheme run on every test line next to the correct one.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"
#include "core/edit/LearnerScheme.h"
#include "core/examples/Examples.h"
#include "core/files/TaskFile.h"
#include "core/run/ControlCheck.h"
#include "core/run/ControlTestReport.h"

namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// Example 3 (the larger of A and B into C) as written, and as a learner got it wrong: the
// assignments of the two branches swapped.
struct ControlTestRun : ::testing::Test {
  TempDir dir;
  ControlTest test;

  void SetUp() override {
    ASSERT_FALSE(PrepareControlTest(Example3(), Cp1251(dir.Path()), test));
    test.TestLines = {"A(цел) = 5; B(цел) = 13; -> C(цел) = 13;"_cp, "A(цел) = 8; B(цел) = 3; -> C(цел) = 8;"_cp,
                      "A(цел) = 4; B(цел) = 4; -> C(цел) = 4;"_cp};
  }

  // The learner's schemes as a task file of them holds them.
  void Learner(const std::vector<std::string>& utf8Lines) {
    LearnerScheme scheme;
    const std::string file = dir.WriteProgramFile("learner.txt", Lines(utf8Lines));
    ASSERT_EQ(Utf8(ReadLearnerScheme(file, scheme, &test.Learner)), "");
  }
};

const std::vector<std::string> Swapped = {
    "#LastBlRow = 7",
    "#LastBlCol = 2",
    "1\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
    "7\\ Цел  A, B, C;  Вещ  ;\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
    "3\\ A, B\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
    "11\\ A > B\\ 0\\ 0\\\\  12\\ \\ 0\\ 0\\\\",
    "5\\ C := B\\ 1\\ 0\\\\  5\\ C := A\\ 2\\ 0\\\\",
    "4\\ C\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
    "2\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
    "!",
};

}  // namespace

TEST_F(ControlTestRun, TheCorrectSchemePassesEveryLine) {
  std::vector<ControlTestResult> results = RunControlTest(test);
  ASSERT_EQ(results.size(), 3u);
  for (const ControlTestResult& r : results) {
    EXPECT_TRUE(r.Passed()) << Utf8(r.TestLine);
    EXPECT_FALSE(r.FirstDeparture.has_value());
    ASSERT_EQ(r.Outputs.size(), 1u);
    EXPECT_EQ(r.Outputs[0].Name, "C");
  }
  EXPECT_EQ(results[1].Outputs[0].Obtained, "8");
  EXPECT_FALSE(dir.Exists("$$HelpSch.txt"));
}

TEST_F(ControlTestRun, AWrongSchemeFailsWithItsValuesAndWhereItDeparts) {
  Learner(Swapped);
  std::vector<ControlTestResult> results = RunControlTest(test);
  ASSERT_EQ(results.size(), 3u);
  // 5 and 13: "нет", the learner's C := A in row 5, column 2 gives 5 where 13 was due.
  EXPECT_FALSE(results[0].Passed());
  EXPECT_EQ(results[0].Outputs[0].Expected, "13");
  EXPECT_EQ(results[0].Outputs[0].Obtained, "5");
  ASSERT_TRUE(results[0].FirstDeparture.has_value());
  const Departure& d = *results[0].FirstDeparture;
  EXPECT_EQ(d.Kind, DepartureKind::WrongValue);
  ASSERT_TRUE(d.Block.has_value());
  EXPECT_EQ(std::make_pair(d.Block->Row, d.Block->Col), std::make_pair(5, 2));
  EXPECT_EQ(d.Block->Text, "C := A");
  EXPECT_EQ(d.Name.Name, "C");
  EXPECT_EQ(d.Expected, "13");
  EXPECT_EQ(d.Obtained, "5");
  EXPECT_FALSE(d.Condition.has_value());  // both runs took the "нет" branch
  EXPECT_FALSE(results[1].Passed());
  EXPECT_EQ(results[1].FirstDeparture->Block->Row, 5);
  EXPECT_EQ(results[1].FirstDeparture->Block->Col, 1);
  // Equal numbers cannot tell the branches apart.
  EXPECT_TRUE(results[2].Passed());
  // After the report the learner is shown the block of the first failed line.
  std::optional<BlockPlace> shown = BlockToShow(results);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(std::make_pair(shown->Row, shown->Col), std::make_pair(5, 2));
}

TEST_F(ControlTestRun, ALearnersErrorFailsTheLineAndItsMessageIsKeptWithItsBlock) {
  std::vector<std::string> undeclared = Swapped;
  undeclared[6] = "5\\ D := B\\ 1\\ 0\\\\  5\\ C := A\\ 2\\ 0\\\\";
  Learner(undeclared);
  std::vector<ControlTestResult> results = RunControlTest(test);
  EXPECT_TRUE(results[1].Outputs.empty());  // the run did not end: no outputs to check
  ASSERT_FALSE(results[1].Messages.empty());
  EXPECT_NE(Utf8(results[1].Messages[0].Text).find("D"), std::string::npos);
  ASSERT_TRUE(results[1].Messages[0].Block.has_value());
  EXPECT_EQ(results[1].Messages[0].Block->Text, "D := B");
  EXPECT_FALSE(results[1].Passed());
  EXPECT_EQ(results[1].NamedBlock()->Row, 5);
}

TEST_F(ControlTestRun, TheReportSaysWhatPassedWhatWasExpectedAndWhereItDeparts) {
  Learner(Swapped);
  std::vector<std::string> report = Utf8Lines(ControlTestReport(RunControlTest(test)));
  ASSERT_GE(report.size(), 6u);
  EXPECT_EQ(report[0], "Тест 1:  A(цел) = 5; B(цел) = 13; -> C(цел) = 13;  -  НЕ ПРОЙДЕН.");
  EXPECT_EQ(report[1], "    C:  ожидалось  13,  получено  5  !");
  EXPECT_EQ(report[2],
            "    Первое расхождение с правильной схемой — в блоке «C := A», строка 5, столбец 2 главного алгоритма: "
            "C = 5, а должно быть 13.");
  EXPECT_EQ(report.back(), "    C:  ожидалось  4,  получено  4");
  EXPECT_EQ(report[report.size() - 2], "Тест 3:  A(цел) = 4; B(цел) = 4; -> C(цел) = 4;  -  пройден.");
}

namespace {

SchemeStep Block(BlockKind kind, const std::string& utf8Text = "") {
  SchemeStep step;
  step.Kind = kind;
  step.Text = Cp1251(utf8Text);
  return step;
}
SchemeStep While(const std::string& name, const std::string& condition, StepList body) {
  return {BlockKind::Loop, "1;" + name + ";" + condition, "1;" + name, {}, {}, std::move(body)};
}

// The sum of 1, 1 + 2, .., 1 + .. + N by two "ПОКА" loops, one inside the other; `outerStep`
// and `innerStep` leave out a loop's counter step, so that the loop never ends.
StepList NestedSums(bool outerStep, bool innerStep) {
  StepList inner = {Block(BlockKind::Assign, "S := S + J")};
  if (innerStep) inner.push_back(Block(BlockKind::Assign, "J := J + 1"));
  StepList outer = {Block(BlockKind::Assign, "J := 1"), While("L2", "J <= I", inner)};
  if (outerStep) outer.push_back(Block(BlockKind::Assign, "I := I + 1"));
  return {Block(BlockKind::Begin),
          Block(BlockKind::VarDecl, "Цел  N, I, J, S;  Вещ  ;"),
          Block(BlockKind::Input, "N"),
          Block(BlockKind::Assign, "S := 0"),
          Block(BlockKind::Assign, "I := 1"),
          While("L1", "I <= N", outer),
          Block(BlockKind::Output, "S"),
          Block(BlockKind::End)};
}

struct LoopCase {
  const char* name;
  bool outerStep, innerStep;
  const char* loop;  // the condition block the report names
  int level;
};

class NeverEndingLoop : public ::testing::TestWithParam<LoopCase> {};

}  // namespace

// A run that reaches the step limit is reported as the loop it did not leave: the outer one
// when it goes on turning an inner one that ends each time, the inner one when that never ends.
TEST_P(NeverEndingLoop, IsNamedInsteadOfAWrongValue) {
  TempDir dir;
  WorkedExample correct{};
  correct.TestLines = {"N(цел) = 3; -> S(цел) = 10;"};
  ASSERT_FALSE(PutLearnerScheme({NestedSums(true, true), {}}, correct));
  ControlTest test;
  ASSERT_FALSE(
      PrepareControlTest(correct, {NestedSums(GetParam().outerStep, GetParam().innerStep), {}}, dir.Path(), test));
  test.MaxSteps = 3000;
  std::vector<ControlTestResult> results = RunControlTest(test);
  ASSERT_EQ(results.size(), 1u);
  const ControlTestResult& r = results[0];
  EXPECT_FALSE(r.Passed());
  EXPECT_TRUE(r.StepLimitReached);
  EXPECT_TRUE(r.Outputs.empty());
  ASSERT_TRUE(r.Loop.has_value());
  EXPECT_EQ(r.Loop->Level, GetParam().level);
  EXPECT_EQ(r.NamedBlock()->Row, r.Loop->Row);
  EXPECT_EQ(r.Loop->Col, 1);  // a loop's body is laid out below its head
  std::vector<std::string> report = Utf8Lines(ControlTestReport(results));
  ASSERT_GE(report.size(), 2u);
  EXPECT_EQ(report[1], "    Схема не закончила работу: возможно, цикл не заканчивается — «" +
                           std::string(GetParam().loop) + "», строка " + std::to_string(r.Loop->Row) +
                           " главного алгоритма.");
}

INSTANTIATE_TEST_SUITE_P(Cases, NeverEndingLoop,
                         ::testing::Values(LoopCase{"Outer", false, true, "пока I <= N", 1},
                                           LoopCase{"Inner", true, false, "пока J <= I", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct WordsCase {
  BlockKind kind;
  const char* text;
  const char* words;
};

}  // namespace

// A block is named as its picture shows it: a loop by the condition or the counter it is
// drawn with, not by its coded text.
TEST(ControlTestReportWords, NameEachKindOfBlockAsItsPictureDoes) {
  const WordsCase cases[] = {
      {BlockKind::Assign, "S := S + I", "S := S + I"},
      {BlockKind::Input, "A, B", "Ввод A, B"},
      {BlockKind::Output, "S", "Вывод S"},
      {BlockKind::Fork, "A > B", "Если A > B"},
      {BlockKind::Loop, "1;L1;I <= N", "пока I <= N"},
      {BlockKind::Loop, "3;L1;I;1;N;2", "Для I от 1 до N с шагом 2"},
      {BlockKind::LoopEnd, "2;L1;N = 0", "до N = 0"},
      {BlockKind::ProcCall, "Order(Вход: Цел X, Y; Выход: Цел X, Y)", "Вызов Order(Вход: Цел X, Y; Выход: Цел X, Y)"},
  };
  for (const WordsCase& c : cases) EXPECT_EQ(Utf8(BlockWords(c.kind, Cp1251(c.text))), c.words) << c.text;
  EXPECT_EQ(Utf8(PlaceWords({0, "", 7, 1, BlockKind::Assign, 1, "S := S + I"})),
            "«S := S + I», строка 7 главного алгоритма");
  EXPECT_EQ(Utf8(PlaceWords({1, "Order", 6, 2, BlockKind::Assign, 0, "A := B"})),
            "«A := B», строка 6, столбец 2 процедуры Order");
}

namespace {

// The learner's scheme read from a task file of these lines (UTF-8).
LearnerScheme SchemeFromLines(const TempDir& dir, const std::vector<std::string>& utf8Lines) {
  const std::string file = dir.WriteProgramFile("learner-source.task", Lines(utf8Lines));
  LearnerScheme scheme;
  EXPECT_EQ(Utf8(ReadLearnerScheme(file, scheme)), "");
  return scheme;
}

}  // namespace

// The control test made from the worked example and the learner's scheme: the example's own
// scheme is the correct one and its test lines the data, so that the example's scheme passes
// every line and the swapped one fails.
TEST(PrepareControlTest, ChecksTheLearnersSchemeAgainstTheExamplesOnItsTestLines) {
  std::vector<std::string> own;
  for (const std::string& l : TaskFileLines(Example3())) own.push_back(Utf8(l));
  struct Case {
    const char* name;
    std::vector<std::string> learner;
    bool passes;
  };
  const Case cases[] = {{"the example's own scheme", own, true}, {"the branches swapped", Swapped, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ControlTest test;
    ASSERT_FALSE(PrepareControlTest(Example3(), SchemeFromLines(dir, c.learner), dir.Path(), test));
    const std::vector<ControlTestResult> results = RunControlTest(test);
    ASSERT_EQ(results.size(), Example3().TestLines.size());
    for (size_t k = 0; k < results.size(); ++k) EXPECT_EQ(Utf8(results[k].TestLine), Example3().TestLines[k]);
    EXPECT_EQ(std::all_of(results.begin(), results.end(), [](const ControlTestResult& r) { return r.Passed(); }),
              c.passes);
  }
}

TEST(PrepareControlTest, FailsWhenASchemeDoesNotFitOrAFileCannotBeWritten) {
  TempDir dir;
  const LearnerScheme fits{NestedSums(true, true), {}};
  const LearnerScheme tall{StepList(MaxRows + 1, {BlockKind::Assign, "X := 1", {}, {}, {}, {}}), {}};
  struct Case {
    const char* name;
    const LearnerScheme& scheme;
    std::string folder;
  };
  const Case cases[] = {{"a scheme taller than the grid", tall, dir.Path()},
                        {"a folder that is not there", fits, dir.File("no-such-folder")}};
  for (const Case& c : cases) {
    ControlTest test;
    EXPECT_TRUE(PrepareControlTest(Example3(), c.scheme, c.folder, test)) << c.name;
  }
  ControlTest test;
  EXPECT_TRUE(PrepareControlTest(Example3(), dir.File("no-such-folder"), test));
  EXPECT_FALSE(PrepareControlTest(Example3(), fits, dir.Path(), test));
}

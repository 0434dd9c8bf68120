// "Контрольный тест": a learner's scheme run on every test line next to the correct one.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/examples/Examples.h"
#include "core/run/ControlTest.h"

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

  // SetUp writes Example 3's own task file as the correct scheme, passing its lines through Utf8
  // because WriteProgramFile is given UTF-8 text here; the three test lines cover B larger, A
  // larger, and A equal to B.
  void SetUp() override {
    std::vector<std::string> correct;
    for (const std::string& l : TaskFileLines(Example3())) correct.push_back(Utf8(l));
    test.CorrectTaskFile = dir.WriteProgramFile("correct.txt", Lines(correct));
    test.WorkingDir = W(dir.Path());
    test.TestLines = {W("A(цел) = 5; B(цел) = 13; -> C(цел) = 13;"), W("A(цел) = 8; B(цел) = 3; -> C(цел) = 8;"),
                      W("A(цел) = 4; B(цел) = 4; -> C(цел) = 4;")};
  }

  // Only LearnerTaskFile is set here, so a test must call Learner or set that file itself before
  // RunControlTest.
  void Learner(const std::vector<std::string>& utf8Lines) {
    test.LearnerTaskFile = dir.WriteProgramFile("learner.txt", Lines(utf8Lines));
  }
};

// The task-file lines of Example 3 with the branch assignments swapped: entry 6 is grid row 5,
// whose column 1 (taken when A > B holds) now assigns C := B and column 2 assigns C := A.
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
  // Pointing the learner's file at the correct one makes both runs the same, so every line has to
  // pass with no departure.
  test.LearnerTaskFile = test.CorrectTaskFile;
  std::vector<ControlTestResult> results = RunControlTest(test);
  ASSERT_EQ(results.size(), 3u);
  for (const ControlTestResult& r : results) {
    EXPECT_TRUE(r.Passed()) << Utf8(r.TestLine);
    EXPECT_FALSE(r.FirstDeparture.has_value());
    ASSERT_EQ(r.Outputs.size(), 1u);
    EXPECT_EQ(r.Outputs[0].Name, "C");
  }
  EXPECT_EQ(results[1].Outputs[0].Obtained, "8");
  // The run's helper file must not be left behind in the working directory.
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
  EXPECT_EQ(std::make_pair(d.Row, d.Col), std::make_pair(5, 2));
  EXPECT_EQ(d.Name, "C");
  EXPECT_EQ(d.Expected, "13");
  EXPECT_EQ(d.Obtained, "5");
  // For A = 8, B = 3 the condition holds, so column 1 gives C = B = 3 instead of 8, and the
  // departure is at row 5, column 1.
  EXPECT_FALSE(results[1].Passed());
  EXPECT_EQ(results[1].FirstDeparture->Row, 5);
  EXPECT_EQ(results[1].FirstDeparture->Col, 1);
  // Equal numbers cannot tell the branches apart.
  EXPECT_TRUE(results[2].Passed());
}

TEST_F(ControlTestRun, ALearnersErrorFailsTheLineAndItsMessageIsKept) {
  std::vector<std::string> undeclared = Swapped;
  // D is undeclared and sits in column 1, so only the second line (A = 8 > B = 3) reaches it; the
  // third line, with A = B, takes column 2.
  undeclared[6] = "5\\ D := B\\ 1\\ 0\\\\  5\\ C := A\\ 2\\ 0\\\\";
  Learner(undeclared);
  std::vector<ControlTestResult> results = RunControlTest(test);
  // The failed block leaves C short of the correct 8.
  EXPECT_TRUE(results[1].Outputs[0].Obtained != "8");
  ASSERT_FALSE(results[1].Messages.empty());
  EXPECT_NE(Utf8(results[1].Messages[0]).find("D"), std::string::npos);
  EXPECT_FALSE(results[1].Passed());
}

TEST_F(ControlTestRun, TheReportSaysWhatPassedWhatWasExpectedAndWhereItDeparts) {
  Learner(Swapped);
  std::vector<std::string> report = Utf8Lines(ControlTestReport(RunControlTest(test)));
  ASSERT_GE(report.size(), 6u);
  EXPECT_EQ(report[0], "Тест 1:  A(цел) = 5; B(цел) = 13; -> C(цел) = 13;  -  НЕ ПРОЙДЕН.");
  EXPECT_EQ(report[1], "    C:  ожидалось  13,  получено  5  !");
  // The departure line gives the block as (row, column), then the obtained and expected values.
  EXPECT_EQ(report[2], "    Первое расхождение с правильной схемой в блоке (5, 2):  C = 5,  а должно быть  13.");
  EXPECT_EQ(report.back(), "    C:  ожидалось  4,  получено  4");
  EXPECT_EQ(report[report.size() - 2], "Тест 3:  A(цел) = 4; B(цел) = 4; -> C(цел) = 4;  -  пройден.");
}

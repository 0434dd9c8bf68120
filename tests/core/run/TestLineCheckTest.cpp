// The check of a worked example's test lines: what counts as the expected value (an integer
// exactly, a real to its shown digits, an integer variable as the program shows it), the
// mismatches named for variables and tables, and whole lines run alone with their reports.
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "core/blocks/TestData.h"
#include "core/examples/ExampleFile.h"
#include "core/run/TestLineCheck.h"

namespace {

// value is what a run produced, expected is the number as written in the test line, and matches is
// the result required of MatchesShownDigits.
struct DigitsCase {
  const char* name;
  Real value, expected;
  bool matches;
};

class ShownDigits : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(ShownDigits, AValueMatchesToTheDigitsTheExpectedOneShows) {
  EXPECT_EQ(MatchesShownDigits(GetParam().value, GetParam().expected), GetParam().matches);
}

// The allowed gap is half a unit of the expected value's last shown digit: 1.875 shows
// thousandths, so the gap is 0.0005, which takes 1.8754 but not 1.8756; 20 shows units, so 20.4 is
// in and 20.6 is out; 1.5e-12 shows its last digit at 1e-13, so 4e-14 is in and 6e-14 is out;
// 6.28318 misses 6.2831853 by about 5.3e-6, far beyond 5e-8.
INSTANTIATE_TEST_SUITE_P(Cases, ShownDigits,
                         ::testing::Values(DigitsCase{"ThousandthsWithin", 1.8754L, 1.875L, true},
                                           DigitsCase{"ThousandthsBeyond", 1.8756L, 1.875L, false},
                                           DigitsCase{"UnitsWithin", 20.4L, 20, true},
                                           DigitsCase{"UnitsBeyond", 20.6L, 20, false},
                                           DigitsCase{"EightDigitsOfTwoPi", 2 * 3.14159265358979324L, 6.2831853L, true},
                                           DigitsCase{"FewerDigitsThanExpected", 6.28318L, 6.2831853L, false},
                                           DigitsCase{"NegativeWithin", -27.0000001L, -27, true},
                                           DigitsCase{"SmallWithin", 1.5e-12L + 4e-14L, 1.5e-12L, true},
                                           DigitsCase{"SmallBeyond", 1.5e-12L + 6e-14L, 1.5e-12L, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class UnmetOutputsTest : public ::testing::Test, protected Fixture {
 protected:
  // The expected outputs of the line `outputs` (the half after "->").
  void Expect(const std::string& outputs) { ASSERT_FALSE(ParseTestLine(d, Cp1251("X(цел) = 0; -> " + outputs))); }

  // Each mismatch becomes "name expected came", with the came part naming a missing or undefined
  // variable in words.
  std::vector<std::string> Unmet() const {
    std::vector<std::string> texts;
    for (const OutputMismatch& m : UnmetOutputs(d)) texts.push_back(Utf8(m.Name + " " + m.Expected + " " + m.Came));
    return texts;
  }
};

TEST_F(UnmetOutputsTest, ScalarsAreComparedAsTheProgramShowsThem) {
  Var("A", ElemType::Int, 3.5);       // shown as 4
  Var("B", ElemType::Real, 4.0001L);  // a real is not rounded to meet an integer
  Var("C", ElemType::Real, 1.8754L);
  Var("D", ElemType::Real, 1.9L);
  Var("E", ElemType::Int);  // undefined
  Expect("A(цел) = 4; B(цел) = 4; C(вещ) = 1.875; D(вещ) = 1.875; E(цел) = 1; F(вещ) = 2;");
  // Mismatches come in the order of the expected outputs; A and C are left out because they meet
  // their values.
  EXPECT_EQ(Unmet(), (std::vector<std::string>{"B 4 4.0001", "D 1.875 1.9", "E 1 undefined", "F 2 no such variable"}));
}

// V first differs at index 2 (5 against 2), and its index 4 (7 against 4) is not named, so only
// the first difference counts; W differs in size (4 expected, 3 present), which is shown in
// brackets instead of an element; M likewise names only [2,1], though [2,2] also differs.
TEST_F(UnmetOutputsTest, ATableNamesItsFirstDifferingElementOrItsSize) {
  Vect("V", ElemType::Int, {1, 2, 3, 4});
  Vect("W", ElemType::Int, {1, 2, 3});
  Matr("M", ElemType::Real, {{1, 2}, {3.25L, 4}});
  const auto expectVector = [this](const char* name, std::initializer_list<Real> values) {
    // Each call appends the next expected vector and raises its count; elements are set from index
    // 1, as At counts from 1.
    VectElem& out = d.TestOutVects[static_cast<size_t>(d.TestOutVectCount++)];
    out = VectElem{name, ElemType::Int, static_cast<int>(values.size()), {}};
    int i = 1;
    for (Real x : values) out.At(i++) = x;
  };
  expectVector("V", {1, 5, 3, 7});
  expectVector("W", {1, 2, 3, 4});
  expectVector("U", {1});
  MatrElem& m = d.TestOutMatrs[0];
  d.TestOutMatrCount = 1;
  m = MatrElem{"M", ElemType::Real, 2, 2, {}};
  m.At(1, 1) = 1, m.At(1, 2) = 2, m.At(2, 1) = 3.4L, m.At(2, 2) = 5;  // 3.25 is not 3.4 to tenths
  EXPECT_EQ(Unmet(), (std::vector<std::string>{"V[2] 5 2", "W [4] [3]", "U [1] no such table", "M[2,1] 3.4 3.25"}));
  m.At(2, 1) = 3.25L, m.At(2, 2) = 4;
  // With M restored and the vector count at zero, the vectors still stored past the count are no
  // longer compared, so nothing is unmet.
  d.TestOutVectCount = 0;
  EXPECT_EQ(Unmet(), std::vector<std::string>{});
}

// Whole lines of a small example run alone: met, unmet, an error message, a run without end.
class CheckTestLineTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Members are built in declaration order, so the folder exists before the scope makes it the
  // current directory, and the scope ends before the folder is removed.
  CurrentDirScope inDir{dir.Path()};

  // The scheme reads N, sets S to 10 DIV N, then adds 1 to S on each turn of a loop that goes on
  // while loopCondition holds, and outputs S; with "S < 0" and N = 5 the loop never turns and S
  // stays 2.
  WorkedExample Example(const std::string& tests, const std::string& loopCondition) {
    const std::string text = "section 3\nproblem \"x\"\n" + tests +
                             "scheme 9 2\n"
                             "1 1 begin\n2 1 variables | Цел  N, S;\n3 1 input | N\n4 1 assign | S := 10 DIV N\n"
                             "5 1 loop level 1 | 1;L1;" +
                             loopCondition +
                             "\n5 2 exitturn\n6 1 assign level 1 | S := S + 1\n6 2 exitline\n"
                             "7 1 loopend level 1 | 1;L1\n7 2 exitjoin\n8 1 output | S\n9 1 end\n";
    std::ofstream(std::filesystem::path(dir.Path()) / "e.example") << text;
    WorkedExample ex{};
    std::string error;
    // Loading must succeed with an empty error text; a failed load shows that text in the test
    // output.
    EXPECT_FALSE(LoadExampleFile(std::filesystem::path(dir.Path()) / "e.example", ex, error)) << Utf8(error);
    return ex;
  }

  std::string Report(const WorkedExample& ex, size_t k, long maxSteps = 1000) {
    // k counts from zero, and the report numbers tests from one, so the first line is "test 1".
    return Utf8(CheckReport(k + 1, CheckTestLine(ex, k, dir.Path(), maxSteps)));
  }
};

TEST_F(CheckTestLineTest, EachLineIsRunAloneAndReportedInOneLine) {
  const WorkedExample ex = Example(
      "test N(цел) = 5; -> S(цел) = 2;\ntest N(цел) = 2; -> S(цел) = 6;\ntest N(цел) = 0; -> S(цел) = 1;\n", "S < 0");
  EXPECT_EQ(Report(ex, 0), "test 1: passed");
  // 10 DIV 2 is 5 and the loop body never runs, so S comes out 5 against the 6 expected.
  EXPECT_EQ(Report(ex, 1), "test 2: failed: S expected 6, came 5");
  const std::string divided = Report(ex, 2);
  // N = 0 makes 10 DIV N divide by zero, so the report carries the run's error message after a
  // fixed prefix.
  EXPECT_EQ(divided.rfind("test 3: failed: error message: ", 0), 0u) << divided;
  EXPECT_NE(divided.find("Деление на нуль"), std::string::npos) << divided;
}

TEST_F(CheckTestLineTest, ARunThatDoesNotEndFails) {
  const WorkedExample ex = Example("test N(цел) = 5; -> S(цел) = 2;\n", "S > 0");
  // With "S > 0" and S starting at 2, each turn raises S and the loop never ends; after 50 steps
  // the report still names the mismatch, and only its prefix is checked because the last S depends
  // on the step count.
  const std::string report = Report(ex, 0, 50);
  EXPECT_EQ(report.rfind("test 1: failed: the run did not end within its step limit; S expected 2, came ", 0), 0u)
      << report;
}

}  // namespace

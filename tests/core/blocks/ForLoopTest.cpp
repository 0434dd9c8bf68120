#include <gtest/gtest.h>

#include "core/blocks/BlockMessages.h"
#include "core/blocks/Conditions.h"
#include "core/blocks/ForLoop.h"
#include "core/blocks/LoopText.h"
#include "core/expr/ExprFixture.h"
#include "core/expr/ExprMessages.h"
#include "core/expr/Names.h"

namespace {

namespace BM = BlockMessages;

// A scheme with an integer counter I, a real R and an integer N = 3.
struct Counter : ExprFixture {
  Counter() {
    Var("I", ElemType::Int);
    Var("R", ElemType::Real, 0);
    Var("N", ElemType::Int, 3);
  }
  // Executes a loop head with `text` as the engine does, having last moved on from a cell of
  // kind `lastKind` after a loop named `lastLoopName`.
  bool Head(const std::string& text, BlockKind lastKind, const std::string& lastLoopName) {
    LoopFields loop;
    (void)ReadLoopText(d, Cp1251(text), loop);
    return StepForLoop(d, {lastKind, lastLoopName}, loop, step);
  }
  // A step of the counter `counter` of loop "L" from `from` to `to` by `by`.
  bool Step(BlockKind lastKind, const char* counter, const char* from, const char* to, const char* by) {
    return StepForLoop(d, {lastKind, "L"}, LoopFields{LoopKind::For, "L", "", counter, from, to, by}, step);
  }
  // The counter's condition as the trace shows it, its value written as the counter's line does.
  std::string CondText(PreparedCounter& kept) {
    std::string text;
    CounterConditionText(text, GenText(step.Value, 5, 2), step, kept);
    return text;
  }
  std::string CondText() {
    PreparedCounter once;
    return CondText(once);
  }
  Real I() const { return d.Vars[0].Value; }
  CounterStep step;
};

TEST(StepForLoopTest, StartsThenAdvancesFromItsOwnEnd) {
  Counter f;
  struct Step {
    BlockKind lastKind;
    const char* lastName;
    Real counter;
    bool within;
    const char* condText;
  };
  const Step steps[] = {
      {BlockKind::VarDecl, "", 1, true, "1 <= 3"},  {BlockKind::LoopEnd, "L", 2, true, "2 <= 3"},
      {BlockKind::LoopEnd, "L", 3, true, "3 <= 3"}, {BlockKind::LoopEnd, "L", 4, false, "4 <= 3"},
      {BlockKind::LoopEnd, "K", 1, true, "1 <= 3"},  // the end of another loop: starts afresh
      {BlockKind::LoopEnd, "L", 2, true, "2 <= 3"}, {BlockKind::Assign, "L", 1, true, "1 <= 3"},  // not from an end
  };
  for (const Step& s : steps) {
    ASSERT_FALSE(f.Head("3; L; I; 1; N; 1", s.lastKind, s.lastName));
    EXPECT_EQ(f.I(), s.counter);
    EXPECT_EQ(f.step.Value, s.counter);
    EXPECT_EQ(f.step.Within, s.within);
    EXPECT_EQ(f.CondText(), s.condText);
  }
  EXPECT_TRUE(f.errors.Messages.empty());
}

// The end value's text kept with the head is composed again when that value changes.
TEST(StepForLoopTest, ConditionTextFollowsAChangedEndValue) {
  Counter f;
  const LoopFields loop{LoopKind::For, "L", "", "I", "1", "N", "1"};
  PreparedCounter kept;
  ASSERT_FALSE(StepForLoop(f.d, {BlockKind::None, ""}, loop, kept, f.step));
  EXPECT_EQ(f.CondText(kept), "1 <= 3");
  f.d.Vars[2].Value = 40000;
  ASSERT_FALSE(StepForLoop(f.d, {BlockKind::LoopEnd, "L"}, loop, kept, f.step));
  EXPECT_EQ(f.CondText(kept), "2 <= 40000");
}

// The counter's value is the loop's own, whatever text the trace writes for it: a value
// beyond what 5 digits show is kept whole and goes on from there.
TEST(StepForLoopTest, TheCounterGoesOnFromItsWholeValue) {
  Counter f;
  ASSERT_FALSE(f.Step(BlockKind::None, "I", "123456", "1E9", "1"));
  EXPECT_EQ(f.CondText(), "1.2346E05 <= 1E09");
  ASSERT_FALSE(f.Step(BlockKind::LoopEnd, "I", "123456", "1E9", "1"));
  EXPECT_EQ(f.step.Value, 123457);
  EXPECT_EQ(f.I(), 123457);
}

TEST(StepForLoopTest, LoopNamesCompareExactly) {
  Counter f;
  ASSERT_FALSE(f.Head("3;L;I;1;3;1", BlockKind::None, ""));
  ASSERT_FALSE(f.Head("3;L;I;1;3;1", BlockKind::LoopEnd, "l"));
  EXPECT_EQ(f.I(), 1);
}

struct TestCase {
  const char* name;
  const char* from;
  const char* to;
  bool within;
  const char* condText;
};

class CounterTestTest : public ::testing::TestWithParam<TestCase> {};

TEST_P(CounterTestTest, CounterWithinTheEndValue) {
  const TestCase& c = GetParam();
  Counter f;
  ASSERT_FALSE(f.Step(BlockKind::None, "I", c.from, c.to, "1"));
  EXPECT_EQ(f.step.Within, c.within);
  EXPECT_EQ(f.CondText(), c.condText);
}

INSTANTIATE_TEST_SUITE_P(Cases, CounterTestTest,
                         ::testing::Values(TestCase{"AboveByLessThanTolerance", "1 + 0.000000005", "1", true, "1 <= 1"},
                                           TestCase{"AboveByMoreThanTolerance", "1 + 0.00000002", "1", false, "1 <= 1"},
                                           TestCase{"FractionalValuesUnrounded", "0.5", "10/3", true, "0.5 <= 3.3333"},
                                           TestCase{"DownwardLoopTestsTheSameWay", "3", "1", false, "3 <= 1"},
                                           TestCase{"LargeValuesInExponentForm", "123456", "1E7", true,
                                                    "1.2346E05 <= 1E07"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StepForLoopTest, StepOfOneTenthReachesTheEnd) {
  Counter f;
  int passes = 0;
  for (bool first = true;; first = false) {
    ASSERT_FALSE(f.Step(first ? BlockKind::None : BlockKind::LoopEnd, "I", "0", "1", "0.1"));
    if (!f.step.Within) break;
    ++passes;
  }
  EXPECT_EQ(passes, 11);  // 0, 0.1, ..., 1.0 within the tolerance
}

struct ErrorCase {
  const char* name;
  BlockKind lastKind;
  const char* counter;
  const char* from;
  const char* to;
  const char* step;
  std::string message;
  bool counterChanged;  // the counter and the step's value changed; the test is left as it was
};

class StepForLoopErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(StepForLoopErrorTest, Refuses) {
  const ErrorCase& c = GetParam();
  Counter f;
  f.d.Vars[0].Value = 7;
  f.step = {7, 9, true};
  EXPECT_TRUE(f.Step(c.lastKind, c.counter, c.from, c.to, c.step));
  ASSERT_FALSE(f.errors.Messages.empty());
  EXPECT_EQ(Utf8(f.errors.Messages[0]), Utf8(c.message));
  EXPECT_EQ(f.I() != 7, c.counterChanged);
  EXPECT_EQ(f.step.Value != 7, c.counterChanged);
  EXPECT_EQ(f.step.End, 9);
  EXPECT_TRUE(f.step.Within);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepForLoopErrorTest,
    ::testing::Values(ErrorCase{"NoCounter", BlockKind::None, " ", "1", "3", "1", BM::NoLoopParam(), false},
                      ErrorCase{"UndeclaredCounter", BlockKind::None, "K", "1", "3", "1", BM::NoSuchVar("K"), false},
                      ErrorCase{"RealCounter", BlockKind::None, "R", "1", "3", "1", BM::LoopParamNotInt(), false},
                      ErrorCase{"BadCounterName", BlockKind::None, "1I", "1", "3", "1",
                                ExprMessages::NotAName("1I", NameKind::Variable), false},
                      ErrorCase{"NoStart", BlockKind::None, "I", "", "3", "1", BM::NoLoopStart(), false},
                      ErrorCase{"NoStep", BlockKind::LoopEnd, "I", "1", "3", "", BM::NoLoopStep(), false},
                      ErrorCase{"NoEndAfterTheStart", BlockKind::None, "I", "1", "", "1", BM::NoLoopEnd(), true},
                      ErrorCase{"NoEndAfterTheStep", BlockKind::LoopEnd, "I", "", "", "1", BM::NoLoopEnd(), true},
                      ErrorCase{"StartFails", BlockKind::None, "I", "1/0", "3", "1",
                                ExprMessages::RunError(RunError::DivByZero, ExprMessages::NoPointTail()), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StepForLoopTest, MessagesAsShown) {
  EXPECT_EQ(Utf8(BM::LoopParamNotInt()), "Ошибка !\r\rПараметр цикла должен быть\rпеременной целого типа.");
  EXPECT_EQ(Utf8(BM::NoLoopStart()), "Ошибка!\r\rНе задано начальное значение\rпараметра цикла.");
}

TEST(CheckLoopParamTest, GivesThePositionOfAnIntegerCounter) {
  Counter f;
  int pos = 0;
  EXPECT_FALSE(CheckLoopParam(f.d, " N ", pos));
  EXPECT_EQ(pos, 3);
}

// A loop text whose type is not a number leaves type 0; the fields then reach the operations
// empty or as a condition, and each refuses with its own message instead of acting on them.
TEST(LoopTypeZeroTest, OperationsRefuseTheFieldsOfAnUnreadableLoopText) {
  Counter f;
  LoopFields loop;
  EXPECT_TRUE(ReadLoopText(f.d, "ДЛЯ; L; I; 1; 3; 1"_cp, loop));
  EXPECT_EQ(loop.Type, LoopKind::None);
  EXPECT_TRUE(StepForLoop(f.d, {BlockKind::None, ""}, loop, f.step));
  EXPECT_TRUE(IsUndef(f.I()));
  ASSERT_EQ(f.errors.Messages.size(), 2u);
  EXPECT_EQ(f.errors.Messages[1], BM::NoLoopParam());

  Counter g;
  EXPECT_TRUE(ReadLoopText(g.d, "ПОКА; L"_cp, loop));
  bool held = false;
  EXPECT_TRUE(EvalLoopCondition(g.d, loop.Cond, held));
  ASSERT_EQ(g.errors.Messages.size(), 2u);
  EXPECT_EQ(g.errors.Messages[1], BM::NoLoopCondition());
}

}  // namespace

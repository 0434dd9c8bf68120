/*
 * Tests the fork and loop conditions, which evaluate a logical text against the store into a true
 * or false decision. They keep the prepared expression, so the trace can show the condition with
 * values in place of names. Both kinds must decide alike, while an empty text gets a message of
 * each kind's own.
 */
#include <gtest/gtest.h>

#include "core/blocks/BlockMessages.h"
#include "core/blocks/Conditions.h"
#include "core/expr/ExprFixture.h"

namespace {

namespace BM = BlockMessages;

struct CondCase {
  const char* name;
  const char* text;
  bool result;
  const char* condText;
};

class ForkLoopConditionTest : public ::testing::TestWithParam<CondCase> {};

TEST_P(ForkLoopConditionTest, ForkAndLoopDecideAlike) {
  const CondCase& c = GetParam();
  using Eval = bool (*)(SchemeData&, const std::string&, PreparedExpr&, bool&);
  // Each evaluator gets a fresh fixture, so the messages and kept expression of the first cannot
  // carry into the second.
  for (Eval eval : {Eval(EvalForkCondition), Eval(EvalLoopCondition)}) {
    ExprFixture f;
    f.Var("A", ElemType::Int, 5);
    f.Var("B", ElemType::Int, 13);
    PreparedExpr kept;
    // Starting from the opposite answer shows that the call sets the decision rather than leaving
    // it as it was.
    bool result = !c.result;
    ASSERT_FALSE(eval(f.d, Cp1251(c.text), kept, result));
    EXPECT_EQ(result, c.result);
    // The current values are put into the kept expression: with A = 5 and B = 13, "A > B" reads "5
    // > 13".
    EXPECT_EQ(Utf8(DecidedConditionText(f.d, kept)), c.condText);
    EXPECT_TRUE(f.errors.Messages.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ForkLoopConditionTest,
                         ::testing::Values(CondCase{"WorkedExampleFork", "A > B", false, "5 > 13"},
                                           CondCase{"True", "B > A", true, "13 > 5"},
                                           CondCase{"Compound", "(A < B) and (B > 0)", true, "(5 < 13) and (13 > 0)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ForkLoopConditionTest, EmptyTextHasAMessageOfItsKind) {
  Fixture f;
  bool result = false;
  EXPECT_TRUE(EvalForkCondition(f.d, "", result));
  EXPECT_TRUE(EvalLoopCondition(f.d, "", result));
  EXPECT_EQ(f.errors.Messages, (std::vector<std::string>{BM::NoForkCondition(), BM::NoLoopCondition()}));
  EXPECT_EQ(f.Messages()[0], "Ошибка!\r\rНе задано логическое выражение\rв операторе ветвления.");
  EXPECT_EQ(f.Messages()[1], "Ошибка!\r\rНе задано условие завершения\rв операторе цикла.");
}

TEST(ForkLoopConditionTest, BlankTextIsLeftToTheParser) {
  Fixture f;
  bool result = false;
  // Only an empty string gets the missing-condition message; blanks go on to the parser, which
  // reports its own error.
  EXPECT_TRUE(EvalForkCondition(f.d, "   ", result));
  ASSERT_EQ(f.errors.Messages.size(), 1u);
  EXPECT_NE(f.errors.Messages[0], BM::NoForkCondition());
}

// The decision is the caller's: a text that is refused or does not parse leaves it as it was,
// a failed evaluation makes it false.
struct KeptCase {
  const char* name;
  const char* text;
  bool result;  // the decision afterwards, true before
};

class ConditionErrorTest : public ::testing::TestWithParam<KeptCase> {};

TEST_P(ConditionErrorTest, LeavesTheDecisionOrMakesItFalse) {
  const KeptCase& c = GetParam();
  ExprFixture f;
  f.Var("A", ElemType::Int, 5);
  // U is declared without a value, so evaluating "U > A" fails at run time and makes the decision
  // false, while the syntax error in "A >" leaves it true.
  f.Var("U", ElemType::Int);
  bool result = true;
  EXPECT_TRUE(EvalForkCondition(f.d, Cp1251(c.text), result));
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(f.errors.Messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionErrorTest,
                         ::testing::Values(KeptCase{"Empty", "", true}, KeptCase{"SyntaxError", "A >", true},
                                           KeptCase{"FailedEvaluation", "U > A", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

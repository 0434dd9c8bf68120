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
  using Eval = bool (*)(SchemeData&, const std::string&);
  for (Eval eval : {Eval(EvalForkCondition), Eval(EvalLoopCondition)}) {
    ExprFixture f;
    f.Var("A", ElemType::Int, 5);
    f.Var("B", ElemType::Int, 13);
    f.d.CondResult = !c.result;
    ASSERT_FALSE(eval(f.d, W(c.text)));
    EXPECT_EQ(f.d.CondResult, c.result);
    EXPECT_EQ(Utf8(f.d.CondText), c.condText);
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
  EXPECT_TRUE(EvalForkCondition(f.d, ""));
  EXPECT_TRUE(EvalLoopCondition(f.d, ""));
  EXPECT_EQ(f.errors.Messages, (std::vector<std::string>{BM::NoForkCondition(), BM::NoLoopCondition()}));
  EXPECT_EQ(f.Messages()[0], "Ошибка!\r\rНе задано логическое выражение\rв операторе ветвления.");
  EXPECT_EQ(f.Messages()[1], "Ошибка!\r\rНе задано условие завершения\rв операторе цикла.");
}

TEST(ForkLoopConditionTest, BlankTextIsLeftToTheParser) {
  Fixture f;
  EXPECT_TRUE(EvalForkCondition(f.d, "   "));
  ASSERT_EQ(f.errors.Messages.size(), 1u);
  EXPECT_NE(f.errors.Messages[0], BM::NoForkCondition());
}

TEST(ForkLoopConditionTest, SyntaxErrorKeepsTheLastResultAndText) {
  ExprFixture f;
  f.Var("A", ElemType::Int, 5);
  f.d.CondResult = true;
  f.d.CondText = "before";
  EXPECT_TRUE(EvalForkCondition(f.d, "A >"));
  EXPECT_TRUE(f.d.CondResult);
  EXPECT_EQ(f.d.CondText, "before");
  EXPECT_EQ(f.errors.Messages.size(), 1u);
}

}  // namespace

// Expressions evaluated again through a kept tree: the values they read and the messages they
// show must be those of a fresh parse.
#include <gtest/gtest.h>

#include "ExprFixture.h"
#include "core/expr/ExprEval.h"

namespace {

TEST(PreparedExprTest, ValuesAreReadAtEveryEvaluation) {
  ExprFixture f;
  f.Vect("V", ElemType::Real, {1, 2, 3});
  PreparedExpr kept;
  Real value = 0;
  ASSERT_FALSE(CalcFormula(f.d, "V[2] + V[3]", kept, value));
  EXPECT_EQ(value, 5);
  ASSERT_TRUE(kept.Tree);
  f.d.Vects[0].At(2) = 10;
  ASSERT_FALSE(CalcFormula(f.d, "V[2] + V[3]", kept, value));
  EXPECT_EQ(value, 13);
}

TEST(PreparedExprTest, EverySyntaxErrorIsShownAgain) {
  ExprFixture f;
  f.Var("A", ElemType::Real, 1);
  PreparedExpr kept;
  Real value = 5;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(CalcFormula(f.d, "A + * 2", kept, value));
    EXPECT_FALSE(kept.Tree);
    EXPECT_EQ(f.Messages().size(), static_cast<size_t>(k));
  }
  EXPECT_EQ(value, 5);
}

TEST(PreparedExprTest, EveryRunTimeErrorIsShownAgain) {
  ExprFixture f;
  f.Var("A", ElemType::Real, 0);
  PreparedExpr kept;
  Real value = 5;
  for (int k = 1; k <= 2; ++k) {
    EXPECT_TRUE(CalcFormula(f.d, "1 / A", kept, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(f.Messages().size(), static_cast<size_t>(k));
  }
  f.d.Vars[0].Value = 4;
  ASSERT_FALSE(CalcFormula(f.d, "1 / A", kept, value));
  EXPECT_EQ(value, 0.25L);
}

TEST(PreparedExprTest, KeptConditionGivesItsTextEveryTime) {
  ExprFixture f;
  f.Var("A", ElemType::Real, 3);
  PreparedExpr kept;
  bool result = false;
  ASSERT_FALSE(CalcCondition(f.d, "A > 2", kept, result));
  EXPECT_TRUE(result);
  EXPECT_EQ(ConditionText(f.d, kept.Tree.get(), f.Tables()), "3 > 2");
  f.d.Vars[0].Value = 1;
  ASSERT_FALSE(CalcCondition(f.d, "A > 2", kept, result));
  EXPECT_FALSE(result);
  EXPECT_EQ(ConditionText(f.d, kept.Tree.get(), f.Tables()), "1 > 2");
}

}  // namespace

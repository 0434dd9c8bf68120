// Expressions evaluated again through the kept trees: the names they bind and the messages
// they show must be those of a fresh parse.
#include <gtest/gtest.h>

#include "ExprFixture.h"
#include "core/expr/ExprEval.h"
#include "core/expr/ParseCache.h"

namespace {

// An expression fixture whose data module keeps the trees it parses, as a running engine does.
struct CachedExprFixture : ExprFixture {
  CachedExprFixture() { d.Parsed = &cache; }
  ParseCache cache;
};

TEST(ParseCacheTest, ReboundWhenTheNamesChangePlaces) {
  CachedExprFixture f;
  f.Var("A", TypReal, 2);
  f.Var("B", TypReal, 30);
  Real value = 0;
  ASSERT_FALSE(CalcFormula(f.d, "A - B / 10", value));
  EXPECT_EQ(value, -1);
  // The same text in a scheme that declares the names the other way round.
  f.d.VarCount = 0;
  f.Var("B", TypReal, 50);
  f.Var("A", TypReal, 7);
  ASSERT_FALSE(CalcFormula(f.d, "A - B / 10", value));
  EXPECT_EQ(value, 2);
}

TEST(ParseCacheTest, ANameThatIsNoLongerDeclaredIsReported) {
  CachedExprFixture f;
  f.Var("X", TypReal, 4);
  Real value = 0;
  ASSERT_FALSE(CalcFormula(f.d, "X * X", value));
  EXPECT_EQ(value, 16);
  f.d.Vars[0].Name = "Y";
  EXPECT_TRUE(CalcFormula(f.d, "X * X", value));
  EXPECT_EQ(f.Messages().size(), 1u);
}

TEST(ParseCacheTest, TablesOfTheSameNamesShareTheTree) {
  CachedExprFixture f;
  f.Vect("V", TypReal, {1, 2, 3});
  Real value = 0;
  ASSERT_FALSE(CalcFormula(f.d, "V[2] + V[3]", value));
  EXPECT_EQ(value, 5);
  f.d.Vects[0].At(2) = 10;  // values are read at every evaluation
  ASSERT_FALSE(CalcFormula(f.d, "V[2] + V[3]", value));
  EXPECT_EQ(value, 13);
}

TEST(ParseCacheTest, EverySyntaxErrorIsShownAgain) {
  CachedExprFixture f;
  f.Var("A", TypReal, 1);
  Real value = 5;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(CalcFormula(f.d, "A + * 2", value));
    EXPECT_EQ(f.Messages().size(), static_cast<size_t>(k));
  }
  EXPECT_EQ(value, 5);
}

TEST(ParseCacheTest, FormulaAndConditionOfOneTextKeptApart) {
  CachedExprFixture f;
  f.Var("A", TypReal, 3);
  Real value = 0;
  ASSERT_FALSE(CalcFormula(f.d, "A", value));
  EXPECT_EQ(value, 3);
  bool result = true;
  EXPECT_TRUE(CalcCondition(f.d, "A", result));  // a condition needs a relation
  EXPECT_EQ(f.Messages().size(), 1u);
  ASSERT_FALSE(CalcCondition(f.d, "A > 2", result));
  EXPECT_TRUE(result);
  EXPECT_EQ(f.d.CondText, "3 > 2");
}

}  // namespace

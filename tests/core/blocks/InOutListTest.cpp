/*
 * Checks how AnalInOutList turns an input/output list into d.IOList entries, and how FormatOutItem
 * renders one listed item as a «name = value» line. Each check analyses the text first and then
 * asks for an item by its 1-based number. FormatOutItem writes into its text argument only when it
 * can, so callers seed that text with "unchanged" to see whether it was written. Errors are
 * collected in the fixture's message list.
 */
#include <gtest/gtest.h>

#include "core/blocks/Assignment.h"
#include "core/blocks/BlockMessages.h"
#include "core/blocks/InOutList.h"
#include "core/expr/ExprFixture.h"
#include "core/expr/ExprMessages.h"
#include "core/expr/Names.h"

namespace {

// Integer D = 13, integer X, real Y, an undefined integer A, a real vector V[1..3] and an
// integer matrix M[1..2,1..2].
struct Outputs : ExprFixture {
  Outputs() {
    Var("D", ElemType::Int, 13);
    Var("X", ElemType::Int, 0);
    Var("Y", ElemType::Real, 0);
    Var("A", ElemType::Int);
    Vect("V", ElemType::Real, {0.5L, 1E-7L, 123456789});
    // The integer matrix is given 6.5 so that the MatrixElementRounded case sees it shown as 6,
    // the even neighbour.
    Matr("M", ElemType::Int, 2, 2).At(1, 2) = 6.5L;
  }
  // The output line of a one-item list.
  std::string Line(const std::string& item) {
    // Analysis returns false on success.
    EXPECT_FALSE(AnalInOutList(d, Cp1251(item))) << item;
    std::string text = "unchanged";
    FormatOutItem(d, 1, text);
    return Utf8(text);
  }
};

TEST(AnalInOutListTest, ItemsOfTheBlock) {
  Outputs f;
  f.d.ConstsAllowed = true;  // left on by a call: the block's list takes no numbers
  // IOList is 0-based. An index is kept as its text, and a bare V is a whole vector with no index.
  ASSERT_FALSE(AnalInOutList(f.d, "D, V[X+1], M[1, 2], V"_cp));
  ASSERT_EQ(f.d.IOCount, 4);
  EXPECT_EQ(f.d.IOList[0].Kind, ItemKind::Var);
  EXPECT_EQ(f.d.IOList[1].Kind, ItemKind::Vect);
  EXPECT_EQ(f.d.IOList[1].Index1, "X+1");
  EXPECT_EQ(f.d.IOList[2].Kind, ItemKind::Matr);
  EXPECT_EQ(f.d.IOList[3].Kind, ItemKind::Vect);
  EXPECT_TRUE(f.d.IOList[3].Index1.empty());
  EXPECT_FALSE(f.d.ConstsAllowed);
  EXPECT_TRUE(AnalInOutList(f.d, "3.5"));
  EXPECT_EQ(f.errors.Messages, std::vector<std::string>{ExprMessages::NotAName("3.5", NameKind::Variable)});
}

struct OutCase {
  const char* name;
  const char* assignment;  // executed first, "" for none
  const char* item;
  const char* line;
};

class FormatOutItemTest : public ::testing::TestWithParam<OutCase> {};

TEST_P(FormatOutItemTest, NameAndValue) {
  const OutCase& c = GetParam();
  Outputs f;
  if (*c.assignment) {
    AssignResult assigned;
    ASSERT_FALSE(ExecAssignBlock(f.d, Cp1251(c.assignment), assigned));
  }
  EXPECT_EQ(f.Line(c.item), c.line);
  EXPECT_TRUE(f.errors.Messages.empty());
}

// Integers round half to even: 7/2 = 3.5 gives 4, 5/2 = 2.5 gives 2, and -3.5 gives -4. Reals keep
// eight significant digits and a three-digit exponent, so 123456789 shows as 1.2345679E008.
// Indices appear evaluated: V[1+2] as V[3], and M[1, D-11] with D = 13 as M[1,2].
INSTANTIATE_TEST_SUITE_P(Cases, FormatOutItemTest,
                         ::testing::Values(OutCase{"IntegerVariable", "", "D", "D = 13"},
                                           OutCase{"IntegerShownRounded", "X := 7/2", "X", "X = 4"},
                                           OutCase{"HalfGoesToEven", "X := 5/2", "X", "X = 2"},
                                           OutCase{"NegativeHalfGoesToEven", "X := -7/2", "X", "X = -4"},
                                           OutCase{"RealEightDigits", "Y := 1/3", "Y", "Y = 0.33333333"},
                                           OutCase{"RealWholeNumber", "Y := 120", "Y", "Y = 120"},
                                           OutCase{"RealSmall", "", "V[2]", "V[2] = 1E-007"},
                                           OutCase{"RealLarge", "", "V[1+2]", "V[3] = 1.2345679E008"},
                                           OutCase{"VectorElement", "", "V[1]", "V[1] = 0.5"},
                                           OutCase{"MatrixElementRounded", "", "M[1, D-11]", "M[1,2] = 6"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatOutItemTest, UndefinedValueIsReportedAndLeftEmpty) {
  Outputs f;
  EXPECT_EQ(f.Line("A"), "A = ");
  EXPECT_EQ(f.Messages(), std::vector<std::string>{"Ошибка!\r\rНе определено значение переменной A."});
  Outputs g;
  // Storing UndefValue in an element makes it behave like a variable declared without a value.
  g.d.Matrs[0].At(2, 2) = UndefValue;
  EXPECT_EQ(g.Line("M[2,2]"), "M[2,2] = ");
  EXPECT_EQ(g.errors.Messages, std::vector<std::string>{BlockMessages::UndefOutValue("M[2,2]")});
}

TEST(FormatOutItemTest, IndexErrorLeavesTheTextWithoutAnErrorFlag) {
  Outputs f;
  // Analysis accepts V[D]; the range is checked while formatting, where D = 13 exceeds V's 3
  // elements.
  ASSERT_FALSE(AnalInOutList(f.d, "V[D]"_cp));
  std::string text = "unchanged";
  EXPECT_FALSE(FormatOutItem(f.d, 1, text));
  EXPECT_EQ(text, "unchanged");
  EXPECT_EQ(f.errors.Messages, std::vector<std::string>{ExprMessages::ItemIndexRange(13, 3)});
}

TEST(FormatOutItemTest, RefusesAnItemThatIsNotInTheList) {
  Outputs f;
  ASSERT_FALSE(AnalInOutList(f.d, "D"_cp));
  std::string text = "unchanged";
  // With one item, both 0 and 2 lie outside the 1-based numbering.
  EXPECT_TRUE(FormatOutItem(f.d, 0, text));
  EXPECT_TRUE(FormatOutItem(f.d, 2, text));
  EXPECT_EQ(text, "unchanged");
}

}  // namespace

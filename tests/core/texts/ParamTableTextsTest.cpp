/*
 * Checks how ComposeParamTable and RecordParamTable list a procedure's parameters as rows of
 * actual text, formal text and value. Row fills the next slot of d's parallel arrays, while
 * InParamCount and OutParamCount set how many rows appear on each side. ShowOutParams switches
 * from the input side to the output side.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/texts/ParamTableTexts.h"

namespace {

class ParamTableTextsTest : public Fixture, public ::testing::Test {
 protected:
  // Converts the UTF-8 texts with Cp1251 and writes all three arrays at index rows_, then advances
  // it, so the calls fill rows 0, 1, 2 in order.
  void Row(const std::string& actual, const std::string& formal, Real value) {
    size_t r = static_cast<size_t>(rows_++);
    d.ParamActualTexts[r] = Cp1251(actual);
    d.ParamFormalTexts[r] = Cp1251(formal);
    d.ParamValues[r] = value;
  }
  int rows_ = 0;
};

// Rows are joined by "; " and fields by "|". The value field is three blanks for both rows whose
// value is undefined, while 7 and 2.5 are shown plainly.
TEST_F(ParamTableTextsTest, InputSideLeavesTablesAndUndefinedValuesBlank) {
  Row("A[K+1]", "X(цел)", 7);
  Row("V[5]", "W[N](вещ)", UndefValue);
  Row("2.5", "Y(вещ)", 2.5L);
  Row("B", "Z(вещ)", UndefValue);
  d.InParamCount = 4;
  d.OutParamCount = 1;
  EXPECT_EQ(Utf8(RecordParamTable(ComposeParamTable(d))),
            "params\t Входные параметры процедуры \tA[K+1]|X(цел)|7; V[5]|W[N](вещ)|   ; 2.5|Y(вещ)|2.5; B|Z(вещ)|   ");
}

// Only the first OutParamCount rows (2 of the 3) appear. Values carry 15 significant digits and
// the regional comma, so 1/3 becomes "0,333333333333333".
TEST_F(ParamTableTextsTest, OutputSideShowsFifteenDigitsWithTheRegionalSeparator) {
  Row("S", "S(вещ)", 1.0L / 3);
  Row("N", "N(цел)", -4);
  Row("unused", "", 0);
  d.ShowOutParams = true;
  d.InParamCount = 3;
  d.OutParamCount = 2;
  DecimalSeparatorScope comma(',');
  ParamTableContent c = ComposeParamTable(d);
  EXPECT_EQ(Utf8(c.Caption), " Выходные параметры процедуры ");
  ASSERT_EQ(c.Rows.size(), 2u);
  EXPECT_EQ(c.Rows[0].Value, "0,333333333333333");
  EXPECT_EQ(c.Rows[1].Value, "-4");
}

// A count of -1 yields the caption with no rows, and MaxParams+5 is cut down to MaxParams rows.
TEST_F(ParamTableTextsTest, CountsOutsideTheRowsAreHeldToThem) {
  d.InParamCount = -1;
  EXPECT_EQ(Utf8(RecordParamTable(ComposeParamTable(d))), "params\t Входные параметры процедуры \t");
  d.InParamCount = MaxParams + 5;
  EXPECT_EQ(ComposeParamTable(d).Rows.size(), static_cast<size_t>(MaxParams));
}

}  // namespace

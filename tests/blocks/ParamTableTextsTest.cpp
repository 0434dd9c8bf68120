/*
 * Tests that compose the table of a procedure's input or output parameters, whose rows pair an
 * actual and a formal parameter with a value, and record it as one line split by tabs and
 * semicolons.
 */
#include "blocks/ParamTableTexts.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

TEST(ParamTableTextsTest, InputSideWithTableAndUndefinedValueLeftBlank) {
  std::vector<ParamRow> rows = {{W("A[K+1]"), W("X(цел)"), 7},
                                {W("V[5]"), W("W[N](вещ)"), UndefValue},
                                {"2.5", W("Y(вещ)"), 2.5L},
                                {"B", W("Z(вещ)"), UndefValue}};
  ParamTableContent c = ComposeParamTable(false, rows);
  // An undefined value shows as three blanks, while actual texts such as "A[K+1]" stay as written.
  EXPECT_EQ(Utf8(RecordParamTable(c)),
            "params\t Входные параметры процедуры \tA[K+1]|X(цел)|7; V[5]|W[N](вещ)|   ; 2.5|Y(вещ)|2.5; B|Z(вещ)|   ");
}

TEST(ParamTableTextsTest, OutputSideShowsFifteenDigits) {
  ParamTableContent c = ComposeParamTable(true, {{"S", W("S(вещ)"), 1.0L / 3}, {"N", W("N(цел)"), -4}});
  EXPECT_EQ(Utf8(c.Caption), " Выходные параметры процедуры ");
  EXPECT_EQ(c.Rows[0].Value, "0.333333333333333");
  EXPECT_EQ(c.Rows[1].Value, "-4");
}

TEST(ParamTableTextsTest, NoParametersGiveNoRows) {
  EXPECT_EQ(Utf8(RecordParamTable(ComposeParamTable(true, {}))), "params\t Выходные параметры процедуры \t");
}

}  // namespace

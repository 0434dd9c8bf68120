/*
 * Tests the number texts and their reverse conversions. GenText is checked in three ways: against
 * a table of expected general-format texts, for the greatest length of its extreme outputs, and
 * against the C library's exponent form on whole values around rounding ties. It is also run under
 * a comma as the decimal separator. IntText and RoundToInt are tested for rounding and clamping.
 * TextToReal and TextToInt are tested for the position of the first character they cannot use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/model/Number.h"

namespace {

// One row of the table: the value, the number of significant digits, the least width of the
// exponent, and the text expected.
struct GenCase {
  long double value;
  int digits;
  // Shorter exponents are padded with zeros to this width: 100000 with 2 gives "1E05", 1.5E-300
  // with 9 gives "1.5E-00000300", and 0 writes the exponent as it is.
  int expDigits;
  const char* text;
};

class GenTextTest : public ::testing::TestWithParam<GenCase> {};

TEST_P(GenTextTest, FormatsAsTheGeneralFormat) {
  const GenCase& c = GetParam();
  EXPECT_EQ(GenText(c.value, c.digits, c.expDigits), c.text);
}

// Traced: 999999.5 rounded to 6 digits becomes 1000000, which needs 7 digits, so it moves to the
// exponent form "1E6". 99999 with 5 digits fits exactly and stays in fixed form.
INSTANTIATE_TEST_SUITE_P(
    Cases, GenTextTest,
    ::testing::Values(GenCase{0, 8, 3, "0"}, GenCase{13, 8, 3, "13"}, GenCase{-2.5L, 8, 3, "-2.5"},
                      GenCase{1.0L / 3, 8, 3, "0.33333333"}, GenCase{123456789, 8, 3, "1.2345679E008"},
                      GenCase{12345678, 8, 3, "12345678"}, GenCase{100000, 5, 2, "1E05"}, GenCase{99999, 5, 2, "99999"},
                      GenCase{0.00001L, 5, 2, "0.00001"}, GenCase{0.000001L, 5, 2, "1E-06"},
                      GenCase{1E20L, 9, 0, "1E20"}, GenCase{2.0L / 3, 5, 2, "0.66667"}, GenCase{999999.5L, 6, 0, "1E6"},
                      GenCase{-0.000012345L, 8, 3, "-0.000012345"}, GenCase{3.141592653589L, 15, 0, "3.141592653589"},
                      // Whole values rounded to fewer digits: halves to even, carries into the exponent.
                      GenCase{125, 2, 0, "1.2E2"}, GenCase{135, 2, 0, "1.4E2"}, GenCase{-125, 2, 0, "-1.2E2"},
                      GenCase{1250001, 2, 0, "1.3E6"}, GenCase{99999, 4, 0, "1E5"}, GenCase{1000000, 5, 2, "1E06"},
                      GenCase{333333833333500000.0L, 8, 3, "3.3333383E017"},
                      GenCase{18446744073709551615.0L, 18, 0, "1.84467440737095516E19"},
                      // Whole values that fit the digits are written in full, with their sign.
                      GenCase{-13, 8, 3, "-13"}, GenCase{999999999999999999.0L, 18, 0, "999999999999999999"},
                      GenCase{1, 1, 0, "1"}, GenCase{10, 1, 0, "1E1"}, GenCase{-7, 0, 0, "-7"},
                      // Whole values from 2^63 on are rounded by the general routine, to the same digits.
                      GenCase{9223372036854775807.0L, 18, 0, "9.22337203685477581E18"},
                      GenCase{-9223372036854775808.0L, 18, 0, "-9.22337203685477581E18"},
                      GenCase{18446744073709551616.0L, 18, 0, "1.84467440737095516E19"},
                      GenCase{18446744073709551616.0L, 20, 0, "1.84467440737095516E19"},
                      // Fractions: rounded into the exponent form, or split by the separator.
                      GenCase{1234567.89L, 5, 2, "1.2346E06"}, GenCase{123.456L, 5, 0, "123.46"},
                      GenCase{-99.996L, 4, 0, "-100"}, GenCase{0.5L, 1, 0, "0.5"},
                      GenCase{1.5E-300L, 3, 9, "1.5E-00000300"},
                      // Zero of either sign, the infinities and no number at all.
                      GenCase{-0.0L, 8, 3, "0"}, GenCase{HUGE_VALL, 8, 3, "INF"}, GenCase{-HUGE_VALL, 8, 3, "-INF"},
                      GenCase{std::numeric_limits<long double>::quiet_NaN(), 8, 3, "NAN"}));

// The longest texts of any width of the value type fit the room the callers give them.
TEST(GenTextTest, TheLongestTextsFitTheirRoom) {
  using Limits = std::numeric_limits<long double>;
  // max and lowest give the longest positive exponents, min and denorm_min the most negative ones,
  // and the last three have long mantissas with a sign. Every digit count is tried, together with
  // exponent padding up to 20.
  for (long double v : {Limits::max(), Limits::lowest(), Limits::min(), -Limits::denorm_min(),
                        -0.000012345678901234567L, -1844674407370955161.0L, -123456789012345678.9L})
    for (int digits = 1; digits <= 18; ++digits)
      for (int minExpDigits : {0, 8, 20}) {
        const std::string text = GenText(v, digits, minExpDigits);
        EXPECT_LE(text.size(), GenTextRoom) << text;
      }
}

// Whole values are formatted without the C library; their digits and exponent must be the ones
// the library's exponent form gives, for every digit count and around every rounding tie.
TEST(GenTextTest, WholeValuesRoundLikeTheExponentForm) {
  // Builds the reference from "%.*Le" with digits-1 places after the point, which gives digits
  // significant digits. For example, 125 with 2 digits gives "1.2e+02", so the mantissa is "1.2"
  // and the exponent 2, and the result is "1.2E2".
  auto expected = [](long double v, int digits) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.*Le", digits - 1, v);
    std::string e = buf;
    size_t ePos = e.find('e');
    std::string mant = e.substr(0, ePos);
    int exp10 = std::atoi(e.c_str() + ePos + 1);
    // Zeros are stripped only after a point, so a one-digit mantissa such as "1" is left whole,
    // and the bare point goes with them.
    if (mant.find('.') != std::string::npos) {
      while (mant.back() == '0') mant.pop_back();
      if (mant.back() == '.') mant.pop_back();
    }
    // The exponent is written by std::to_string, with no plus sign and no padding, which matches
    // GenText with minExpDigits 0.
    return mant + "E" + std::to_string(exp10);
  };
  std::vector<long double> values;
  for (unsigned long long scale = 10; scale <= 1000000000000000000ULL; scale *= 10)
    for (unsigned long long m : {1ULL, 5ULL, 15ULL, 25ULL, 95ULL, 99ULL, 105ULL, 12345ULL, 99995ULL, 123455ULL})
      for (long long delta : {-1LL, 0LL, 1LL}) {
        // Each base is m times a power of ten, and the m values end in 5 so that they place ties
        // at several rounding positions. Adding -1 and +1 lands just below and just above each
        // tie. For example, m = 12345 with scale 10 gives 12344, 12345 and 12346, and 12345 is a
        // tie at 4 digits.
        long double v = static_cast<long double>(m) * static_cast<long double>(scale) / 10 + delta;
        values.push_back(v);
        values.push_back(-v);
      }
  for (long double v : values)
    for (int digits = 1; digits <= 18; ++digits) {
      if (std::fabs(v) < std::pow(10.0L, digits)) continue;  // fixed notation: the integer text
      // With 0 exponent digits the two texts compare directly. Negative values are pushed too, so
      // the sign is checked with the rounding.
      EXPECT_EQ(GenText(v, digits, 0), expected(v, digits))
          << static_cast<double>(v) << " with " << digits << " digits";
    }
}

TEST(GenTextTest, UsesTheRegionalSeparator) {
  // The separator holds only for this scope. Both the fixed form and the exponent form must use
  // it.
  DecimalSeparatorScope comma(',');
  EXPECT_EQ(GenText(2.5L, 8, 3), "2,5");
  EXPECT_EQ(GenText(1.5E30L, 8, 3), "1,5E030");
}

TEST(IntTextTest, RoundsHalvesToEven) {
  // IntText rounds halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(IntText(2.5L), "2");
  EXPECT_EQ(IntText(3.5L), "4");
  EXPECT_EQ(IntText(-2.5L), "-2");
  // A rounded negative fraction that becomes zero is written without a minus sign.
  EXPECT_EQ(IntText(-0.4L), "0");
  EXPECT_EQ(IntText(120), "120");
  // A value beyond the int range is clamped to the largest int rather than wrapping.
  EXPECT_EQ(RoundToInt(1E30L), 2147483647);
}

// errorPos is the 1-based position of the first unusable character, or 0 on success. Empty text
// reports 1, and "-" reports 2, the place just after the sign.
struct ConvCase {
  const char* text;
  int errorPos;
  long double value;
};

class TextToRealTest : public ::testing::TestWithParam<ConvCase> {};

TEST_P(TextToRealTest, ReportsTheFirstUnusableCharacter) {
  const ConvCase& c = GetParam();
  // v starts at -1, so a success that left v unchanged would fail the comparison.
  long double v = -1;
  EXPECT_EQ(TextToReal(c.text, v), c.errorPos) << c.text;
  if (c.errorPos == 0) {
    EXPECT_EQ(v, c.value) << c.text;
  }
}

// "1E5000" overflows to HUGE_VALL and still counts as a success. "1,5" stops at the comma, because
// the separator here is the point.
INSTANTIATE_TEST_SUITE_P(Cases, TextToRealTest,
                         ::testing::Values(ConvCase{"12", 0, 12}, ConvCase{"  -2.5", 0, -2.5L}, ConvCase{"+7", 0, 7},
                                           ConvCase{"1E3", 0, 1000}, ConvCase{"1.5e-2", 0, 0.015L}, ConvCase{"", 1, 0},
                                           ConvCase{"12a", 3, 0}, ConvCase{"1,5", 2, 0}, ConvCase{"1-2", 2, 0},
                                           ConvCase{"-", 2, 0}, ConvCase{"1E5000", 0, HUGE_VALL}));

TEST(TextToIntTest, AcceptsDigitsOnly) {
  int v = 0;
  EXPECT_EQ(TextToInt(" -42", v), 0);
  EXPECT_EQ(v, -42);
  EXPECT_EQ(TextToInt("12a", v), 3);
  EXPECT_EQ(TextToInt("", v), 1);
  // Leading spaces and a sign are accepted, but the point is not: "1.5" stops at position 2.
  EXPECT_EQ(TextToInt("1.5", v), 2);
}

}  // namespace

/*
 * Checks the built-in numeric functions, the power operation, the decimal order, the random
 * sequence and the run-time error messages through table cases. Each case runs on a fresh Fixture,
 * whose message list shows what a call reported. A guarded call gives a fallback value and exactly
 * one message, while other calls give none. Function codes are also checked against their
 * upper-case names.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ExprFixture.h"
#include "core/expr/Builtins.h"

namespace {

struct FuncCase {
  FuncCode code;
  Real x;
  Real result;
  const char* message;  // "" when the call reports nothing
};

// Lets gtest name a failing case by the function's name and its argument.
void PrintTo(const FuncCase& c, std::ostream* os) { *os << FuncName(c.code) << "(" << static_cast<double>(c.x) << ")"; }

class BuiltinFuncTest : public ::testing::TestWithParam<FuncCase> {};

TEST_P(BuiltinFuncTest, GivesTheResultOrTheFallbackWithItsMessage) {
  const FuncCase& c = GetParam();
  Fixture f;
  Real r = CallFunc(f.d, c.code, c.x);
  // The tolerance scales with the expected value: 1e-12 for results up to 1 in size, and 1.7e26
  // for the 1.7E38 fallback of Exp(86).
  EXPECT_NEAR(static_cast<double>(r), static_cast<double>(c.result),
              1e-12 * std::max(1.0, std::fabs(double(c.result))));
  if (*c.message)
    EXPECT_EQ(f.Messages(), std::vector<std::string>{c.message});
  else
    EXPECT_TRUE(f.Messages().empty());
}

const std::string kLn = "Логарифм отрицательного числа";
const std::string kOverflow = "Переполнение с плавающей точкой";

// Worked cases: Exp(86) overflows to 1.7E38, while Exp(-86) gives 0 silently. Ln(0) is reported
// like a negative argument. ArcSin(1.5) gives the same 1.5707963267945 as ArcSin(1), and
// -0.9999995 already gives the end value. Sh(-86) and Ch(-90) report the point without its sign.
// Fact truncates, so 4.9 gives 24 and -0.5 gives 1, while -1 is refused. Round takes halves to the
// even neighbour: -2.5 gives -2 and 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(
    Table, BuiltinFuncTest,
    ::testing::Values(
        FuncCase{FuncCode::Exp, 86, 1.7E38L,
                 "Ошибка времени исполнения !\r\rПереполнение с плавающей точкой\rв точке x = 86."},
        FuncCase{FuncCode::Exp, -86, 0, ""}, FuncCase{FuncCode::Exp, 1, std::exp(1.0L), ""},
        FuncCase{FuncCode::Th, 100, 1, ""}, FuncCase{FuncCode::Th, -100, -1, ""},
        FuncCase{FuncCode::Ln, 0, 0, "Ошибка времени исполнения !\r\rЛогарифм отрицательного числа\rв точке x = 0."},
        FuncCase{FuncCode::Ln, -2, 0, "Ошибка времени исполнения !\r\rЛогарифм отрицательного числа\rв точке x = -2."},
        FuncCase{FuncCode::ArcSin, 1, 1.5707963267945L, ""},
        FuncCase{FuncCode::ArcSin, 1.5L, 1.5707963267945L,
                 "Ошибка времени исполнения !\r\rНедопустимый аргумент функции ArcSin\rв точке x = 1.5."},
        FuncCase{FuncCode::ArcSin, -0.9999995L, -1.5707963267945L, ""},
        FuncCase{FuncCode::ArcSin, 0.5L, std::asin(0.5L), ""}, FuncCase{FuncCode::ArcCos, -1, 3.141592653589L, ""},
        FuncCase{FuncCode::ArcCos, 1, 0, ""}, FuncCase{FuncCode::ArcCos, 0, 1.5707963267945L, ""},
        FuncCase{FuncCode::ArcCos, 2, 0,
                 "Ошибка времени исполнения !\r\rНедопустимый аргумент функции ArcCos\rв точке x = 2."},
        FuncCase{FuncCode::ArTh, 0.5L, 0,
                 "Ошибка времени исполнения !\r\rНедопустимый аргумент функции ArcTanh\rв точке x = 0.5."},
        FuncCase{FuncCode::ArTh, 3, 0.5L * std::log(2.0L), ""},
        FuncCase{FuncCode::ArCh, 0.5L, 0,
                 "Ошибка времени исполнения !\r\rНедопустимый аргумент функции ArcCosh\rв точке x = 0.5."},
        FuncCase{FuncCode::ArCh, 1, 0, ""}, FuncCase{FuncCode::ArSh, 0, 0, ""},
        FuncCase{FuncCode::Sh, 86, 8.5E37L,
                 "Ошибка времени исполнения !\r\rПереполнение с плавающей точкой\rв точке x = 86."},
        FuncCase{FuncCode::Sh, -86, -8.5E37L,
                 "Ошибка времени исполнения !\r\rПереполнение с плавающей точкой\rв точке x = 86."},
        FuncCase{FuncCode::Ch, -90, 8.5E37L,
                 "Ошибка времени исполнения !\r\rПереполнение с плавающей точкой\rв точке x = 90."},
        FuncCase{FuncCode::Fact, 4.9L, 24, ""},
        FuncCase{FuncCode::Fact, -1, 0,
                 "Ошибка времени исполнения !\r\rФакториал отрицательного числа\rв точке x = -1."},
        FuncCase{FuncCode::Fact, -0.5L, 1, ""}, FuncCase{FuncCode::Fact, 0, 1, ""},
        FuncCase{FuncCode::Fact, 1.9L, 1, ""}, FuncCase{FuncCode::Fact, 13, 6227020800.0L, ""},
        FuncCase{FuncCode::Fact, 20, 2432902008176640000.0L, ""}, FuncCase{FuncCode::Sgn, 0, 0, ""},
        FuncCase{FuncCode::Sgn, -3, -1, ""}, FuncCase{FuncCode::H, 0, 1, ""}, FuncCase{FuncCode::H, -1E-30L, 0, ""},
        FuncCase{FuncCode::Round, -2.5L, -2, ""}, FuncCase{FuncCode::Round, 2.5L, 2, ""},
        FuncCase{FuncCode::Round, 3.5L, 4, ""}, FuncCase{FuncCode::Frac, -2.75L, -0.75L, ""},
        FuncCase{FuncCode::Trunc, -2.75L, -2, ""}, FuncCase{FuncCode::Deg, 3.141592653589L, 180, ""},
        FuncCase{FuncCode::Rad, 180, 3.141592653589L, ""}, FuncCase{FuncCode::Tg, 0, 0, ""},
        FuncCase{FuncCode::Neg, 2, -2, ""}, FuncCase{FuncCode::Abs, -2, 2, ""}));

// A huge argument is not refused: the product grows to infinity and no message is shown.
TEST(BuiltinFuncTest, FactOfAHugeArgumentEndsAtTheOverflowOfTheProduct) {
  Fixture f;
  EXPECT_TRUE(std::isinf(CallFunc(f.d, FuncCode::Fact, 1E30L)));
  EXPECT_TRUE(f.Messages().empty());
}

TEST(BuiltinFuncTest, FunctionNamesAreKnownByTheirCodes) {
  // Only upper-case names are known, so "sin" and the unknown "ARCTAN" both give -1. Neg, the code
  // of unary minus, has an empty name.
  EXPECT_EQ(FindFuncCode("SIN"), ToUnderlying(FuncCode::Sin));
  EXPECT_EQ(FindFuncCode("FACT"), ToUnderlying(FuncCode::Fact));
  EXPECT_EQ(FindFuncCode("ARCTG"), ToUnderlying(FuncCode::ArcTg));
  EXPECT_EQ(FindFuncCode("sin"), -1);
  EXPECT_EQ(FindFuncCode("ARCTAN"), -1);
  EXPECT_STREQ(FuncName(FuncCode::Neg), "");
}

// Two fresh fixtures must draw the same 1000 values, each in [0, 1) and each different from the
// one before it. Both have then drawn 1000 values, so Rnd(10) on the first, divided by 10, must
// equal the 1001st draw of the second.
TEST(RndTest, GivesTheSameSequenceInZeroToOneAtEveryStart) {
  Fixture first, second;
  Real previous = -1;
  for (int k = 0; k < 1000; ++k) {
    Real r = NextRandom(first.d);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 1);
    EXPECT_NE(r, previous);
    EXPECT_EQ(r, NextRandom(second.d));
    previous = r;
  }
  EXPECT_NEAR(static_cast<double>(CallFunc(first.d, FuncCode::Rnd, 10) / 10), static_cast<double>(NextRandom(second.d)),
              1e-15);
}

struct PowerCase {
  Real base, exponent, result;
  const char* message;
};

class RealPowerTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(RealPowerTest, FollowsTheGuardsOfThePowerOperation) {
  const PowerCase& c = GetParam();
  Fixture f;
  Real r = RealPower(f.d, c.base, c.exponent);
  // The result is compared as a ratio to the expected value within 1e-15; where 0 is expected, the
  // result itself must lie within 1e-15 of 0.
  EXPECT_NEAR(static_cast<double>(r / (c.result == 0 ? 1 : c.result)), c.result == 0 ? 0.0 : 1.0, 1e-15)
      << static_cast<double>(c.base) << " ^ " << static_cast<double>(c.exponent);
  if (*c.message)
    EXPECT_EQ(f.Messages(), std::vector<std::string>{c.message});
  else
    EXPECT_TRUE(f.Messages().empty());
}

// Worked cases: 0^0 and 0^-1 both give 0 silently. A negative base with a whole exponent works, so
// (-2)^3 = -8 and (-2)^-1 = -0.5, but (-8)^0.5 is refused. 2^200 and (-2)^3E9 overflow. 10^-35
// gives 0, while 10^-34 still gives 1E-34.
INSTANTIATE_TEST_SUITE_P(
    Table, RealPowerTest,
    ::testing::Values(
        PowerCase{0, 0, 0, ""}, PowerCase{0, -1, 0, ""}, PowerCase{1, 1000, 1, ""}, PowerCase{5, 0, 1, ""},
        PowerCase{-2, 3, -8, ""}, PowerCase{-2, 2, 4, ""}, PowerCase{-2, -1, -0.5L, ""},
        PowerCase{-8, 0.5L, 0,
                  "Ошибка времени исполнения !\r\rДействительная степень отрицательного числа\rв точке x = -8."},
        PowerCase{2, 200, 0, "Ошибка времени исполнения !\r\rПереполнение с плавающей точкой\rв точке x = 2."},
        PowerCase{-2, 3E9L, 0, "Ошибка времени исполнения !\r\rПереполнение с плавающей точкой\rв точке x = -2."},
        PowerCase{10, -35, 0, ""}, PowerCase{10, -34, 1E-34L, ""}, PowerCase{2, 0.5L, std::sqrt(2.0L), ""}));

struct OrderCase {
  Real x;
  int order;
};

class DecOrderTest : public ::testing::TestWithParam<OrderCase> {};

// The order is taken from |x| and rounded up just below the next power, so 990 gives 2 but 998
// gives 3. 0 and NaN give 0, infinity gives 100000, and 0.05 gives -2.
TEST_P(DecOrderTest, RoundsJustBelowAPowerOfTenUp) {
  EXPECT_EQ(DecOrder(GetParam().x), GetParam().order) << static_cast<double>(GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(Table, DecOrderTest,
                         ::testing::Values(OrderCase{0, 0}, OrderCase{1, 0}, OrderCase{9, 0}, OrderCase{100, 2},
                                           OrderCase{990, 2}, OrderCase{998, 3}, OrderCase{1000, 3},
                                           OrderCase{-1000, 3}, OrderCase{0.5L, -1}, OrderCase{0.1L, -1},
                                           OrderCase{0.05L, -2}, OrderCase{1E37L, 37}, OrderCase{1E-30L, -30},
                                           OrderCase{HUGE_VALL, 100000}, OrderCase{NAN, 0}));

TEST(ShowRunErrorTest, ShowsThePointWithNineDigitsOrNone) {
  Fixture f;
  // The "в точке" line is left out for NoPoint and also for the point 9.99E19. A point of 1/3 is
  // written with nine significant digits, and the unknown code 13 gives an empty reason but still
  // shows the point.
  ShowRunError(f.d, RunError::DivByZero, NoPoint);
  ShowRunError(f.d, RunError::DivArg, 9.99E19L);
  ShowRunError(f.d, RunError::Overflow, 1.0L / 3);
  ShowRunError(f.d, static_cast<RunError>(13), 1);  // a code no error has
  EXPECT_EQ(f.Messages(), (std::vector<std::string>{
                              RunMessage("Деление на нуль"),
                              RunMessage("Недопустимый аргумент операции DIV"),
                              RunMessage(kOverflow, "в точке x = 0.333333333."),
                              RunMessage("", "в точке x = 1."),
                          }));
}

TEST(ShowRunErrorTest, WritesThePointWithTheRegionalSeparator) {
  Fixture f;
  // The point is written with the regional decimal separator, set to a comma for this scope.
  DecimalSeparatorScope comma(',');
  ShowRunError(f.d, RunError::LnNegative, -2.5L);
  EXPECT_EQ(f.Messages(), std::vector<std::string>{RunMessage(kLn, "в точке x = -2,5.")});
}

}  // namespace

// The mathematics of the expression language: the built-in functions of one real argument,
// the power operation, the decimal order used by the overflow guards, and the report of a
// run-time arithmetic error. A domain error is reported once and the function gives its
// fallback result; the caller goes on with it.
#pragma once

#include <string>
#include <string_view>

#include "core/model/SchemeData.h"

// Function codes as the parser stores them in an NodeKind::Func node; 0..24 in the order of their names.
enum class FuncCode : uint8_t {
  Sin,
  Cos,
  Ln,
  Exp,
  Abs,
  Sqrt,
  ArcSin,
  ArcCos,
  ArcTg,
  Sh,
  Ch,
  Th,
  ArSh,
  ArCh,
  ArTh,
  Tg,
  H,
  Trunc,
  Round,
  Frac,
  Sgn,
  Deg,
  Rad,
  Rnd,
  Fact,
  Neg,  // the unary minus
};
inline constexpr int FuncNameCount = 25;

// Run-time error codes 1..12 (their texts are RunErrorText).
enum class RunError : int {
  DivByZero = 1,
  Overflow,
  LnNegative,
  SqrtNegative,
  PowerNegative,
  FactNegative,
  ArcSinArg,
  ArcCosArg,
  ArCosHArg,
  ArTanHArg,
  TruncArg,
  DivArg,
};

inline constexpr Real Pi = 3.141592653589L;
inline constexpr Real HalfPiArcCos = 1.5707963267945L;
inline constexpr Real NumberE = 2.718281828459L;
// Passed as the point of an error that has none: the message then shows no point.
inline constexpr Real NoPoint = 1E20L;

// The name of function code 0..24 as written in expressions ("SIN" .. "FACT"); empty otherwise.
const char* FuncName(FuncCode code);

// The code of an upper-case function name, -1 when it is none.
int FindFuncCode(std::string_view upperName);

// Applies built-in function `code` (0..25) to x; reports domain errors through ShowRunError.
// SQRT and TRUNC are computed without the evaluator's checks, which the evaluator applies itself.
Real CallFunc(SchemeData& d, FuncCode code, Real x);

// base ^ exponent with the guards of the power operator; errors 2 and 5 at the base.
Real RealPower(SchemeData& d, Real base, Real exponent);

// The decimal order of magnitude of x as the overflow guards use it (2 for 100, -1 for 0.5).
int DecOrder(Real x);

// Shows "Ошибка времени исполнения !" with the text of `code`, and the point x unless x >= 9.99E19.
void ShowRunError(SchemeData& d, RunError code, Real x);

// The next value of the RND generator, uniform in [0, 1); the same sequence at every start.
Real NextRandom(SchemeData& d);

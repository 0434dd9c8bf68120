/*
 * Evaluates the named functions and real powers of scheme expressions on the Real type. Names map
 * to codes by position in kFuncNames, and CallFunc dispatches on the code. The checked helpers
 * report a bad argument through ShowRunError, which formats the value and hands the message to the
 * scheme data, then return a fixed value so evaluation can go on. NextRandom advances the RndState
 * held in SchemeData, so each SchemeData draws its own sequence.
 */
#include "core/expr/Builtins.h"

#include <cmath>

#include "core/expr/ExprMessages.h"

namespace {

// The index of each name is its FuncCode value. FuncName and FindFuncCode both rely on this, so a
// name added here must take the same place in the enum.
constexpr const char* kFuncNames[FuncNameCount] = {
    "SIN",  "COS",  "LN", "EXP", "ABS",   "SQRT",  "ARCSIN", "ARCCOS", "ARCTG", "SH",  "CH",  "TH",  "ARSH",
    "ARCH", "ARTH", "TG", "H",   "TRUNC", "ROUND", "FRAC",   "SGN",    "DEG",   "RAD", "RND", "FACT"};

Real Sgn(Real x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

Real Ln(SchemeData& d, Real x) {
  if (x <= 0) {
    ShowRunError(d, RunError::LnNegative, x);
    return 0;
  }
  return std::log(x);
}

Real Exp(SchemeData& d, Real x) {
  // The bounds are symmetric, so Sh and Ch, which call this for x and -x, report at most one
  // overflow. For x = 90, only Exp(90) reports, and Exp(-90) gives 0.
  if (x < -85) return 0;
  if (x > 85) {
    ShowRunError(d, RunError::Overflow, x);
    return 1.7E38L;
  }
  return std::exp(x);
}

Real ArcSin(SchemeData& d, Real x) {
  if (std::fabs(x) > 1) {
    ShowRunError(d, RunError::ArcSinArg, x);
    return Sgn(x) * Pi / 2;
  }
  // Away from ±1, arcsin is atan(x / sqrt(1 - x²)). Close to ±1 the square root nears zero, so
  // ±π/2 is returned directly, as it is for out-of-range input after the report.
  if (std::fabs(x) < 0.999999L) return std::atan(x / std::sqrt(1 - x * x));
  return Sgn(x) * Pi / 2;
}

Real ArcCos(SchemeData& d, Real x) {
  if (std::fabs(x) > 1) {
    ShowRunError(d, RunError::ArcCosArg, x);
    return 0;
  }
  if (std::fabs(x) < 0.999999L) return HalfPiArcCos - std::atan(x / std::sqrt(1 - x * x));
  // Near ±1 the result is the end of the range: 0 for x near 1, and π for x near -1.
  return x > 0 ? 0 : Pi;
}

Real Th(Real x) {
  // Beyond ±88 the result is taken as ±1 without evaluating exp at such sizes.
  if (x < -88) return -1;
  if (x > 88) return 1;
  Real ep = std::exp(x), em = std::exp(-x);
  return (ep - em) / (ep + em);
}

Real ArCh(SchemeData& d, Real x) {
  if (x < 1) {
    ShowRunError(d, RunError::ArCosHArg, x);
    return 0;
  }
  return Ln(d, x + std::sqrt(x * x - 1));
}

Real ArTh(SchemeData& d, Real x) {
  if (std::fabs(x) <= 1) {
    ShowRunError(d, RunError::ArTanHArg, x);
    return 0;
  }
  return 0.5L * Ln(d, (x + 1) / (x - 1));
}

Real Tg(SchemeData& d, Real x) {
  Real c = std::cos(x);
  if (c == 0) {
    ShowRunError(d, RunError::Overflow, x);
    return 0;
  }
  return std::sin(x) / c;
}

// The product 1 * 2 * ... * n of the integer part, exact as far as the real type holds it; the
// loop ends once the product has overflowed, so a huge argument costs no more than that.
Real Fact(SchemeData& d, Real x) {
  // Only the integer part counts: Fact(3.7) is 6, and Fact(0.5) is 1 because the loop does not run
  // for n below 2.
  Real n = std::trunc(x);
  if (n < 0) {
    ShowRunError(d, RunError::FactNegative, n);
    return 0;
  }
  Real product = 1;
  for (Real k = 2; k <= n && std::isfinite(product); k += 1) product *= k;
  return product;
}

}  // namespace

const char* FuncName(FuncCode code) {
  const auto i = ToUnderlying(code);
  // A code outside the name table gives an empty name, not a fault.
  return i >= 0 && i < FuncNameCount ? kFuncNames[i] : "";
}

// The name must already be upper case and match exactly; -1 means there is no such function.
int FindFuncCode(std::string_view upperName) {
  for (int code = 0; code < FuncNameCount; ++code)
    if (upperName == kFuncNames[code]) return code;
  return -1;
}

Real CallFunc(SchemeData& d, FuncCode code, Real x) {
  switch (code) {
    case FuncCode::Sin:
      return std::sin(x);
    case FuncCode::Cos:
      return std::cos(x);
    case FuncCode::Ln:
      return Ln(d, x);
    case FuncCode::Exp:
      return Exp(d, x);
    case FuncCode::Abs:
      return std::fabs(x);
    case FuncCode::Sqrt:
      return std::sqrt(x);
    case FuncCode::ArcSin:
      return ArcSin(d, x);
    case FuncCode::ArcCos:
      return ArcCos(d, x);
    case FuncCode::ArcTg:
      return std::atan(x);
    case FuncCode::Sh:
      // Going through Exp makes a large |x| report overflow instead of reaching infinity.
      return (Exp(d, x) - Exp(d, -x)) / 2;
    case FuncCode::Ch:
      return (Exp(d, x) + Exp(d, -x)) / 2;
    case FuncCode::Th:
      return Th(x);
    case FuncCode::ArSh:
      return Ln(d, x + std::sqrt(x * x + 1));
    case FuncCode::ArCh:
      return ArCh(d, x);
    case FuncCode::ArTh:
      return ArTh(d, x);
    case FuncCode::Tg:
      return Tg(d, x);
    case FuncCode::H:
      // A step function: 1 from 0 upward, including x = 0 itself.
      return x >= 0 ? 1 : 0;
    case FuncCode::Trunc:
      return std::trunc(x);
    case FuncCode::Round:
      return RoundHalfEven(x);
    case FuncCode::Frac:
      return x - std::trunc(x);
    case FuncCode::Sgn:
      return Sgn(x);
    case FuncCode::Deg:
      return x * 180 / Pi;
    case FuncCode::Rad:
      return x * Pi / 180;
    case FuncCode::Rnd:
      // A fraction in [0, 1) scaled by x: Rnd(10) lies in [0, 10), and Rnd(-10) lies in (-10, 0].
      return x * NextRandom(d);
    case FuncCode::Fact:
      return Fact(d, x);
    case FuncCode::Neg:
      return -x;
    default:
      return 0;
  }
}

Real RealPower(SchemeData& d, Real base, Real exponent) {
  // A zero base gives 0 for every exponent, 0 included, because this check comes before the
  // exponent-zero one.
  if (base == 0) return 0;
  if (base == 1 || exponent == 0) return 1;
  Real sign = 1;
  if (!(base > 0)) {
    // A negative base takes integer exponents only; the parity of the exponent gives the sign.
    if (exponent != std::trunc(exponent)) {
      ShowRunError(d, RunError::PowerNegative, base);
      return 0;
    }
    if (std::fmod(exponent, 2) != 0) sign = -1;
  }
  // Example: for (-2)^3 the exponent is whole and odd, so sign is -1, t = 3·ln 2 ≈ 2.08, and the
  // result is -8. For (-2)^2 the sign stays +1 and the result is 4.
  Real t = exponent * std::log(std::fabs(base));
  // A product in the exponent above 88 is reported as overflow and yields 0; below -80 the tiny
  // result becomes 0 without a report.
  if (t > 88) {
    ShowRunError(d, RunError::Overflow, base);
    return 0;
  }
  if (t < -80) return 0;
  return sign * std::exp(t);
}

int DecOrder(Real x) {
  if (x == 0 || x == 1) return 0;
  // 0.43429 is about 1/ln 10, so b is the decimal logarithm of |x|.
  Real b = std::log(std::fabs(x)) * 0.43429L;
  if (std::isnan(b)) return 0;
  // Orders of infinite values are held at a bound far beyond every guard.
  constexpr Real bound = 100000;
  if (b > bound) return static_cast<int>(bound);
  if (b < -bound) return -static_cast<int>(bound);
  // The 0.001 slack lets a computed 2.9999 for 1000 still give order 3. Negative b is floored, so
  // 0.05 (b ≈ -1.30) has order -2.
  if (b > 0) return static_cast<int>(std::trunc(b + 0.001L));
  if (b < 0) return static_cast<int>(std::floor(b));
  return 0;
}

void ShowRunError(SchemeData& d, RunError code, Real x) {
  // Values at or above UndefLimit get the tail without a value; all others are printed through
  // GenText.
  std::string tail = x < UndefLimit ? ExprMessages::PointTail(GenText(x, 9)) : ExprMessages::NoPointTail();
  d.ShowError(ExprMessages::RunError(code, tail));
}

Real NextRandom(SchemeData& d) {
  // splitmix64: a well-mixed 64-bit sequence; the top 53 bits make a fraction in [0, 1).
  uint64_t z = (d.RndState += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The largest result is (2^53 - 1)/2^53, so the fraction never reaches 1.
  return static_cast<Real>(z >> 11) * 0x1.0p-53L;
}

#include "core/model/Number.h"

#include <locale.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

char decimalSeparator = '.';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Scans the longest prefix of text[pos..] that is a real number in the accepted form and
// returns the index just after it; npos-like -1 when no digit was found in the mantissa.
struct Scan {
  size_t end = 0;      // index after the accepted number
  bool valid = false;  // a mantissa digit was seen
};

Scan ScanReal(std::string_view t, size_t pos, bool allowFraction) {
  Scan s;
  size_t i = pos;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) {
    ++i;
    ++digits;
  }
  if (allowFraction && i < t.size() && t[i] == '.') {
    size_t j = i + 1;
    size_t frac = 0;
    while (j < t.size() && IsDigit(t[j])) {
      ++j;
      ++frac;
    }
    if (digits + frac > 0) {
      i = j;
      digits += frac;
    }
  }
  if (digits == 0) {
    s.end = i;
    return s;
  }
  s.valid = true;
  if (allowFraction && i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < t.size() && IsDigit(t[j])) {
      ++j;
      ++expDigits;
    }
    if (expDigits > 0) i = j;
  }
  s.end = i;
  return s;
}

// The "C" locale, made once: a constant of the process, like the conversions' own tables.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}

size_t SkipBlanks(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  return i;
}

}  // namespace

Real RoundHalfEven(Real v) {
  if (!std::isfinite(v)) return v;
  // The default rounding mode rounds to nearest, ties to even. rintl does not save and restore
  // the floating-point environment as nearbyintl does; it only may set the inexact flag.
  return std::rint(v);
}

int RoundToInt(Real v) {
  Real r = RoundHalfEven(v);
  if (std::isnan(r)) return 0;
  if (r >= static_cast<Real>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<Real>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

std::string IntText(Real v) {
  Real r = RoundHalfEven(v);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0Lf", r);
  std::string s = buf;
  if (s == "-0") s = "0";
  return s;
}

namespace {

// A value rounded to a number of significant digits: the digits without trailing zeros and the
// decimal exponent of the first, so that the value is 0.ds * 10^(exp10 + 1).
struct Significand {
  bool Negative = false;
  char Digits[20] = {};  // the 18 digits the general format shows at most
  int Count = 0;
  int Exp10 = 0;

  std::string_view Text() const { return {Digits, static_cast<size_t>(Count)}; }
};

void DropTrailingZeros(Significand& s) {
  while (s.Count > 1 && s.Digits[s.Count - 1] == '0') --s.Count;
}

// The magnitude as an unsigned integer when the value is whole, from 1 and below 2^63, and its
// sign; false for any other value. It is converted in the current rounding mode, which leaves a
// whole value as it is: a conversion that truncates would switch the mode of the x87 unit there
// and back, which costs more than writing the number.
bool WholeMagnitude(const Real& v, unsigned long long& n, bool& negative) {
  const Real a = std::fabs(v);
  if (!(a >= 1 && a < 0x1p63L)) return false;
  const long long whole = std::llrint(a);
  if (static_cast<Real>(whole) != a) return false;
  n = static_cast<unsigned long long>(whole);
  negative = v < 0;
  return true;
}

// 10^0 to 10^18: the powers of ten below 2^63.
constexpr std::array<unsigned long long, 19> PowersOfTen = [] {
  std::array<unsigned long long, 19> powers{};
  unsigned long long power = 1;
  for (unsigned long long& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// The number of decimal digits of a whole magnitude from 1 and below 2^63: log10(2) is about
// 1233 / 4096, so the number of its bits gives the digits of the lowest power of two of that
// many bits, and the magnitude has one more when it reaches the next power of ten.
int DecimalDigits(unsigned long long n) {
  const int digits = (std::bit_width(n) * 1233) >> 12;
  return n < PowersOfTen[static_cast<size_t>(digits)] ? digits : digits + 1;
}

// Any other finite value: the exponent form of the C library, d.ddddde±x, taken apart.
Significand GeneralSignificand(Real v, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*Le", digits - 1, v);
  Significand s;
  const char* p = buf;
  s.Negative = *p == '-';
  if (s.Negative) ++p;
  for (; *p != 'e'; ++p)
    if (IsDigit(*p)) s.Digits[s.Count++] = *p;
  s.Exp10 = std::atoi(p + 1);
  DropTrailingZeros(s);
  return s;
}

// The exponent part of the exponent form: "E", a "-" when negative, at least `minExpDigits` digits.
// The exponent form is taken for exponents from `digits` up and below -5, never for 0.
void PutExponent(BufferWriter& out, int exp10, int minExpDigits) {
  out.Put('E');
  if (exp10 < 0) out.Put('-');
  const unsigned e = static_cast<unsigned>(std::abs(exp10));
  for (int k = DecimalDigits(e); k < minExpDigits; ++k) out.Put('0');
  out.PutInt(e);
}

// A whole magnitude of `count` digits, more than `digits`, in the exponent form, rounded to
// `digits` significant digits, halves to even, as the C library's exponent form rounds the same
// value: the same digits come out either way. Only the digits kept are converted, where they go.
void PutRoundedWhole(BufferWriter& out, unsigned long long n, bool negative, int count, int digits, int minExpDigits,
                     char separator) {
  const unsigned long long scale = PowersOfTen[static_cast<size_t>(count - digits)];
  unsigned long long kept = n / scale;
  const unsigned long long rest = n % scale, half = scale / 2;
  if (rest > half || (rest == half && kept % 2 == 1)) ++kept;
  if (kept == PowersOfTen[static_cast<size_t>(digits)]) {  // 9.99... rounded up to 10: one place further
    kept /= 10;
    ++count;
  }
  while (kept % 10 == 0) kept /= 10;  // no trailing zeros
  if (negative) out.Put('-');
  out.PutIntWithPoint(kept, separator);
  PutExponent(out, count - 1, minExpDigits);
}

// A significand in the general format of `digits` digits: the exponent form for exponents from
// `digits` up and below -5, the fixed one otherwise.
void PutSignificand(BufferWriter& out, const Significand& s, int digits, int minExpDigits, char separator) {
  const std::string_view ds = s.Text();
  const int exp10 = s.Exp10;
  if (s.Negative) out.Put('-');
  if (exp10 >= digits || exp10 < -5) {
    out.Put(ds[0]);
    if (ds.size() > 1) {
      out.Put(separator);
      out.Put(ds.substr(1));
    }
    PutExponent(out, exp10, minExpDigits);
  } else if (exp10 < 0) {
    out.Put('0');
    out.Put(separator);
    out.Fill('0', static_cast<size_t>(-exp10 - 1));
    out.Put(ds);
  } else if (const size_t intLength = static_cast<size_t>(exp10) + 1; ds.size() <= intLength) {
    out.Put(ds);
    out.Fill('0', intLength - ds.size());
  } else {
    out.Put(ds.substr(0, intLength));
    out.Put(separator);
    out.Put(ds.substr(intLength));
  }
}

}  // namespace

void WriteGenText(BufferWriter& out, const Real& v, int digits, int minExpDigits, char separator) {
  digits = std::clamp(digits, 1, 18);
  minExpDigits = std::min(minExpDigits, 8);
  // A whole number, the common case of the trace texts, is written as an integer: as it is when
  // it has no more digits than are shown, rounded as an integer otherwise.
  unsigned long long whole = 0;
  bool negative = false;
  if (WholeMagnitude(v, whole, negative)) {
    const int count = DecimalDigits(whole);
    if (count > digits) return PutRoundedWhole(out, whole, negative, count, digits, minExpDigits, separator);
    if (negative) out.Put('-');
    return out.PutInt(whole);
  }
  if (std::isnan(v)) return out.Put("NAN");
  if (std::isinf(v)) return out.Put(v > 0 ? "INF" : "-INF");
  if (v == 0) return out.Put('0');
  PutSignificand(out, GeneralSignificand(v, digits), digits, minExpDigits, separator);
}

std::string GenText(Real v, int digits, int minExpDigits, char separator) {
  char text[GenTextRoom];
  BufferWriter out(text);
  WriteGenText(out, v, digits, minExpDigits, separator);
  return std::string(out.Text());
}

void AssignGenText(std::string& text, const Real& v, int digits, int minExpDigits) {
  char room[GenTextRoom];
  BufferWriter out(room);
  WriteGenText(out, v, digits, minExpDigits);
  text.assign(out.Text());
}

void SetDecimalSeparator(char sep) { decimalSeparator = sep; }
char DecimalSeparator() { return decimalSeparator; }

int TextToReal(std::string_view text, Real& value) {
  size_t start = SkipBlanks(text);
  Scan s = ScanReal(text, start, true);
  if (!s.valid) return static_cast<int>(s.end) + 1;
  if (s.end < text.size()) return static_cast<int>(s.end) + 1;
  // Converted in the "C" locale: the one a window program runs in is the user's (Qt sets it from
  // the environment), whose decimal separator may be a comma.
  size_t from = text[start] == '+' ? start + 1 : start;
  const std::string number(text.substr(from, s.end - from));
  errno = 0;
  long double v = strtold_l(number.c_str(), nullptr, CLocale());
  if (errno == ERANGE) {
    // Overflow gives infinity and underflow zero, as the usual conversions do.
    std::string_view num = text.substr(from, s.end - from);
    size_t e = num.find_first_of("eE");
    bool tiny = e != std::string_view::npos && e + 1 < num.size() && num[e + 1] == '-';
    v = tiny ? 0.0L : HUGE_VALL;
    if (num[0] == '-') v = -v;
  }
  value = v;
  return 0;
}

int TextToInt(std::string_view text, int& value) {
  size_t start = SkipBlanks(text);
  Scan s = ScanReal(text, start, false);
  if (!s.valid) return static_cast<int>(s.end) + 1;
  if (s.end < text.size()) return static_cast<int>(s.end) + 1;
  size_t from = text[start] == '+' ? start + 1 : start;
  int v = 0;
  auto r = std::from_chars(text.data() + from, text.data() + s.end, v);
  if (r.ec != std::errc()) return static_cast<int>(start) + 1;
  value = v;
  return 0;
}

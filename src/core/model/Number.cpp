#include "core/model/Number.h"

#include <locale.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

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
  char Digits[40] = {};  // room for a run (see PutRun) from any digit
  int Count = 0;
  int Exp10 = 0;
};

void DropTrailingZeros(Significand& s) {
  while (s.Count > 1 && s.Digits[s.Count - 1] == '0') --s.Count;
}

#if (defined(__x86_64__) || defined(__i386__)) && !defined(SCHEME_PORTABLE_NUMBERS)
// The magnitude as an unsigned integer when it is whole, from 1 and below 2^64, and its sign,
// read from the bits of the x86 extended format (a 64-bit significand with its integer bit, then
// sign and exponent): converting with the floating-point unit would switch its rounding mode on
// every call, and asking it for the sign takes longer than writing the number.
bool WholeMagnitude(const Real& v, unsigned long long& n, bool& negative) {
  static_assert(std::numeric_limits<Real>::digits == 64, "the x86 extended format");
  unsigned long long significand = 0;
  uint16_t signAndExponent = 0;
  std::memcpy(&significand, &v, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&v) + sizeof significand,
              sizeof signAndExponent);
  const int exponent = (signAndExponent & 0x7FFF) - 16383;
  if (exponent < 0 || exponent > 63) return false;
  const int fractionBits = 63 - exponent;
  if (fractionBits > 0 && (significand & ((1ULL << fractionBits) - 1)) != 0) return false;
  n = significand >> fractionBits;
  negative = (signAndExponent & 0x8000) != 0;
  return true;
}
#else
// The same on any floating-point format.
bool WholeMagnitude(const Real& v, unsigned long long& n, bool& negative) {
  const Real a = std::fabs(v);
  if (!(a >= 1) || a >= 0x1p64L || a != std::floor(a)) return false;
  n = static_cast<unsigned long long>(a);
  negative = v < 0;
  return true;
}
#endif

// The powers of ten below 2^64, 10^0 to 10^19.
constexpr std::array<unsigned long long, 20> PowersOfTen() {
  std::array<unsigned long long, 20> powers{1};
  for (size_t k = 1; k < powers.size(); ++k) powers[k] = 10 * powers[k - 1];
  return powers;
}
constexpr std::array<unsigned long long, 20> Pow10 = PowersOfTen();

// Division by each of those powers, each by a constant, which the compiler makes a multiplication:
// a division by a number known only at run time takes many times longer.
template <size_t... K>
constexpr auto DivisionsByPow10(std::index_sequence<K...>) {
  return std::array<unsigned long long (*)(unsigned long long), sizeof...(K)>{
      [](unsigned long long n) { return n / Pow10[K]; }...};
}
constexpr auto DividedByPow10 = DivisionsByPow10(std::make_index_sequence<Pow10.size()>());

// The number of decimal digits of n >= 1: estimated from its binary length (log10(2) is close
// to 1233/4096), then corrected.
int DecimalLength(unsigned long long n) {
  const int estimate = (std::bit_width(n) * 1233) >> 12;
  return estimate + (n >= Pow10[static_cast<size_t>(estimate)] ? 1 : 0);
}

// The pairs of decimal digits "00" to "99".
constexpr std::array<char, 200> DigitPairs() {
  std::array<char, 200> pairs{};
  for (size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}
constexpr std::array<char, 200> Pairs = DigitPairs();

// Writes the `length` decimal digits of n at p, two at a time from the last; returns their end.
char* PutDigits(char* p, unsigned long long n, int length) {
  char* const end = p + length;
  char* q = end;
  for (; n >= 100; n /= 100) {
    q -= 2;
    std::memcpy(q, &Pairs[2 * (n % 100)], 2);
  }
  if (n >= 10)
    std::memcpy(q - 2, &Pairs[2 * n], 2);
  else
    q[-1] = static_cast<char>('0' + n);
  return end;
}

// Any other finite value: the exponent form of the C library, d.ddddde±x, taken apart.
Significand GeneralSignificand(Real v, int digits) {
  char buf[96];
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

char* Put(char* p, std::string_view text) { return std::copy(text.begin(), text.end(), p); }

// The runs of digits and of zeros of a number are at most 18 long: each is written as a copy of
// 18 bytes, for which the number's room and its digits' array leave space, and the end moved to
// where the run ends. A copy of a length known when compiling is a few moves; another is a call.
constexpr size_t MaxRun = 18;
char* PutRun(char* p, std::string_view digits) {
  std::memcpy(p, digits.data(), MaxRun);
  return p + digits.size();
}
char* ZeroRun(char* p, size_t n) {
  std::memset(p, '0', MaxRun);
  return p + n;
}

// The exponent part of the exponent form: "E", a "-" when negative, at least `minExpDigits` digits.
// The exponent form is taken for exponents from `digits` up and below -5, never for 0.
char* PutExponent(char* p, int exp10, int minExpDigits) {
  *p++ = 'E';
  if (exp10 < 0) *p++ = '-';
  const unsigned long long e = static_cast<unsigned long long>(exp10 < 0 ? -exp10 : exp10);
  const int eLength = DecimalLength(e);
  if (eLength < minExpDigits) p = ZeroRun(p, static_cast<size_t>(minExpDigits - eLength));
  return PutDigits(p, e, eLength);
}

// A whole magnitude of `length` digits, more than `digits`: rounded to `digits` significant
// digits as a whole number, halves to even as the general conversion does (with the same digits
// as a result), and written in the exponent form. The digits are written one place on, and the
// first is then moved before the separator.
char* PutRoundedWhole(char* p, unsigned long long whole, int length, int digits, int minExpDigits, char separator) {
  const size_t dropped = static_cast<size_t>(length - digits);
  const unsigned long long unit = Pow10[dropped], kept = DividedByPow10[dropped](whole);
  const unsigned long long rest = whole - kept * unit, half = unit / 2;
  whole = kept;
  if (rest > half || (rest == half && whole % 2 == 1)) ++whole;
  if (whole == Pow10[static_cast<size_t>(digits)]) {  // 9.99... rounded up to 10
    whole /= 10;
    ++length;
  }
  int count = digits;
  for (; whole % 10 == 0; whole /= 10) --count;
  char* end = PutDigits(p + 1, whole, count);
  p[0] = p[1];
  if (count > 1)
    p[1] = separator;
  else
    end = p + 1;
  return PutExponent(end, length - 1, minExpDigits);
}

// A significand in the general format of `digits` digits.
char* PutSignificand(char* p, const Significand& s, int digits, int minExpDigits, char separator) {
  const std::string_view ds(s.Digits, static_cast<size_t>(s.Count));
  const int exp10 = s.Exp10;
  if (s.Negative) *p++ = '-';
  if (exp10 >= digits || exp10 < -5) {
    *p++ = ds[0];
    if (ds.size() > 1) {
      *p++ = separator;
      p = PutRun(p, ds.substr(1));
    }
    return PutExponent(p, exp10, minExpDigits);
  }
  if (exp10 < 0) {
    *p++ = '0';
    *p++ = separator;
    p = ZeroRun(p, static_cast<size_t>(-exp10 - 1));
    return PutRun(p, ds);
  }
  const size_t intLen = static_cast<size_t>(exp10) + 1;
  if (ds.size() <= intLen) return ZeroRun(PutRun(p, ds), intLen - ds.size());
  p = PutRun(p, ds.substr(0, intLen));
  *p++ = separator;
  return PutRun(p, ds.substr(intLen));
}

}  // namespace

char* WriteGenText(char* out, const Real& v, int digits, int minExpDigits, char separator) {
  digits = std::clamp(digits, 1, 18);
  minExpDigits = std::min(minExpDigits, 8);
  // A whole number, the common case of the trace texts, needs no floating-point unit: it is
  // written as it is when it has no more digits than are shown, and rounded as a whole number
  // otherwise. Any number takes at most 18 digits, a sign, a point, 5 zeros after the point or
  // an exponent.
  unsigned long long whole = 0;
  bool negative = false;
  if (WholeMagnitude(v, whole, negative)) {
    if (negative) *out++ = '-';
    const int length = DecimalLength(whole);
    if (length <= digits) return PutDigits(out, whole, length);
    return PutRoundedWhole(out, whole, length, digits, minExpDigits, separator);
  }
  if (std::isnan(v)) return Put(out, "NAN");
  if (std::isinf(v)) return Put(out, v > 0 ? "INF" : "-INF");
  if (v == 0) return Put(out, "0");
  return PutSignificand(out, GeneralSignificand(v, digits), digits, minExpDigits, separator);
}

std::string GenText(Real v, int digits, int minExpDigits, char separator) {
  char out[GenTextRoom];
  return std::string(out, WriteGenText(out, v, digits, minExpDigits, separator));
}

void AssignGenText(std::string& text, const Real& v, int digits, int minExpDigits) {
  char out[GenTextRoom];
  text.assign(out, WriteGenText(out, v, digits, minExpDigits));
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

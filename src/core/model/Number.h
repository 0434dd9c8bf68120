// The value type of the flowchart language and every text form of a value.
//
// What the module assumes of `long double`: on x86-64 Linux it is the x87 extended format (a
// 64-bit significand), the one the recorded runs were made with, and the fast path for whole
// numbers reads its bits there. Elsewhere it has another width: 128 bits in WebAssembly (done in
// software), 64 bits (a plain double) on some ARM systems; there, and in a build with
// SCHEME_PORTABLE_NUMBERS, every text goes through the portable path, which reads no bits. Whether
// the texts are the same on a width is for the recorded runs (tests/core/run/runs) to decide.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

using Real = long double;

// Declarations fill variables and elements with this value; any value at or above
// UndefLimit counts as "not yet defined".
inline constexpr Real UndefValue = 1E20L;
inline constexpr Real UndefLimit = 9.99E19L;

[[nodiscard]] inline bool IsUndef(Real v) { return v >= UndefLimit; }

// A value that data read from a test line or a table file may hold: one that is not taken
// for "undefined" and lies within the type (a text beyond it converts to an infinity).
[[nodiscard]] inline bool InValueRange(Real v) { return v < UndefLimit && v > -std::numeric_limits<Real>::infinity(); }

// Nearest integer, halves to even.
Real RoundHalfEven(Real v);

// The nearest integer as a 32-bit value (halves to even), saturated to the int range.
int RoundToInt(Real v);

// The decimal integer nearest to the value: the text form of integer-typed values.
std::string IntText(Real v);

// The regional decimal separator used by GenText; "." unless set (read once at start-up).
void SetDecimalSeparator(char sep);
char DecimalSeparator();

// The general number format: at most `digits` significant digits, trailing zeros dropped;
// fixed notation while the integer part has at most `digits` digits and the magnitude is at
// least 0.00001, exponent notation ("E", "-" when negative, at least `minExpDigits` digits)
// otherwise. The decimal separator is the regional one (see SetDecimalSeparator) unless given,
// for texts that are read back as numbers.
std::string GenText(Real v, int digits, int minExpDigits = 0, char separator = DecimalSeparator());
// The same written at `out`, which has room for GenTextRoom characters; returns the end. The
// value is taken where it is kept: an extended real copied as an argument costs more than the
// writing of a short number.
inline constexpr size_t GenTextRoom = 96;
char* WriteGenText(char* out, const Real& v, int digits, int minExpDigits = 0, char separator = DecimalSeparator());
// The same in `text`, in the memory it holds already.
void AssignGenText(std::string& text, const Real& v, int digits, int minExpDigits = 0);

// Converts a whole text to a real: optional leading blanks, optional sign, digits with an
// optional "." fraction and an optional exponent ("E"/"e", optional sign, digits).
// Returns 0 when the whole text is such a number, else the 1-based position of the first
// character that cannot continue the number (1 for an empty text). `value` is set on success.
[[nodiscard]] int TextToReal(std::string_view text, Real& value);

// The same for a decimal integer (optional leading blanks, optional sign, digits), within the
// 32-bit range.
[[nodiscard]] int TextToInt(std::string_view text, int& value);

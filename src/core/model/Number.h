// The value type of the flowchart language and every text form of a value.
//
// What the module assumes of `long double`: nothing of its layout. On x86-64 Linux it is the x87
// extended format (a 64-bit significand), the one the recorded runs were made with; elsewhere it
// has another width: 128 bits in WebAssembly (done in software), 64 bits (a plain double) on some
// ARM systems. No code reads its bits: a whole value below 2^63 is written from an integer, any
// other through the C library's exponent form, and a text is read by the C library, so the texts
// are the same on every width wherever the values are. Whether they are is for the recorded runs
// (tests/core/run/runs) to decide: a width that computes another value, a 64-bit one past 2^53
// or in the last of the 15 or 18 digits some texts show, fails them.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "core/model/BufferWriter.h"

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
// The same written by `out`. The value is taken where it is kept: an extended real copied as an
// argument costs more than the writing of a short number.
void WriteGenText(BufferWriter& out, const Real& v, int digits, int minExpDigits = 0,
                  char separator = DecimalSeparator());
// The room the longest text of the general format takes: a sign, 18 digits, a separator and an
// exponent of "E-", 4 digits or the 8 asked for at most (fixed notation takes less: "0." and
// five zeros before the digits).
inline constexpr size_t GenTextRoom = 32;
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

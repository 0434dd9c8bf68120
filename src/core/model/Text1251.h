// Text in the core is Windows-1251, one byte per character. These helpers convert at the
// edges (UTF-8 source literals, UTF-8 output, file names for the operating system) and trim
// texts the way the flowchart language means it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 text that is not a literal to Windows-1251; a character the code page lacks becomes "?".
std::string Cp1251(std::string_view utf8);

namespace text1251 {
// The Windows-1251 byte of a Unicode code point, "?" when the code page lacks it.
constexpr char FromCodePoint(char32_t cp);
// UTF-8 to Windows-1251 into `out`, which has room for utf8.size() bytes (the text never grows);
// a malformed sequence or a character the code page lacks becomes "?". Returns the length.
constexpr size_t FromUtf8(std::string_view utf8, char* out);
}  // namespace text1251

// Source texts are written in UTF-8 as "Начало цикла "_cp: converted to Windows-1251 while
// compiling, a view of static storage that gives a std::string wherever one is wanted and joins
// a std::string with "+". Text that is not a literal is converted by Cp1251 above.
struct Cp1251Text : std::string_view {
  constexpr explicit Cp1251Text(std::string_view text) : std::string_view(text) {}
  operator std::string() const { return std::string(data(), size()); }
  friend std::string operator+(Cp1251Text a, std::string_view b) { return std::string(a.data(), a.size()).append(b); }
  friend std::string operator+(std::string_view a, Cp1251Text b) { return std::string(a.data(), a.size()).append(b); }
  friend std::string operator+(Cp1251Text a, Cp1251Text b) { return std::string(a.data(), a.size()).append(b); }
  friend std::string operator+(Cp1251Text a, char b) { return std::string(a.data(), a.size()).append(1, b); }
};

template <size_t N>
struct Cp1251Literal {
  char Data[N]{};
  size_t Size = 0;
  consteval Cp1251Literal(const char (&utf8)[N]) { Size = text1251::FromUtf8(std::string_view(utf8, N - 1), Data); }
};

template <Cp1251Literal L>
constexpr Cp1251Text operator""_cp() {
  return Cp1251Text(std::string_view(L.Data, L.Size));
}

// Windows-1251 to UTF-8.
std::string Utf8(std::string_view cp1251);
// A Windows-1251 text as a terminal or a page prints it: UTF-8, a carriage return inside it a
// line break.
std::string PrintedText(std::string_view cp1251);

// Removes leading and trailing blanks and control characters (codes 0..32).
std::string Trim(std::string_view s);
// The same without a copy: the part of `s` that Trim keeps (blanks and control characters go).
[[nodiscard]] inline bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }
inline std::string_view TrimView(std::string_view s) {
  size_t a = 0, b = s.size();
  while (b > 0 && IsTrimmed(s[b - 1])) --b;
  while (a < b && IsTrimmed(s[a])) ++a;
  return s.substr(a, b - a);
}
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// A Russian letter of Windows-1251 in the ranges "А".."Я" and "а".."я".
[[nodiscard]] bool IsRussianLetter(char c);

[[nodiscard]] bool StartsWith(std::string_view s, std::string_view prefix);

namespace text1251 {

// Unicode code points of the bytes 0x80..0xBF of Windows-1251 (0 where the code page has none);
// 0xC0..0xFF are "А".."я" in order.
inline constexpr std::array<char16_t, 64> High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

constexpr char FromCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<char>(0xC0 + (cp - 0x0410));
  for (size_t i = 0; i < High.size(); ++i)
    if (High[i] == cp && cp != 0) return static_cast<char>(0x80 + i);
  return '?';
}

constexpr size_t FromUtf8(std::string_view utf8, char* out) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0) {  // not the first byte of a character
      out[n++] = '?';
      ++i;
      continue;
    }
    if (i + len > utf8.size()) {  // cut short at the end
      out[n++] = '?';
      break;
    }
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    size_t k = 1;
    for (; k < len && (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    if (k < len) {  // a byte that does not continue the character
      out[n++] = '?';
      ++i;
      continue;
    }
    out[n++] = FromCodePoint(cp);
    i += len;
  }
  return n;
}

// The UTF-8 bytes of a Windows-1251 byte (zeros after them) and their number.
struct Utf8Code {
  std::array<char, 4> Bytes{};
  uint8_t Length = 0;
};

constexpr Utf8Code EncodeUtf8(char32_t cp) {
  auto byte = [](char32_t b) { return static_cast<char>(b); };
  if (cp < 0x80) return {{byte(cp)}, 1};
  if (cp < 0x800) return {{byte(0xC0 | (cp >> 6)), byte(0x80 | (cp & 0x3F))}, 2};
  return {{byte(0xE0 | (cp >> 12)), byte(0x80 | ((cp >> 6) & 0x3F)), byte(0x80 | (cp & 0x3F))}, 3};
}

// The UTF-8 form of every Windows-1251 byte; a byte the code page leaves unassigned becomes "?".
inline constexpr std::array<Utf8Code, 256> Utf8Codes = [] {
  std::array<Utf8Code, 256> codes{};
  for (char32_t b = 0; b < 256; ++b) {
    char32_t cp = b < 0x80 ? b : b >= 0xC0 ? 0x0410 + (b - 0xC0) : High[b - 0x80];
    codes[b] = EncodeUtf8(cp ? cp : (b ? U'?' : 0));
  }
  return codes;
}();

}  // namespace text1251

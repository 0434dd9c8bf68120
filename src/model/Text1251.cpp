/*
 * Converts text between UTF-8 and Windows-1251, and gives the trimming and prefix helpers that
 * work on Windows-1251 bytes. ASCII maps to itself both ways. Bytes 0x80..0xFF go through the
 * kHigh table. Any character the other side cannot hold becomes '?'.
 */
#include "model/Text1251.h"

#include <array>
#include <cstdint>

namespace {

// Unicode code points of the bytes 0x80..0xFF of Windows-1251 (0 where the code page has none).
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// The block 0x0410..0x044F maps by offset, so 0x0411 gives 0xC0 + 1 = 0xC1. Other code points are
// searched in kHigh, and those not found give '?'.
char FromCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<char>(0xC0 + (cp - 0x0410));
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp && cp != 0) return static_cast<char>(0x80 + i);
  return '?';
}

// Writes one, two or three bytes by size. For example, 0x0410 gives 0xC0|0x10 = 0xD0, then
// 0x80|0x10 = 0x90.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Space and all control bytes count as blank; bytes from 0x80 up never do.
bool IsTrimmed(unsigned char c) { return c <= 32; }

}  // namespace

// Each UTF-8 sequence yields at most one output byte, so out never grows past the input's size. A
// malformed lead or continuation byte gives '?' and moves on by one byte, so the following bytes
// are read again as new sequences. A sequence cut off at the end gives one '?' and ends the text.
// Four-byte characters fall outside the code page and become '?'.
std::string Cp1251(std::string_view utf8) {
  std::string out(utf8.size(), '\0');  // never longer than its UTF-8 form
  size_t n = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {  // ASCII
      out[n++] = static_cast<char>(b);
      ++i;
      continue;
    }
    char32_t cp;
    size_t len;
    if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; len = 2; }
    else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; len = 3; }
    else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; len = 4; }
    else { out[n++] = '?'; ++i; continue; }
    if (i + len > utf8.size()) { out[n++] = '?'; break; }
    bool ok = true;
    for (size_t k = 1; k < len; ++k) {
      auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) { out[n++] = '?'; ++i; continue; }
    out[n++] = FromCodePoint(cp);
    i += len;
  }
  out.resize(n);
  return out;
}

// Bytes with a zero slot in kHigh have no character and are written as '?'.
std::string Utf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (char ch : cp1251) {
    auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) out += ch;
    else AppendUtf8(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : U'?');
  }
  return out;
}

std::string TrimLeft(std::string_view s) {
  size_t a = 0;
  while (a < s.size() && IsTrimmed(static_cast<unsigned char>(s[a]))) ++a;
  return std::string(s.substr(a));
}

std::string TrimRight(std::string_view s) {
  size_t b = s.size();
  while (b > 0 && IsTrimmed(static_cast<unsigned char>(s[b - 1]))) --b;
  return std::string(s.substr(0, b));
}

// Removes blanks, as IsTrimmed counts them, from both ends; a text of only blanks becomes empty.
std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

// True for the bytes 0xC0..0xFF, the range FromCodePoint fills from 0x0410..0x044F.
bool IsRussianLetter(char c) {
  auto b = static_cast<unsigned char>(c);
  return b >= 0xC0;
}

// substr clamps to the text's length, so a text shorter than the prefix never matches. An empty
// prefix matches any text, and an empty text matches no non-empty prefix.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

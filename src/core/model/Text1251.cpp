/*
 * Runtime conversions between UTF-8 and Windows-1251, plus trimming, built on the header's
 * constexpr tables and TrimView.
 */
#include "core/model/Text1251.h"

#include <algorithm>
#include <cstring>

std::string Cp1251(std::string_view utf8) {
  // Windows-1251 never needs more bytes than its UTF-8 source, so utf8.size() bytes are enough,
  // and the string is cut to the count FromUtf8 returns.
  std::string out(utf8.size(), '\0');
  out.resize(text1251::FromUtf8(utf8, out.data()));
  return out;
}

std::string Utf8(std::string_view cp1251) {
  // Room for three bytes a character and the last character's whole word.
  std::string out(3 * cp1251.size() + 1, '\0');
  char* end = out.data();
  for (char ch : cp1251) {
    const text1251::Utf8Code& code = text1251::Utf8Codes[static_cast<unsigned char>(ch)];
    std::memcpy(end, code.Bytes.data(), 4);  // whole words: no branch on the length
    // Moving on by Length lets the next copy overwrite the padding zeros the last one wrote past
    // its character.
    end += code.Length;
  }
  out.resize(static_cast<size_t>(end - out.data()));
  return out;
}

std::string PrintedText(std::string_view cp1251) {
  std::string text = Utf8(cp1251);
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

std::string TrimLeft(std::string_view s) {
  size_t a = 0;
  while (a < s.size() && IsTrimmed(s[a])) ++a;
  return std::string(s.substr(a));
}

std::string TrimRight(std::string_view s) {
  size_t b = s.size();
  while (b > 0 && IsTrimmed(s[b - 1])) --b;
  return std::string(s.substr(0, b));
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

bool IsRussianLetter(char c) {
  auto b = static_cast<unsigned char>(c);
  // Ё and ё lie at 0xA8 and 0xB8, below 0xC0, so they do not count.
  return b >= 0xC0;
}

// A prefix longer than s compares all of s against it and gives false.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

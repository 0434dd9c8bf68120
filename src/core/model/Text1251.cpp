#include "core/model/Text1251.h"

#include <algorithm>
#include <cstring>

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
    if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      len = 4;
    } else {
      out[n++] = '?';
      ++i;
      continue;
    }
    if (i + len > utf8.size()) {
      out[n++] = '?';
      break;
    }
    bool ok = true;
    for (size_t k = 1; k < len; ++k) {
      auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out[n++] = '?';
      ++i;
      continue;
    }
    out[n++] = text1251::FromCodePoint(cp);
    i += len;
  }
  out.resize(n);
  return out;
}

std::string Utf8(std::string_view cp1251) {
  // Room for three bytes a character and the last character's whole word.
  std::string out(3 * cp1251.size() + 1, '\0');
  char* end = out.data();
  for (char ch : cp1251) {
    const text1251::Utf8Code& code = text1251::Utf8Codes[static_cast<unsigned char>(ch)];
    std::memcpy(end, code.Bytes.data(), 4);  // whole words: no branch on the length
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
  return b >= 0xC0;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

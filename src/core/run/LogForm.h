// The form the event log writes its lines in, as a table of the bytes of each Windows-1251
// character: one table for the characters of a field, whose carriage return, line feed, TAB and
// backslash become the escapes "\r", "\n", "\t" and "\\", and one for the characters of a line
// composed whole, which are only encoded. A kept log (the tests) is Windows-1251, the runner's
// output UTF-8. A character is written as one lookup and one copy of four bytes, whatever it is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/model/BufferWriter.h"

// The bytes of one character (zeros after them) and their number.
struct CharForm {
  std::array<char, 4> Bytes{};
  uint8_t Length = 0;
};

using CharForms = std::array<CharForm, 256>;

struct LogForm {
  CharForms Field;  // escaped
  CharForms Whole;  // encoded only
};

extern const LogForm Cp1251LogForm;
extern const LogForm Utf8LogForm;

// The most bytes `cp1251Size` characters take in any form.
constexpr size_t FormRoom(size_t cp1251Size) { return 4 * cp1251Size; }

// Writes `cp1251` by `out` in the forms `forms`; FormRoom(cp1251.size()) is room enough. The texts
// of the log's fields are short: the loop is written where it is used.
inline void WriteInForm(BufferWriter& out, std::string_view cp1251, const CharForms& forms) {
  out.PutThrough(FormRoom(cp1251.size()), [&](char* to) {
    for (char ch : cp1251) {
      const CharForm& form = forms[static_cast<unsigned char>(ch)];
      std::memcpy(to, form.Bytes.data(), form.Bytes.size());  // whole words: no branch on the length
      to += form.Length;
    }
    return to;
  });
}

// A field of Windows-1251 text in the form `form`, escaped: the form a view keeps of a text that
// it shows again and again unchanged.
std::string FieldInForm(std::string_view cp1251, const LogForm& form);

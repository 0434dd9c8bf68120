// The form the event log writes its lines in, as a table of the bytes of each Windows-1251
// character: one table for the characters of a field, whose carriage return, line feed, TAB and
// backslash become the escapes "\r", "\n", "\t" and "\\", and one for the characters of a line
// composed whole, which are only encoded. A kept log (the tests) is Windows-1251, the runner's
// output UTF-8. A character is written as one lookup and a copy of its bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/BufferWriter.h"

// The bytes of one character and their number.
struct CharForm {
  std::array<char, 4> Bytes{};
  uint8_t Length = 0;

  std::string_view Text() const { return {Bytes.data(), Length}; }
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

// Writes `cp1251` by `out` in the forms `forms`. The texts of the log's fields are short: the loop
// is written where it is used, and a character of one byte, the most common, is written as one.
inline void WriteInForm(BufferWriter& out, std::string_view cp1251, const CharForms& forms) {
  for (char ch : cp1251) {
    const CharForm& form = forms[static_cast<unsigned char>(ch)];
    if (form.Length == 1)
      out.Put(form.Bytes[0]);
    else
      out.Put(form.Text());
  }
}

// A field of Windows-1251 text in the form `form`, escaped: the form a view keeps of a text that
// it shows again and again unchanged.
std::string FieldInForm(std::string_view cp1251, const LogForm& form);

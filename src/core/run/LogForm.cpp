/*
 * Builds the log's two forms as compile-time tables that give each byte its output bytes. One
 * keeps each Windows-1251 byte as itself; the other maps it to its UTF-8 bytes from
 * text1251::Utf8Codes. Each form pairs a field table, where carriage return, line feed, tab and
 * backslash become two-character escapes, with an unescaped table.
 */
#include "core/run/LogForm.h"

#include "core/model/Text1251.h"

namespace {

constexpr CharForm Escape(char c) { return {{'\\', c}, 2}; }

// The escape of a character of a field; a character without one keeps its form.
constexpr CharForms Escaped(CharForms forms) {
  forms['\r'] = Escape('r');
  forms['\n'] = Escape('n');
  forms['\t'] = Escape('t');
  // The backslash is escaped as well, so a literal backslash followed by r, n or t cannot be read
  // back as an escape.
  forms['\\'] = Escape('\\');
  return forms;
}

constexpr CharForms Cp1251Forms() {
  CharForms forms{};
  for (size_t b = 0; b < forms.size(); ++b) forms[b] = {{static_cast<char>(b)}, 1};
  return forms;
}

constexpr CharForms Utf8Forms() {
  CharForms forms{};
  for (size_t b = 0; b < forms.size(); ++b) forms[b] = {text1251::Utf8Codes[b].Bytes, text1251::Utf8Codes[b].Length};
  return forms;
}

}  // namespace

constexpr LogForm Cp1251LogForm{Escaped(Cp1251Forms()), Cp1251Forms()};
constexpr LogForm Utf8LogForm{Escaped(Utf8Forms()), Utf8Forms()};

std::string FieldInForm(std::string_view cp1251, const LogForm& form) {
  // The buffer is sized by FormRoom and then cut back to the bytes the writer actually wrote.
  std::string formed(FormRoom(cp1251.size()), '\0');
  BufferWriter out(formed);
  WriteInForm(out, cp1251, form.Field);
  formed.resize(out.Size());
  return formed;
}

// The text of the event log being composed in the form of the log it goes to, line after line
// and field by field, in memory kept from line to line: a line costs no allocation once the
// longest has been seen. A log takes each line when it is whole, and decides when the text is
// written out and cleared.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "core/model/BufferWriter.h"
#include "core/model/Number.h"
#include "core/run/EventKind.h"
#include "core/run/LogForm.h"

class LogText;

// One line being composed at the end of a LogText, in room reserved for its longest form and
// written through a writer that keeps to that room; the text takes the line at End().
class LogLine {
 public:
  // The room a line takes besides its text: the kind's name, and TABs with numbers or words of
  // up to six fields (a number takes a sign and ten digits, a word at most as much), and the line
  // feed.
  static constexpr size_t FieldRoom = 1 + 11;
  static constexpr size_t KindRoom = [] {
    size_t longest = 0;
    for (std::string_view name : EventKindNames) longest = std::max(longest, name.size());
    return longest;
  }();
  static constexpr size_t FixedRoom = KindRoom + 6 * FieldRoom + 1;

  // A TAB and a field of Windows-1251 text, escaped.
  void Field(std::string_view cp1251) {
    out_.Put('\t');
    MoreField(cp1251);
  }
  // A TAB and a whole number.
  void Field(int n) {
    out_.Put('\t');
    out_.PutInt(n);
  }
  // A TAB and a word of ASCII letters, which needs neither an escape nor encoding.
  void Word(std::string_view word) {
    out_.Put('\t');
    out_.Put(word);
  }
  // More text of the field last added, escaped.
  void MoreField(std::string_view cp1251) { WriteInForm(out_, cp1251, field_); }
  // More of the field last added, already in the log's form (see FieldInForm).
  void MoreFormed(std::string_view formed) { out_.Put(formed); }
  // More of the field last added: a number in the general format, which is ASCII in every form
  // and takes at most GenTextRoom characters.
  void MoreNumber(const Real& value, int digits, int minExpDigits) { WriteGenText(out_, value, digits, minExpDigits); }
  // The line is whole: a line feed ends it, and the text takes it.
  inline void End();

 private:
  friend class LogText;

  LogLine(LogText& text, std::span<char> room, const CharForms& field) : text_(text), out_(room), field_(field) {}

  LogText& text_;
  BufferWriter out_;
  const CharForms& field_;
};

class LogText {
 public:
  explicit LogText(const LogForm& form) : form_(form) {}

  const LogForm& Form() const { return form_; }

  // Starts a line after the text with the kind's name, with room for fields of up to
  // `textSize` Windows-1251 characters in all and `formedSize` bytes already in the log's form.
  LogLine StartLine(EventKind kind, size_t textSize, size_t formedSize = 0) {
    LogLine line(*this, Room(LogLine::FixedRoom + FormRoom(textSize) + formedSize), form_.Field);
    line.out_.Put(EventKindName(kind));
    return line;
  }
  // Adds a whole line of Windows-1251 text whose fields are composed already: it is encoded
  // only, and a line feed ends it.
  void AddComposed(std::string_view cp1251);

  // The whole text.
  std::string_view Text() const { return {data_.get(), size_}; }
  void Clear() { size_ = 0; }

 private:
  friend class LogLine;
  // Makes room for `n` more bytes after the text; returns it.
  std::span<char> Room(size_t n) {
    if (capacity_ - size_ < n) Grow(n);
    return {data_.get() + size_, n};
  }
  void Grow(size_t n);
  void TakeLineTo(const char* end) { size_ = static_cast<size_t>(end - data_.get()); }

  const LogForm& form_;
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

void LogLine::End() {
  out_.Put('\n');
  text_.TakeLineTo(out_.End());
}

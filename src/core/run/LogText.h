// The text of the event log being composed in the form of the log it goes to, line after line
// and field by field, in memory kept from line to line: a line costs no allocation once the
// longest has been seen. A log takes each line when it is whole, and decides when the text is
// written out and cleared.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "core/model/Number.h"
#include "core/run/EventKind.h"
#include "core/run/LogForm.h"

class LogText;

// A word of up to eight ASCII letters, which needs neither an escape nor encoding, kept in eight
// bytes so that it is written as one.
struct LogWord {
  consteval explicit LogWord(std::string_view word) : Size(static_cast<uint8_t>(word.size())) {
    if (word.size() > Bytes.size()) throw "a log word has at most eight letters";
    for (size_t k = 0; k < word.size(); ++k) Bytes[k] = word[k];
  }
  std::array<char, 8> Bytes{};
  uint8_t Size;
};

// The kinds' names as words.
template <size_t... K>
constexpr std::array<LogWord, sizeof...(K)> EventKindWordsOf(std::index_sequence<K...>) {
  return {LogWord(EventKindNames[K])...};
}
inline constexpr std::array<LogWord, EventKindCount> EventKindWords =
    EventKindWordsOf(std::make_index_sequence<EventKindCount>());

// One line being composed at the end of a LogText, in room reserved for its longest form: its
// fields are written through a cursor of its own, and the text takes the line at End().
class LogLine {
 public:
  static constexpr size_t IntRoom = 12;  // a sign and ten digits
  // The room a line takes besides its text: the kind's name, TABs, numbers and words of up to
  // six fields, and the line feed.
  static constexpr size_t FixedRoom = sizeof(LogWord::Bytes) + 6 * (1 + IntRoom) + 1;

  // A TAB and a field of Windows-1251 text, escaped.
  void Field(std::string_view cp1251) {
    Tab();
    MoreField(cp1251);
  }
  // A TAB and a whole number.
  void Field(int n) {
    Tab();
    if (static_cast<unsigned>(n) < 10) {  // rows, columns and offsets are mostly small
      *out_++ = static_cast<char>('0' + n);
    } else if (static_cast<unsigned>(n) < 100) {
      out_[0] = static_cast<char>('0' + n / 10);
      out_[1] = static_cast<char>('0' + n % 10);
      out_ += 2;
    } else {
      out_ = std::to_chars(out_, out_ + IntRoom, n).ptr;
    }
  }
  // A TAB and a word.
  void Word(const LogWord& word) {
    Tab();
    PutWord(word);
  }
  // More text of the field last added, escaped.
  void MoreField(std::string_view cp1251) { out_ = WriteInForm(out_, cp1251, field_); }
  // More of the field last added, already in the log's form (see FieldInForm).
  void MoreFormed(std::string_view formed) { Put(formed); }
  // More of the field last added: a number in the general format, which is ASCII in every form,
  // in room for GenTextRoom characters.
  void MoreNumber(const Real& value, int digits, int minExpDigits) {
    out_ = WriteGenText(out_, value, digits, minExpDigits);
  }
  // The line is whole: a line feed ends it, and the text takes it.
  inline void End();

 private:
  friend class LogText;

  LogLine(LogText& text, char* out, const CharForms& field) : text_(text), out_(out), field_(field) {}
  void Tab() { *out_++ = '\t'; }
  void PutWord(const LogWord& word) {
    std::memcpy(out_, word.Bytes.data(), word.Bytes.size());
    out_ += word.Size;
  }
  void Put(std::string_view bytes) {
    std::memcpy(out_, bytes.data(), bytes.size());
    out_ += bytes.size();
  }

  LogText& text_;
  char* out_;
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
    line.PutWord(EventKindWords[static_cast<size_t>(kind)]);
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
  // Makes room for `n` more bytes; returns where they go.
  char* Room(size_t n) {
    if (capacity_ - size_ < n) Grow(n);
    return data_.get() + size_;
  }
  void Grow(size_t n);
  void TakeLineTo(const char* end) { size_ = static_cast<size_t>(end - data_.get()); }

  const LogForm& form_;
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

void LogLine::End() {
  *out_++ = '\n';
  text_.TakeLineTo(out_);
}

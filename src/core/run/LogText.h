// The text of the event log being composed in the form of the log it goes to, line after line
// and field by field, in memory kept from line to line: a line costs no allocation once the
// longest has been seen. A log takes each line when it is whole, and decides when the text is
// written out and cleared.
#pragma once

#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/run/EventKind.h"
#include "core/run/LogForm.h"

class LogText {
 public:
  explicit LogText(const LogForm& form) : form_(form) {}

  const LogForm& Form() const { return form_; }

  // Starts a line after the text with the kind's name.
  void Start(EventKind kind) {
    lineStart_ = size_;
    Add(EventKindName(kind));
  }
  // A TAB and a field of Windows-1251 text, escaped.
  void AddField(std::string_view cp1251) {
    AddTab();
    AddToField(cp1251);
  }
  // A TAB and a whole number.
  void AddField(int n) {
    AddTab();
    char* out = Room(IntRoom);
    size_ = static_cast<size_t>(std::to_chars(out, out + IntRoom, n).ptr - data_.get());
  }
  // A TAB and a word of ASCII letters, which needs neither an escape nor encoding.
  void AddWordField(std::string_view word) {
    AddTab();
    Add(word);
  }
  // More text of the field last added, escaped.
  void AddToField(std::string_view cp1251) {
    size_ = static_cast<size_t>(WriteInForm(Room(FormRoom(cp1251.size())), cp1251, form_.Field) - data_.get());
  }
  // More of the field last added, already in the log's form (see FieldInForm).
  void AddFormedToField(std::string_view formed) { Add(formed); }
  // Starts a line after the text with a whole line of Windows-1251 text whose fields are
  // composed already: it is encoded only.
  void StartComposed(std::string_view cp1251);
  // Ends the line with a line feed.
  void AddLineEnd() { Add("\n"); }

  // The line started last, as far as it is composed.
  std::string_view LastLine() const { return {data_.get() + lineStart_, size_ - lineStart_}; }
  // The whole text.
  std::string_view Text() const { return {data_.get(), size_}; }
  void Clear() { size_ = lineStart_ = 0; }

 private:
  void AddTab() {
    *Room(1) = '\t';
    ++size_;
  }
  void Add(std::string_view bytes) {
    std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
    size_ += bytes.size();
  }
  // Makes room for `n` more bytes; returns where they go.
  char* Room(size_t n) {
    if (capacity_ - size_ < n) Grow(n);
    return data_.get() + size_;
  }
  void Grow(size_t n);

  static constexpr size_t IntRoom = 12;  // a sign and ten digits
  const LogForm& form_;
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
  size_t lineStart_ = 0;
};

/*
 * Composes one line in a buffer of its own: each step reserves room, writes into it, then sets
 * size_ to the end of what it wrote; Start and StartComposed empty it first.
 */
#include "core/run/LogLine.h"

#include <algorithm>
#include <charconv>
#include <cstring>

// Grows to the larger of twice the capacity and what is needed: capacity 8 holding 6, asked for
// 10, becomes 16; a pointer from an earlier call is stale after growth.
char* LogLine::Room(size_t n) {
  if (capacity_ - size_ < n) {
    const size_t capacity = std::max(2 * capacity_, size_ + n);
    std::unique_ptr<char[]> data(new char[capacity]);
    if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
  }
  return data_.get() + size_;
}

void LogLine::Start(EventKind kind) {
  size_ = 0;
  const std::string_view name = EventKindName(kind);
  std::memcpy(Room(name.size()), name.data(), name.size());
  size_ = name.size();
}

void LogLine::AddTab() {
  *Room(1) = '\t';
  ++size_;
}

void LogLine::AddField(int n) {
  AddTab();
  char* out = Room(12);
  size_ = static_cast<size_t>(std::to_chars(out, out + 12, n).ptr - data_.get());
}

void LogLine::AddFormedField(std::string_view formed) {
  AddTab();
  std::memcpy(Room(formed.size()), formed.data(), formed.size());
  size_ += formed.size();
}

void LogLine::AddToField(std::string_view cp1251) {
  size_ = static_cast<size_t>(WriteInForm(Room(FormRoom(cp1251.size())), cp1251, form_.Field) - data_.get());
}

void LogLine::StartComposed(std::string_view cp1251) {
  size_ = 0;
  size_ = static_cast<size_t>(WriteInForm(Room(FormRoom(cp1251.size())), cp1251, form_.Whole) - data_.get());
}

/*
 * Grows the text's buffer by doubling, or to what is needed if more; a composed line is encoded
 * into its room, plus one byte for its line feed.
 */
#include "core/run/LogText.h"

#include <algorithm>
#include <cstring>

void LogText::Grow(size_t n) {
  const size_t capacity = std::max(2 * capacity_, size_ + n);
  std::unique_ptr<char[]> data(new char[capacity]);
  if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
  data_ = std::move(data);
  capacity_ = capacity;
}

void LogText::AddComposed(std::string_view cp1251) {
  BufferWriter out(Room(FormRoom(cp1251.size()) + 1));
  WriteInForm(out, cp1251, form_.Whole);
  out.Put('\n');
  TakeLineTo(out.End());
}

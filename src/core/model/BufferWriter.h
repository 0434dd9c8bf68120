// Text written into a buffer of known room, from its start on: every write checks that it fits
// (an assert in debug builds), so a caller that sized the buffer too small stops there instead
// of writing past it. The log's lines and the number texts are composed through it.
#pragma once

#include <cassert>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>
#include <system_error>

class BufferWriter {
 public:
  explicit BufferWriter(std::span<char> room) : begin_(room.data()), pos_(begin_), end_(begin_ + room.size()) {}

  void Put(char c) {
    Need(1);
    *pos_++ = c;
  }
  void Put(std::string_view bytes) {
    Need(bytes.size());
    char* p = pos_;  // a local cursor: a byte written through pos_ might be pos_ itself
    if (bytes.size() <= ShortPiece) {
      for (char b : bytes) *p++ = b;
    } else {
      std::memcpy(p, bytes.data(), bytes.size());
      p += bytes.size();
    }
    pos_ = p;
  }
  // `n` copies of `c`.
  void Fill(char c, size_t n) {
    Need(n);
    if (n > 0) std::memset(pos_, c, n);
    pos_ += n;
  }
  // A whole number in decimal, "-" before it when negative.
  template <std::integral Int>
  void PutInt(Int n) {
    const std::to_chars_result r = std::to_chars(pos_, end_, n);
    assert(r.ec == std::errc() && "the buffer has no room for the number");
    pos_ = r.ptr;
  }

  // What has been written.
  std::string_view Text() const { return {begin_, Size()}; }
  size_t Size() const { return static_cast<size_t>(pos_ - begin_); }
  // Where the next byte goes: the end of what has been written.
  char* End() const { return pos_; }
  size_t Room() const { return static_cast<size_t>(end_ - pos_); }

 private:
  // Pieces of up to this many bytes, the most common (a character's form, a word, a number), are
  // copied byte by byte: a call to copy them would cost more than the copy.
  static constexpr size_t ShortPiece = 16;

  void Need([[maybe_unused]] size_t n) const { assert(n <= Room() && "the buffer has no room for the text"); }

  char* begin_;
  char* pos_;
  char* end_;
};

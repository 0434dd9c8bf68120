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
    char* const to = pos_;  // held apart: a byte written through pos_ might be pos_ itself
    Copy(to, bytes.data(), bytes.size());
    pos_ = to + bytes.size();
  }
  // Lets `write` put at most `n` bytes after the text through a pointer of its own: it is given
  // where they go and returns their end. A loop that writes byte by byte through the writer
  // stores its end and reads it back at each byte, since the byte might be part of it; a
  // pointer of the loop's own stays in a register.
  template <class Write>
  void PutThrough(size_t n, Write&& write) {
    Need(n);
    char* const end = write(pos_);
    assert(end >= pos_ && end <= pos_ + n && "wrote more than it asked room for");
    pos_ = end;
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
    if (n >= 0 && n < 10) return Put(static_cast<char>('0' + n));  // rows, columns and offsets mostly
    const std::to_chars_result r = std::to_chars(pos_, end_, n);
    assert(r.ec == std::errc() && "the buffer has no room for the number");
    pos_ = r.ptr;
  }

  // A whole number with `point` after its first digit when it has more: "1.2345" for 12345 and
  // '.', "7" for 7. The digits are written one place on, and the first then moved before the point.
  template <std::unsigned_integral Int>
  void PutIntWithPoint(Int n, char point) {
    if (n < 10) return Put(static_cast<char>('0' + n));
    Need(1);
    char* const first = pos_++;
    PutInt(n);
    first[0] = first[1];
    first[1] = point;
  }

  // What has been written.
  std::string_view Text() const { return {begin_, Size()}; }
  size_t Size() const { return static_cast<size_t>(pos_ - begin_); }
  // Where the next byte goes: the end of what has been written.
  char* End() const { return pos_; }
  size_t Room() const { return static_cast<size_t>(end_ - pos_); }

 private:
  // Copies exactly `n` bytes. The pieces of a log line and a number are mostly short (a word, a
  // number, a character's form): one of up to 16 bytes is copied as two copies of a fixed length
  // that overlap in its middle, each a move or two, where a call to copy it would cost more than
  // the copy; a longer one by a call.
  static void Copy(char* to, const char* from, size_t n) {
    if (n > 16) {
      std::memcpy(to, from, n);
    } else if (n >= 8) {
      std::memcpy(to, from, 8);
      std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
      std::memcpy(to, from, 4);
      std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {  // the first, middle and last of one to three bytes
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    }
  }
  void Need([[maybe_unused]] size_t n) const { assert(n <= Room() && "the buffer has no room for the text"); }

  char* begin_;
  char* pos_;
  char* end_;
};

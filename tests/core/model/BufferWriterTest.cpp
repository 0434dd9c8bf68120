// The writer the log's lines and the number texts are composed through: what it writes, and that
// a write beyond the buffer's room stops the program (debug builds) instead of overrunning it.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>

#include "core/model/BufferWriter.h"

namespace {

TEST(BufferWriter, WritesEachKindOfPieceUpToTheLastByteOfItsRoom) {
  std::array<char, 40> room{};
  BufferWriter out(room);
  out.Put('[');
  out.Put("ab");
  out.Put("");
  out.Fill('0', 3);
  out.Fill('x', 0);
  out.PutInt(-42);
  out.PutInt(INT_MIN);
  out.Put(']');
  out.PutIntWithPoint(12345u, ',');
  out.PutIntWithPoint(7u, ',');
  out.PutThrough(4, [](char* to) {  // asks room for four, writes two
    *to++ = 'y';
    *to++ = 'z';
    return to;
  });
  EXPECT_EQ(out.Text(), "[ab000-42-2147483648]1,23457yz");
  EXPECT_EQ(out.Room(), room.size() - out.Size());
  EXPECT_EQ(out.End(), room.data() + out.Size());
  out.Fill('.', out.Room());
  EXPECT_EQ(out.Room(), 0u);
}

// A piece is copied by one of several ways after its length: every length writes exactly its
// bytes, in order, and not one byte after them.
TEST(BufferWriter, CopiesPiecesOfEveryLengthExactly) {
  const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (size_t n = 0; n <= source.size(); ++n) {
    std::array<char, 48> room;
    room.fill('#');
    BufferWriter out(room);
    out.Put('<');
    out.Put(std::string_view(source).substr(0, n));
    EXPECT_EQ(out.Text(), "<" + source.substr(0, n)) << n;
    EXPECT_EQ(std::string(room.begin() + static_cast<long>(out.Size()), room.end()),
              std::string(room.size() - out.Size(), '#'))
        << n;
  }
}

#ifndef NDEBUG
struct OverrunCase {
  const char* name;
  std::function<void(BufferWriter&)> write;  // one byte more than the room left
};

class BufferWriterOverrun : public ::testing::TestWithParam<OverrunCase> {};

TEST_P(BufferWriterOverrun, StopsInsteadOfWritingPastTheRoom) {
  std::array<char, 8> buffer{};
  BufferWriter out(std::span<char>(buffer).first(4));
  out.Put("abc");  // one byte of room left
  EXPECT_DEATH(GetParam().write(out), "no room");
}

INSTANTIATE_TEST_SUITE_P(
    Writes, BufferWriterOverrun,
    ::testing::Values(OverrunCase{"Text", [](BufferWriter& w) { w.Put("de"); }},
                      OverrunCase{"Fill", [](BufferWriter& w) { w.Fill('0', 2); }},
                      OverrunCase{"Number", [](BufferWriter& w) { w.PutInt(10); }},
                      OverrunCase{"NumberWithPoint", [](BufferWriter& w) { w.PutIntWithPoint(10u, '.'); }},
                      OverrunCase{"Through", [](BufferWriter& w) { w.PutThrough(2, [](char* to) { return to; }); }},
                      OverrunCase{"CharAfterFull",
                                  [](BufferWriter& w) {
                                    w.Put('d');
                                    w.Put('e');
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace

/*
 * Checks the UTF-8 to Cp1251 conversion. Characters of the code page become single bytes. Anything
 * else becomes a '?': characters outside the page, stray continuation bytes, cut or broken
 * sequences, and bytes that cannot start a sequence. A "_cp" literal, converted while compiling,
 * must give the same bytes as the conversion at run time.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/Text1251.h"

namespace {

struct ConversionCase {
  const char* name;
  std::string utf8;
  std::string cp1251;
};

class Cp1251Conversion : public ::testing::TestWithParam<ConversionCase> {};

// Each row's input is converted and the result compared with the expected bytes.
TEST_P(Cp1251Conversion, GivesTheCodePagesBytes) { EXPECT_EQ(Cp1251(GetParam().utf8), GetParam().cp1251); }

// A broken sequence costs one '?' and the valid byte after it is kept. The "BrokenSequence" string
// is split into two literals because "\xD0A" would be read as a single hex escape.
INSTANTIATE_TEST_SUITE_P(Cases, Cp1251Conversion,
                         ::testing::Values(ConversionCase{"Empty", "", ""},
                                           ConversionCase{"Ascii", "S := S + 1", "S := S + 1"},
                                           ConversionCase{"Russian", "Ввод Ёё", "\xC2\xE2\xEE\xE4 \xA8\xB8"},
                                           ConversionCase{"Signs", "…№€", "\x85\xB9\x88"},
                                           ConversionCase{"NotInTheCodePage", "a中b😀", "a?b?"},
                                           ConversionCase{"LoneContinuationByte", "a\x80z", "a?z"},
                                           ConversionCase{"CutShortAtTheEnd", "a\xD0", "a?"},
                                           ConversionCase{"BrokenSequence",
                                                          "\xD0"
                                                          "A",
                                                          "?A"},
                                           ConversionCase{"NoFirstByte", "\xF8z", "?z"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A literal converted while compiling gives the bytes the conversion at run time gives.
TEST(Cp1251Literal, IsTheConversionOfItsText) {
  // Both literals are converted while compiling. The empty one must stay empty.
  const std::string literal = "Начало цикла …№ x"_cp, empty = ""_cp;
  EXPECT_EQ(literal, Cp1251("Начало цикла …№ x"));
  EXPECT_EQ(empty, "");
}

}  // namespace

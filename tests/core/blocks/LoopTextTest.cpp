/*
 * Checks how ReadLoopText splits a loop block's text, a type number followed by
 * semicolon-separated fields, into LoopFields, and how a bad type is reported. The function
 * returns false on success. It fills Type and Name, then either Cond or the counter fields,
 * depending on the loop kind. The PreparedLoopText form keeps its fields once a read has
 * succeeded.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/blocks/BlockMessages.h"
#include "core/blocks/LoopText.h"

namespace {

struct LoopCase {
  const char* name;
  const char* text;
  LoopKind type;
  const char* loopName;
  const char* cond;
  const char* param;
  const char* from;
  const char* to;
  const char* step;
};

class ReadLoopTextTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(ReadLoopTextTest, SplitsTheFields) {
  const LoopCase& c = GetParam();
  Fixture f;
  LoopFields loop;
  // Stale values show that fields missing from the text are cleared rather than left over.
  loop.Cond = "stale";
  loop.Step = "stale";
  EXPECT_FALSE(ReadLoopText(f.d, Cp1251(c.text), loop));
  EXPECT_EQ(loop.Type, c.type);
  EXPECT_EQ(Utf8(loop.Name), c.loopName);
  EXPECT_EQ(Utf8(loop.Cond), c.cond);
  EXPECT_EQ(Utf8(loop.Param), c.param);
  EXPECT_EQ(Utf8(loop.From), c.from);
  EXPECT_EQ(Utf8(loop.To), c.to);
  EXPECT_EQ(Utf8(loop.Step), c.step);
  EXPECT_TRUE(f.Messages().empty());
}

// Type 1 reads as While, 2 as Until and 3 as For, with blanks trimmed from every field. For a
// condition loop, everything after the name, semicolons included, is the condition. For a For loop
// the last field is always Step and the earlier ones fill Param, From and To in order, so "I;1;N"
// leaves To empty and sets Step to N. Type 7 keeps its number but splits like For; 0 gives None
// but splits like a condition loop.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLoopTextTest,
    ::testing::Values(
        LoopCase{"While", " 1 ; L1 ;  I <= N ", LoopKind::While, "L1", "I <= N", "", "", "", ""},
        LoopCase{"UntilKeepsSemicolonsOfTheCondition", "2;L2;A > 0; B", LoopKind::Until, "L2", "A > 0; B", "", "", "",
                 ""},
        LoopCase{"For", "3; L3; I ; 1 ; N ; 2 ", LoopKind::For, "L3", "", "I", "1", "N", "2"},
        LoopCase{"ForWithoutStepField", "3;L;I;1;N", LoopKind::For, "L", "", "I", "1", "", "N"},
        LoopCase{"ForWithCounterOnly", "3;L;I", LoopKind::For, "L", "", "", "", "", "I"},
        LoopCase{"ForWithEmptyFields", "3;L;;;;", LoopKind::For, "L", "", "", "", "", ""},
        LoopCase{"TypeOnly", "1", LoopKind::While, "", "", "", "", "", ""},
        LoopCase{"TypeAndSemicolon", "3 ;  ", LoopKind::For, "", "", "", "", "", ""},
        LoopCase{"NameWithoutSemicolon", "1; Цикл", LoopKind::While, "Цикл", "", "", "", "", ""},
        LoopCase{"OtherTypeNumberReadsAsFor", "7;L;I;1;5;1", static_cast<LoopKind>(7), "L", "", "I", "1", "5", "1"},
        LoopCase{"LowTypeNumberReadsAsCondition", "0;L;X < 1", LoopKind::None, "L", "X < 1", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadLoopTextTest, ReportsATypeThatIsNotANumber) {
  for (const char* text : {"ПОКА; L; X > 0", "", "1x; L; X"}) {
    Fixture f;
    LoopFields loop;
    loop.Type = LoopKind::For;
    // A type field that is not a whole number fails the read: words, an empty field, or trailing
    // letters as in 1x. Each such call returns true and resets Type to None.
    EXPECT_TRUE(ReadLoopText(f.d, Cp1251(text), loop)) << text;
    EXPECT_EQ(loop.Type, LoopKind::None) << text;
    ASSERT_EQ(f.errors.Messages.size(), 1u) << text;
    EXPECT_EQ(f.errors.Messages[0], BlockMessages::BadLoopType(SplitLoopText(Cp1251(text)).TypeField));
  }
  Fixture f;
  LoopFields loop;
  EXPECT_TRUE(ReadLoopText(f.d, "ПОКА; L; X > 0"_cp, loop));
  EXPECT_EQ(f.Messages()[0], "Ошибка!\r\rТип цикла  ПОКА  не является\rцелым числом.");
  // The remaining fields are still read after a bad type.
  EXPECT_EQ(Utf8(loop.Name), "L");
  EXPECT_EQ(Utf8(loop.Cond), "X > 0");
}

// A loop text read for a run is read again until it reads without error, and then kept.
TEST(ReadLoopTextTest, KeepsTheFieldsOnceReadWithoutError) {
  Fixture f;
  PreparedLoopText kept;
  EXPECT_TRUE(ReadLoopText(f.d, "ПОКА; L; X > 0"_cp, kept));
  // Read stays false after an error, so the next call reads the text again.
  EXPECT_FALSE(kept.Read);
  EXPECT_FALSE(ReadLoopText(f.d, "1; L; X > 0"_cp, kept));
  // Once read, a different text is ignored, the first good fields stay, and no further message is
  // added.
  EXPECT_FALSE(ReadLoopText(f.d, "2; K; Y"_cp, kept));
  EXPECT_EQ(kept.Fields.Type, LoopKind::While);
  EXPECT_EQ(kept.Fields.Cond, "X > 0");
  EXPECT_EQ(f.errors.Messages.size(), 1u);
}

}  // namespace

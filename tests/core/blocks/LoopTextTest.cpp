#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/blocks/BlockMessages.h"
#include "core/blocks/LoopText.h"

namespace {

struct LoopCase {
  const char* name;
  const char* text;
  int type;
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
  f.d.LoopCond = "stale";
  f.d.LoopStep = "stale";
  EXPECT_FALSE(ReadLoopText(f.d, W(c.text)));
  EXPECT_EQ(f.d.LoopType, c.type);
  EXPECT_EQ(Utf8(f.d.LoopName), c.loopName);
  EXPECT_EQ(Utf8(f.d.LoopCond), c.cond);
  EXPECT_EQ(Utf8(f.d.LoopParam), c.param);
  EXPECT_EQ(Utf8(f.d.LoopFrom), c.from);
  EXPECT_EQ(Utf8(f.d.LoopTo), c.to);
  EXPECT_EQ(Utf8(f.d.LoopStep), c.step);
  EXPECT_TRUE(f.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLoopTextTest,
    ::testing::Values(LoopCase{"While", " 1 ; L1 ;  I <= N ", 1, "L1", "I <= N", "", "", "", ""},
                      LoopCase{"UntilKeepsSemicolonsOfTheCondition", "2;L2;A > 0; B", 2, "L2", "A > 0; B", "", "", "",
                               ""},
                      LoopCase{"For", "3; L3; I ; 1 ; N ; 2 ", 3, "L3", "", "I", "1", "N", "2"},
                      LoopCase{"ForWithoutStepField", "3;L;I;1;N", 3, "L", "", "I", "1", "", "N"},
                      LoopCase{"ForWithCounterOnly", "3;L;I", 3, "L", "", "", "", "", "I"},
                      LoopCase{"ForWithEmptyFields", "3;L;;;;", 3, "L", "", "", "", "", ""},
                      LoopCase{"TypeOnly", "1", 1, "", "", "", "", "", ""},
                      LoopCase{"TypeAndSemicolon", "3 ;  ", 3, "", "", "", "", "", ""},
                      LoopCase{"NameWithoutSemicolon", "1; Цикл", 1, "Цикл", "", "", "", "", ""},
                      LoopCase{"OtherTypeNumberReadsAsFor", "7;L;I;1;5;1", 7, "L", "", "I", "1", "5", "1"},
                      LoopCase{"LowTypeNumberReadsAsCondition", "0;L;X < 1", 0, "L", "X < 1", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadLoopTextTest, ReportsATypeThatIsNotANumber) {
  for (const char* text : {"ПОКА; L; X > 0", "", "1x; L; X"}) {
    Fixture f;
    f.d.LoopType = LoopKind::For;
    EXPECT_TRUE(ReadLoopText(f.d, W(text))) << text;
    EXPECT_EQ(f.d.LoopType, LoopKind::None) << text;
    ASSERT_EQ(f.errors.Messages.size(), 1u) << text;
    EXPECT_EQ(f.errors.Messages[0], BlockMessages::BadLoopType(SplitLoopText(W(text)).TypeField));
  }
  Fixture f;
  ReadLoopText(f.d, W("ПОКА; L; X > 0"));
  EXPECT_EQ(f.Messages()[0], "Ошибка!\r\rТип цикла  ПОКА  не является\rцелым числом.");
  EXPECT_EQ(Utf8(f.d.LoopName), "L");
  EXPECT_EQ(Utf8(f.d.LoopCond), "X > 0");
}

}  // namespace

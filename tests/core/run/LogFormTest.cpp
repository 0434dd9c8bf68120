// The forms the event log is written in: each character of a field escaped and encoded by one
// table, and the recording view composing its lines in the form of the log they go to.
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "TestSupport.h"
#include "core/examples/Examples.h"
#include "core/run/HeadlessRun.h"
#include "core/run/LogForm.h"

namespace {

struct FieldCase {
  const char* name;
  std::string cp1251;
  std::string keptForm;  // Windows-1251
  std::string utf8Form;
};

class LogFieldForm : public ::testing::TestWithParam<FieldCase> {};

TEST_P(LogFieldForm, EscapesAndEncodes) {
  EXPECT_EQ(FieldInForm(GetParam().cp1251, Cp1251LogForm), GetParam().keptForm);
  EXPECT_EQ(FieldInForm(GetParam().cp1251, Utf8LogForm), GetParam().utf8Form);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogFieldForm,
    ::testing::Values(FieldCase{"Empty", "", "", ""}, FieldCase{"Plain", "S = 14", "S = 14", "S = 14"},
                      FieldCase{"Cyrillic", "Начало цикла Ж"_cp, "Начало цикла Ж"_cp, "Начало цикла Ж"},
                      FieldCase{"Escapes", "a\tb\rc\nd\\e", "a\\tb\\rc\\nd\\\\e", "a\\tb\\rc\\nd\\\\e"},
                      FieldCase{"EscapeNextToCyrillic", "\rЯ\\"_cp, "\\rЯ\\\\"_cp, "\\rЯ\\\\"},
                      FieldCase{"ThreeByteCharacters", "\x85\xB9", "\x85\xB9", "…№"},
                      FieldCase{"UnassignedByte", "\x98", "\x98", "?"},
                      FieldCase{"NulAndEdges", std::string("\0\x7F\xFF", 3), std::string("\0\x7F\xFF", 3),
                                std::string("\0\x7F", 2) + "я"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogWholeForm, EncodesWithoutEscapes) {
  const std::string cp1251 = "vars\tЯ=1\\ \r"_cp;
  std::string room(FormRoom(cp1251.size()), '\0');
  BufferWriter line(room);
  WriteInForm(line, cp1251, Utf8LogForm.Whole);
  EXPECT_EQ(line.Text(), "vars\tЯ=1\\ \r");
}

// Whole-number fields are written in full whatever their size and sign.
TEST(LogLineFields, WritesWholeNumbers) {
  LogText text(Cp1251LogForm);
  for (const std::array<int, 5>& numbers :
       {std::array{0, 7, 10, 99, 100}, std::array{-1, -42, -100, INT_MAX, INT_MIN}}) {
    LogLine line = text.StartLine(EventKind::Exec, 0);
    for (int n : numbers) line.Field(n);
    line.End();
  }
  EXPECT_EQ(text.Text(), "exec\t0\t7\t10\t99\t100\nexec\t-1\t-42\t-100\t2147483647\t-2147483648\n");
}

// Every event of the worked examples, composed in UTF-8 for the runner, is the kept line converted.
TEST(LogForms, TheRunnersLinesAreTheKeptLinesInUtf8) {
  for (int n = 3; n <= 6; ++n) {
    TempDir dir;
    HeadlessRun run;
    run.WorkingDir = Cp1251(dir.Path());
    run.Example = FindExample(n);
    const std::vector<std::string> kept = RunHeadless(run);
    KeptLog log(Utf8LogForm);  // the lines as the runner writes them
    RecordingView view(log, EventKinds::All());
    ASSERT_EQ(RunHeadless(run, view), RunEnd::Ended);
    EXPECT_EQ(log.Lines, Utf8Lines(kept)) << n;
  }
}

}  // namespace

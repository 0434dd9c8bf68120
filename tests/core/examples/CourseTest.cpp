// Every worked example of the course: it loads, every test line runs through the engine
// without an error message, the scheme gives the outputs its line names after "->" (the check
// of schemerun --check), and the course as a whole shows what it promises (five examples a
// section, every block kind, the three loops).
#include <gtest/gtest.h>

#include <set>

#include "TestSupport.h"
#include "core/examples/Course.h"
#include "core/examples/ExampleFile.h"
#include "core/model/SchemeData.h"
#include "core/run/HeadlessRun.h"
#include "core/run/TestLineCheck.h"

namespace {

const std::filesystem::path CourseDir = std::filesystem::path(SCHEME_TEST_DATA).parent_path() / "course";

std::vector<std::filesystem::path> CourseFiles() {
  std::vector<std::filesystem::path> files;
  for (const CourseEntry& entry : LoadCourse(CourseDir).Examples) files.push_back(entry.File);
  return files;
}

WorkedExample Loaded(const std::filesystem::path& file) {
  WorkedExample ex{};
  std::string error;
  EXPECT_FALSE(LoadExampleFile(file, ex, error)) << Utf8(error);
  return ex;
}

std::vector<std::string> Messages(const std::vector<std::string>& log) {
  std::vector<std::string> messages;
  for (const std::string& line : Utf8Lines(log))
    if (line.rfind("message\t", 0) == 0) messages.push_back(line);
  return messages;
}

class CourseExample : public ::testing::TestWithParam<std::filesystem::path> {
 protected:
  TempDir dir;
  CurrentDirScope inDir{dir.Path()};  // procedure files are cut into the working directory
};

// All test lines in one demonstration, the later ones as control tests.
TEST_P(CourseExample, RunsThroughAllItsTestLinesWithoutAnErrorMessage) {
  const WorkedExample ex = Loaded(GetParam());
  EXPECT_GE(ex.TestLines.size(), 2u);
  HeadlessRun run;
  run.Example = &ex;
  run.WorkingDir = Cp1251(dir.Path());
  const std::vector<std::string> log = RunHeadless(run);
  EXPECT_EQ(Messages(log), std::vector<std::string>{});
  // The problem at the start, then the control-test text before each further line.
  size_t problemTexts = 0;
  for (const std::string& line : log) problemTexts += line.rfind("problem\t", 0) == 0;
  EXPECT_EQ(problemTexts, ex.TestLines.size());
}

// Each line alone, its expected outputs compared with what the scheme gives at its end.
TEST_P(CourseExample, EveryTestLineGivesItsExpectedOutputs) {
  const WorkedExample ex = Loaded(GetParam());
  for (size_t k = 0; k < ex.TestLines.size(); ++k) {
    const TestLineCheck check = CheckTestLine(ex, k, dir.Path(), 100000);
    EXPECT_TRUE(check.Passed()) << Utf8(CheckReport(k + 1, check));
  }
}

INSTANTIATE_TEST_SUITE_P(Course, CourseExample, ::testing::ValuesIn(CourseFiles()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& info) {
                           std::string name =
                               info.param.parent_path().filename().string() + "_" + info.param.stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(Course, ShowsEverySectionBlockKindAndLoop) {
  const Course course = LoadCourse(CourseDir);
  EXPECT_EQ(Utf8Lines(course.Refusals), std::vector<std::string>{});
  std::map<int, int> perSection;
  std::set<BlockKind> kinds;
  std::set<int> loops;
  int lastSection = 0;
  for (const CourseEntry& entry : course.Examples) {
    const WorkedExample& ex = entry.Example;
    EXPECT_GE(ex.Section, lastSection) << "listed by section";
    lastSection = ex.Section;
    ++perSection[ex.Section];
    std::vector<SchemeGrid> schemes = ex.Procedures;
    schemes.push_back(ex.Main);
    for (const SchemeGrid& s : schemes)
      for (const BlockElem& cell : s.Blocks.Cells) {
        kinds.insert(cell.Kind);
        if (cell.Kind == BlockKind::Loop) loops.insert(cell.Text.front() - '0');
      }
  }
  for (int section = 1; section <= 7; ++section) EXPECT_GE(perSection[section], 5) << section;
  for (int code = ToUnderlying(BlockKind::Begin); code <= ToUnderlying(BlockKind::LoopExitLine); ++code) {
    if (code == 9) continue;  // no block has this code
    EXPECT_TRUE(kinds.contains(static_cast<BlockKind>(code))) << code;
  }
  EXPECT_EQ(loops,
            (std::set<int>{ToUnderlying(LoopKind::While), ToUnderlying(LoopKind::Until), ToUnderlying(LoopKind::For)}));
}

// The program finds the course beside its build tree, or under the prefix it is installed into.
TEST(Course, FolderIsFoundBesideTheBuildTreeOrUnderTheInstallPrefix) {
  TempDir root;
  const std::filesystem::path top(root.Path());
  std::filesystem::create_directories(top / "bin");
  EXPECT_EQ(FindCourseFolder(top / "bin"), std::filesystem::path());
  std::filesystem::create_directories(top / "share" / "schemedemo" / "course");
  EXPECT_EQ(FindCourseFolder(top / "bin"), top / "share" / "schemedemo" / "course");
  std::filesystem::create_directories(top / "course");
  EXPECT_EQ(FindCourseFolder(top / "bin"), top / "course");
}

// The complete example of the format document is a working example.
TEST(Course, FormatDocumentExampleRuns) {
  const std::string doc =
      FileBytes(std::filesystem::path(SCHEME_TEST_DATA).parent_path() / "docs" / "worked-example-format.md");
  const size_t start = doc.find("```example\n");
  ASSERT_NE(start, std::string::npos);
  const size_t from = start + std::string("```example\n").size();
  TempDir dir;
  std::ofstream(std::filesystem::path(dir.Path()) / "doc.example") << doc.substr(from, doc.find("```", from) - from);
  const WorkedExample ex = Loaded(std::filesystem::path(dir.Path()) / "doc.example");
  HeadlessRun run;
  run.Example = &ex;
  run.WorkingDir = Cp1251(dir.Path());
  EXPECT_EQ(Messages(RunHeadless(run)), std::vector<std::string>{});
  EXPECT_EQ(ex.TestLines.size(), 2u);
}

// Whole demonstrations of one example a section, all test lines, as recorded event logs
// (runs/FOLDER_FILE.log, UTF-8): what the learner would see in the course, step by step.
class RecordedCourseRun : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedCourseRun, LogIsAsExpected) {
  const std::string name = GetParam();
  ServedProgramScope course(Program::Course);
  const WorkedExample ex = Loaded(CourseDir / (name + ExampleFileExtension));
  TempDir dir;
  CurrentDirScope inDir(dir.Path());
  HeadlessRun run;
  run.Example = &ex;
  run.WorkingDir = Cp1251(dir.Path());
  std::string expected = FileBytes(std::filesystem::path(SCHEME_TEST_DATA) / "core" / "examples" / "runs" /
                                   (name.substr(0, name.find('/')) + "_" + name.substr(name.find('/') + 1) + ".log"));
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = expected.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(expected.substr(start, end - start));
  EXPECT_EQ(Utf8Lines(RunHeadless(run)), lines);
}

INSTANTIATE_TEST_SUITE_P(OneASection, RecordedCourseRun,
                         ::testing::Values("1-linear/1-sum-and-product", "2-branching/1-larger-of-two-full",
                                           "3-while/1-sum-to-n", "4-until/1-digit-count", "5-for/1-factorial",
                                           "6-tables/2-matrix-diagonal", "7-procedures/2-order-two"));

}  // namespace

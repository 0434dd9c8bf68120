/*
 * Checks how worked examples and task files are started: the grid and counters taken from memory,
 * the working files written beside them, their names built from the folder, and their removal by
 * CleanUpWorkingFiles. It also checks how test lines are parsed on install and which messages an
 * unwritable folder gives. Tests that call InstallExample call SetWorkingFiles on the same data
 * first, so the files land in their own folder; ActivateExample and ActivateTaskFile take the
 * folder as an argument. The last test starts every course example twice, once from a written task
 * file and once from memory, and requires the two results to be equal.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "core/examples/Course.h"
#include "core/examples/Examples.h"
#include "core/files/SchemeFile.h"
#include "core/files/TaskFile.h"
#include "core/run/Startup.h"

namespace {

// Each parameter gets a fresh temporary folder and scheme data; ex() dereferences FindExample
// directly, so every instantiated value must be a number FindExample finds.
struct Startup : ::testing::TestWithParam<int> {
  TempDir dir;
  Fixture f;
  const WorkedExample& ex() const { return *FindExample(GetParam()); }
};

// The grid goes to the engine from memory; the main scheme file written beside the task file
// is the task file's main section byte for byte, and reads back into the same grid.
TEST_P(Startup, TheExampleGridIsInUseAndItsSchemeFileReadsBackIntoIt) {
  ActivateExample(f.d, ex(), dir.Path());
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(f.d.LastBlRow, ex().Main.Rows);
  EXPECT_EQ(f.d.LastBlCol, ex().Main.Cols);
  EXPECT_TRUE(f.d.Blocks == ex().Main.Blocks);
  // The task file closes with a line holding only "!"; cutting its last three characters ("!\r\n")
  // leaves the main section still ending in "\r\n", and that must equal the scheme file byte for
  // byte.
  const std::string task = dir.Read("$$HelpEx14.txt");
  ASSERT_TRUE(task.ends_with("\r\n!\r\n"));
  EXPECT_EQ(dir.Read("$$HelpSch.txt"), task.substr(0, task.size() - 3));
  auto grid = std::make_unique<BlockGrid>();
  int rows = 0, cols = 0;
  // The test requires false from ReadScheme and then a grid and sizes equal to the loaded ones, so
  // false is its result when nothing went wrong.
  EXPECT_FALSE(ReadScheme(dir.File("$$HelpSch.txt"), *grid, rows, cols, f.errors));
  EXPECT_TRUE(*grid == f.d.Blocks);
  EXPECT_EQ(std::make_pair(rows, cols), std::make_pair(f.d.LastBlRow, f.d.LastBlCol));
  // After activation the data sits in section 2 with one test line, the first one selected, no
  // help procedures, and the problem text kept in Windows-1251.
  EXPECT_EQ(f.d.Section, 2);
  EXPECT_EQ(f.d.TestCount, 1);
  EXPECT_EQ(f.d.TestNo, 1);
  EXPECT_EQ(f.d.HelpProcCount, 0);
  EXPECT_EQ(f.d.ProblemText, Cp1251(ex().ProblemText));
}

// A stale scheme file is overwritten, not read; the bitmap written after activation is removed
// too, so cleanup deletes the working files by name, whoever wrote them.
TEST_P(Startup, CloseLeavesNoWorkingFile) {
  dir.Write("$$HelpSch.txt", "old content");
  ActivateExample(f.d, ex(), dir.Path());
  EXPECT_TRUE(dir.Exists("$$HelpEx14.txt"));
  EXPECT_NE(dir.Read("$$HelpSch.txt"), "old content");
  dir.Write("$$BmpTFile.bmp", "BM");
  CleanUpWorkingFiles(f.d);
  EXPECT_FALSE(dir.Exists("$$HelpEx14.txt"));
  EXPECT_FALSE(dir.Exists("$$HelpSch.txt"));
  EXPECT_FALSE(dir.Exists("$$BmpTFile.bmp"));
}

// Examples 3 to 6 run through both parameterised tests.
INSTANTIATE_TEST_SUITE_P(Examples, Startup, ::testing::Values(3, 4, 5, 6));

// Fixes the exact layout: two header lines with the row and column counts, one line per grid row
// with its cells separated by two spaces, each cell of four fields ending in a double backslash,
// and a closing "!" line.
TEST(StartupFiles, Example3TaskFileIsWrittenCharacterForCharacter) {
  TempDir dir;
  Fixture f;
  SetWorkingFiles(f.d, dir.Path());
  InstallExample(f.d, Example3());
  EXPECT_EQ(Utf8(dir.Read("$$HelpEx14.txt")),
            "#LastBlRow = 7\r\n#LastBlCol = 2\r\n"
            "1\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\\r\n"
            "7\\ Цел  A, B, C;  Вещ  ;\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\\r\n"
            "3\\ A, B\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\\r\n"
            "11\\ A > B\\ 0\\ 0\\\\  12\\ \\ 0\\ 0\\\\\r\n"
            "5\\ C := A\\ 1\\ 0\\\\  5\\ C := B\\ 2\\ 0\\\\\r\n"
            "4\\ C\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\\r\n"
            "2\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\\r\n"
            "!\r\n");
  // The example's first test line is stored unchanged apart from its encoding.
  EXPECT_EQ(Utf8(f.d.TestLines[0]), "A(цел) = 5; B(цел) = 13; -> C(цел) = 13;");
}

TEST(StartupFiles, Example6ParsesItsTestLine) {
  TempDir dir;
  Fixture f;
  ActivateExample(f.d, Example6(), dir.Path());
  EXPECT_TRUE(f.Messages().empty());
  // The prompt lists the three input values of the test line; the single output becomes
  // TestOutCount 1.
  EXPECT_EQ(Utf8(f.d.TestPrompt), "Протестируйте схему с данными: A = 5;  B = 13;  C = 9 .");
  EXPECT_EQ(f.d.TestInCount, 3);
  EXPECT_EQ(f.d.TestOutCount, 1);
}

// A bad output value gives two messages, one for the output half and one for the whole line, and
// leaves both counts at zero.
TEST(StartupFiles, TestLineThatDoesNotParseLeavesNoTestData) {
  TempDir dir;
  Fixture f;
  SetWorkingFiles(f.d, dir.Path());
  WorkedExample ex = Example6();
  ex.TestLines = {"A(цел) = 5; B(цел) = 13; -> D(цел) = x;"};
  InstallExample(f.d, ex);
  EXPECT_EQ(f.d.TestInCount, 0);
  EXPECT_EQ(f.d.TestOutCount, 0);
  std::vector<std::string> m = f.Messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], "Ошибка в файле заданий.\r\rВыходные данные\rD(цел) = x;");
  EXPECT_EQ(m[1], "Ошибка в файле заданий.\rA(цел) = 5; B(цел) = 13; -> D(цел) = x;");
  ex.TestLines = {"A(цел) = 5"};  // no "->": reported here only
  TempDir otherDir;               // the first folder is still f's
  Fixture g;
  SetWorkingFiles(g.d, otherDir.Path());
  InstallExample(g.d, ex);
  EXPECT_EQ(g.Messages(), std::vector<std::string>{"Ошибка в файле заданий.\rA(цел) = 5"});
}

// The folder gets one trailing slash, and each working file name is that folder followed by its
// fixed name.
TEST(StartupFiles, WorkingFilesLieInTheCurrentDirectory) {
  Fixture f;
  SetWorkingFiles(f.d, "/home/u");
  EXPECT_EQ(f.d.CurDir, "/home/u/");
  EXPECT_EQ(f.d.SchemeFileName, "/home/u/$$HelpSch.txt");
  EXPECT_EQ(f.d.TaskFileName, "/home/u/$$HelpEx14.txt");
  EXPECT_EQ(f.d.BmpFileName, "/home/u/$$BmpTFile.bmp");
}

// The three messages come in this order: the task file cannot be written, the scheme cannot be
// written to the task, the scheme file is not found; LastBlRow 0 shows nothing was loaded.
TEST(StartupFiles, UnwritableDirectoryReportsAndLeavesAnEmptyScheme) {
  Fixture f;
  ActivateExample(f.d, Example6(), "/proc/self");  // not even the administrator creates files here
  std::vector<std::string> m = f.Messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], "Невозможно найти файл\r/proc/self/$$HelpEx14.txt !\r\rУбедитесь в правильности пути и имени файла.");
  EXPECT_EQ(m[1], "Ошибка в записи схемы\rк задаче!");
  EXPECT_EQ(m[2], "Невозможно найти файл\r/proc/self/$$HelpSch.txt !\r\rУбедитесь в правильности пути и имени файла.");
  EXPECT_EQ(f.d.LastBlRow, 0);
}

// The control test's runs take the schemes from memory: for every example of the course they
// start as a run of the task file of those schemes does, with the same grid, procedures,
// procedure files, test data and messages.
TEST(StartupFromMemory, SchemesStartAsTheirTaskFileDoes) {
  const Course course = LoadCourse(std::filesystem::path(SCHEME_TEST_DATA) / ".." / "course");
  ASSERT_FALSE(course.Examples.empty());
  for (const CourseEntry& entry : course.Examples) {
    SCOPED_TRACE(entry.File.string());
    const WorkedExample& ex = entry.Example;
    const std::string line = Cp1251(ex.TestLines.front());
    TempDir taskDir, fileRun, memoryRun;
    std::string task;
    for (const std::string& l : TaskFileLines(ex)) task += Utf8(l) + "\r\n";
    auto fromFile = std::make_unique<Fixture>(), fromMemory = std::make_unique<Fixture>();
    // Both runs get the same table folder, so any table file an example names resolves alike in
    // each.
    fromFile->d.TableFileDir = fromMemory->d.TableFileDir = ex.TableDir;
    ActivateTaskFile(fromFile->d, line, taskDir.Write("task.txt", task), fileRun.Path());
    ActivateSchemes(fromMemory->d, ex, line, memoryRun.Path());
    const SchemeData &a = fromFile->d, &b = fromMemory->d;
    // Messages are compared in order, so the memory start must report the same things in the same
    // sequence as the file start.
    EXPECT_EQ(fromMemory->Messages(), fromFile->Messages());
    EXPECT_TRUE(b.Blocks == a.Blocks);
    EXPECT_EQ(std::make_pair(b.LastBlRow, b.LastBlCol), std::make_pair(a.LastBlRow, a.LastBlCol));
    EXPECT_EQ(std::make_pair(b.TestInCount, b.TestOutCount), std::make_pair(a.TestInCount, a.TestOutCount));
    ASSERT_EQ(b.ProcCount, a.ProcCount);
    EXPECT_EQ(b.ProcCount, static_cast<int>(ex.Procedures.size()));
    for (size_t k = 0; k < static_cast<size_t>(a.ProcCount); ++k) {
      EXPECT_EQ(Utf8(b.ProcTable[k].Name), Utf8(a.ProcTable[k].Name));
      EXPECT_EQ(Utf8(b.ProcTable[k].Header), Utf8(a.ProcTable[k].Header));
      // Procedure files are matched by file name across the two run folders, since each run writes
      // its own copy.
      const std::string file = b.ProcTable[k].File.filename().string();
      EXPECT_EQ(memoryRun.Read(file), fileRun.Read(file)) << file;
    }
    EXPECT_FALSE(memoryRun.Exists("$$HelpEx14.txt"));  // no task file is written for schemes in memory
    CleanUpWorkingFiles(a, false);
    CleanUpWorkingFiles(b, false);
  }
}

}  // namespace

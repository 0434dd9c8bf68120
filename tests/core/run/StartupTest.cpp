#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/examples/Examples.h"
#include "core/files/SchemeFile.h"
#include "core/run/Startup.h"

namespace {

struct Startup : ::testing::TestWithParam<int> {
  TempDir dir;
  Fixture f;
  const WorkedExample& ex() const { return *FindExample(GetParam()); }
};

TEST_P(Startup, TaskFileReadsBackIntoTheExampleGrid) {
  ActivateExample(f.d, ex(), dir.Path());
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(f.d.LastBlRow, ex().Main.Rows);
  EXPECT_EQ(f.d.LastBlCol, ex().Main.Cols);
  BlockGrid expected;
  for (const ExampleCell& c : ex().Main.Cells)
    expected.Cell(c.Row, c.Col) = BlockElem{static_cast<uint8_t>(c.Kind), W(c.Text), static_cast<uint8_t>(c.Arrow), 0};
  EXPECT_TRUE(f.d.Blocks == expected);
  EXPECT_EQ(f.d.Section, 2);
  EXPECT_EQ(f.d.TestCount, 1);
  EXPECT_EQ(f.d.TestNo, 1);
  EXPECT_EQ(f.d.HelpProcCount, 0);
  EXPECT_EQ(f.d.ProblemText, W(ex().ProblemText));
}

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

INSTANTIATE_TEST_SUITE_P(Examples, Startup, ::testing::Values(3, 4, 5, 6));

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
  EXPECT_EQ(Utf8(f.d.TestLines[0]), "A(цел) = 5; B(цел) = 13; -> C(цел) = 13;");
}

TEST(StartupFiles, Example6ParsesItsTestLine) {
  TempDir dir;
  Fixture f;
  ActivateExample(f.d, Example6(), dir.Path());
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(Utf8(f.d.TestPrompt), "Протестируйте схему с данными: A = 5;  B = 13;  C = 9 .");
  EXPECT_EQ(f.d.TestInCount, 3);
  EXPECT_EQ(f.d.TestOutCount, 1);
}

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

TEST(StartupFiles, WorkingFilesLieInTheCurrentDirectory) {
  Fixture f;
  SetWorkingFiles(f.d, "/home/u");
  EXPECT_EQ(f.d.CurDir, "/home/u/");
  EXPECT_EQ(f.d.SchemeFileName, "/home/u/$$HelpSch.txt");
  EXPECT_EQ(f.d.TaskFileName, "/home/u/$$HelpEx14.txt");
  EXPECT_EQ(f.d.BmpFileName, "/home/u/$$BmpTFile.bmp");
}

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

}  // namespace

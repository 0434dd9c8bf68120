#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/files/TaskFile.h"

namespace {

struct TaskFile : ::testing::Test {
  TempDir dir;
  Fixture f;
  TaskFile() {
    f.d.SchemeFileName = dir.File("$$HelpSch.txt");
    f.d.ProcFileDir = dir.Path() + "/";
  }
  bool Split(const std::string& content) { return SplitTaskFile(f.d, dir.Write("task.txt", content)); }
};

const char* kMain = "#LastBlRow = 1\r\n#LastBlCol = 1\r\n1\\ \\ 0\\ 0\\\\\r\n";
const char* kProc1 = "#LastBlRow = 2\r\n#LastBlCol = 1\r\n17\\ Summa(Вход: Цел N)\\ 0\\ 0\\\\\r\n18\\ \\ 0\\ 0\\\\\r\n";

TEST_F(TaskFile, MainSectionEndedByBangGivesOnlyTheSchemeFile) {
  EXPECT_FALSE(Split(std::string(kMain) + "!\r\n"));
  EXPECT_EQ(f.d.HelpProcCount, 0);
  EXPECT_EQ(dir.Read("$$HelpSch.txt"), kMain);
  EXPECT_TRUE(f.Messages().empty());
}

TEST_F(TaskFile, ProcedureSectionsGoToTheirOwnFiles) {
  EXPECT_FALSE(Split(std::string(kMain) + kProc1 + "%\r\n"));
  ASSERT_EQ(f.d.HelpProcCount, 1);
  EXPECT_EQ(f.d.HelpProcs[0].Name, "ProcHlp1");
  EXPECT_EQ(f.d.HelpProcs[0].File, f.d.ProcFileDir / "$ProcHlp1.prc");
  EXPECT_EQ(Utf8(f.d.HelpProcs[0].Header), "Summa(Вход: Цел N)");
  EXPECT_EQ(dir.Read("$$HelpSch.txt"), kMain);
  EXPECT_EQ(dir.Read("$ProcHlp1.prc"), W(kProc1));
}

TEST_F(TaskFile, ProcedureWithoutHeaderEndsTheSplitting) {
  std::string noHeader = "#LastBlRow = 1\r\n#LastBlCol = 1\r\n17\\ \\ 0\\ 0\\\\\r\n";
  EXPECT_FALSE(Split(std::string(kMain) + noHeader + kProc1));
  EXPECT_EQ(f.d.HelpProcCount, 1);
  EXPECT_EQ(f.d.HelpProcs[0].Header, "");
}

TEST_F(TaskFile, MissingColumnLineIsReported) {
  EXPECT_FALSE(Split("#LastBlRow = 1\r\n1\\ \\ 0\\ 0\\\\\r\n"));
  EXPECT_EQ(f.Messages(), std::vector<std::string>{"Ошибка в записи файла заданий\rОтсутствует число столбцов "
                                                   "правильной \rсхемы алгоритма."});
}

TEST_F(TaskFile, FifthProcedureIsRefused) {
  std::string content = kMain;
  for (int i = 0; i < 5; ++i) content += kProc1;
  EXPECT_FALSE(Split(content));
  EXPECT_EQ(f.d.HelpProcCount, 4);
  EXPECT_EQ(f.Messages(), std::vector<std::string>{"Ошибка в записи файла заданий\r\rВ файле больше 4 "
                                                   "процедур;\rлишние процедуры не прочитаны."});
  EXPECT_FALSE(dir.Exists("$ProcHlp5.prc"));
}

TEST_F(TaskFile, MissingTaskFileFailsAndEmptyOneDoesNot) {
  EXPECT_TRUE(SplitTaskFile(f.d, dir.File("none.txt")));
  EXPECT_EQ(f.Messages().size(), 1u);
  EXPECT_FALSE(Split(""));
  EXPECT_EQ(f.Messages().size(), 1u);
}

}  // namespace

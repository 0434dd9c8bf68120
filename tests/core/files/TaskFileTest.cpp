/*
 * Checks how a task file is cut into working scheme files. ParseTaskFile splits the file into
 * sections held in memory. WriteWorkingSchemes then writes the first section to the file named by
 * SchemeFileName and each later one to $ProcHlpK.prc under ProcFileDir, filling HelpProcs and
 * HelpProcCount, so the parse must come before the write. Further tests check two things: reading
 * the main section straight from memory gives what reading its written file gives, and a worked
 * example's TaskSections writes the same files as cutting its TaskFileLines.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "TestSupport.h"
#include "core/files/SchemeFile.h"
#include "core/files/TaskFile.h"

namespace {

struct TaskFile : ::testing::Test {
  TempDir dir;
  Fixture f;
  TaskFile() {
    // Both the main scheme file and the procedure files land in the temporary folder; ProcFileDir
    // gets a trailing "/" by string joining.
    f.d.SchemeFileName = dir.File("$$HelpSch.txt");
    f.d.ProcFileDir = dir.Path() + "/";
  }
  // Reads the task file into memory and writes its sections as the working files, as a start-up
  // does; true when either failed.
  bool Cut(const std::string& path) {
    std::vector<TaskSection> sections;
    // The "||" stops at a failed parse, so no sections are written after it.
    return ParseTaskFile(path, f.errors, sections) || WriteWorkingSchemes(f.d, sections);
  }
  bool Split(const std::string& content) { return Cut(dir.Write("task.txt", content)); }
};

const char* kMain = "#LastBlRow = 1\r\n#LastBlCol = 1\r\n1\\ \\ 0\\ 0\\\\\r\n";
// A procedure scheme: its first cell, of kind 17, carries the header text, and its second cell is
// of kind 18.
const char* kProc1 = "#LastBlRow = 2\r\n#LastBlCol = 1\r\n17\\ Summa(Вход: Цел N)\\ 0\\ 0\\\\\r\n18\\ \\ 0\\ 0\\\\\r\n";

TEST_F(TaskFile, MainSectionEndedByBangGivesOnlyTheSchemeFile) {
  // A "!" line ends the main section, so only the scheme file is written and no procedures are
  // counted.
  EXPECT_FALSE(Split(std::string(kMain) + "!\r\n"));
  EXPECT_EQ(f.d.HelpProcCount, 0);
  EXPECT_EQ(dir.Read("$$HelpSch.txt"), kMain);
  EXPECT_TRUE(f.Messages().empty());
}

TEST_F(TaskFile, ProcedureSectionsGoToTheirOwnFiles) {
  // The procedure becomes ProcHlp1 in $ProcHlp1.prc, with its header taken from the text of its
  // kind-17 cell. Its file holds the section in the Cp1251 form of the text.
  EXPECT_FALSE(Split(std::string(kMain) + kProc1 + "%\r\n"));
  ASSERT_EQ(f.d.HelpProcCount, 1);
  EXPECT_EQ(f.d.HelpProcs[0].Name, "ProcHlp1");
  EXPECT_EQ(f.d.HelpProcs[0].File, f.d.ProcFileDir / "$ProcHlp1.prc");
  EXPECT_EQ(Utf8(f.d.HelpProcs[0].Header), "Summa(Вход: Цел N)");
  EXPECT_EQ(dir.Read("$$HelpSch.txt"), kMain);
  EXPECT_EQ(dir.Read("$ProcHlp1.prc"), Cp1251(kProc1));
}

TEST_F(TaskFile, ProcedureWithoutHeaderEndsTheSplitting) {
  std::string noHeader = "#LastBlRow = 1\r\n#LastBlCol = 1\r\n17\\ \\ 0\\ 0\\\\\r\n";
  // The first procedure has no header text. It is still counted, with an empty header, and the
  // kProc1 after it is not taken.
  EXPECT_FALSE(Split(std::string(kMain) + noHeader + kProc1));
  EXPECT_EQ(f.d.HelpProcCount, 1);
  EXPECT_EQ(f.d.HelpProcs[0].Header, "");
}

TEST_F(TaskFile, MissingColumnLineIsReported) {
  // A missing column line is reported, yet the cutting does not fail.
  EXPECT_FALSE(Split("#LastBlRow = 1\r\n1\\ \\ 0\\ 0\\\\\r\n"));
  EXPECT_EQ(f.Messages(), std::vector<std::string>{"Ошибка в записи файла заданий\rОтсутствует число столбцов "
                                                   "правильной \rсхемы алгоритма."});
}

TEST_F(TaskFile, FifthProcedureIsRefused) {
  std::string content = kMain;
  for (int i = 0; i < 5; ++i) content += kProc1;
  // Of five procedures only four are taken. One message reports the rest, and no fifth file is
  // written.
  EXPECT_FALSE(Split(content));
  EXPECT_EQ(f.d.HelpProcCount, 4);
  EXPECT_EQ(f.Messages(), std::vector<std::string>{"Ошибка в записи файла заданий\r\rВ файле больше 4 "
                                                   "процедур;\rлишние процедуры не прочитаны."});
  EXPECT_FALSE(dir.Exists("$ProcHlp5.prc"));
}

TEST_F(TaskFile, MissingTaskFileFailsAndEmptyOneDoesNot) {
  // A missing task file fails with one message. An empty one succeeds and adds no message.
  EXPECT_TRUE(Cut(dir.File("none.txt")));
  EXPECT_EQ(f.Messages().size(), 1u);
  EXPECT_FALSE(Split(""));
  EXPECT_EQ(f.Messages().size(), 1u);
}

}  // namespace

namespace {

std::string Rows(int n) {
  std::string rows;
  // Each row is a single cell of kind 5 with text "A := 1".
  for (int r = 0; r < n; ++r) rows += "5\\ A := 1\\ 0\\ 0\\\\\r\n";
  return rows;
}

struct SectionCase {
  const char* name;
  std::string content;  // UTF-8
};

class MainSection : public ::testing::TestWithParam<SectionCase> {};

}  // namespace

// The main scheme is read from the section in memory: the grid, its sizes, the messages and the
// failure are those of reading the scheme file the section is written to.
TEST_P(MainSection, ReadsAsItsSchemeFileDoes) {
  // fromFile cuts the task file and reads the written scheme file. fromMemory reads the first
  // section's lines directly, under the same file name, so any message that names the file
  // matches.
  TempDir dir;
  Fixture fromFile, fromMemory;
  fromFile.d.SchemeFileName = dir.File("$$HelpSch.txt");
  fromFile.d.ProcFileDir = dir.Path() + "/";
  std::vector<TaskSection> sections;
  // Cutting must succeed even for the malformed schemes in the cases; only ReadScheme is expected
  // to find their faults.
  ASSERT_FALSE(ParseTaskFile(dir.Write("task.txt", GetParam().content), fromFile.errors, sections));
  ASSERT_FALSE(sections.empty());
  ASSERT_FALSE(WriteWorkingSchemes(fromFile.d, sections));
  int fileRows = -1, fileCols = -1, memoryRows = -1, memoryCols = -1;
  // Messages left by the cutting are counted here, so only those added by ReadScheme are compared
  // with the in-memory read.
  const size_t cutMessages = fromFile.errors.Messages.size();
  const bool fileFailed = ReadScheme(fromFile.d.SchemeFileName, fromFile.d.Blocks, fileRows, fileCols, fromFile.errors);
  const bool memoryFailed = ReadScheme(sections.front().Lines, fromFile.d.SchemeFileName, fromMemory.d.Blocks,
                                       memoryRows, memoryCols, fromMemory.errors);
  EXPECT_EQ(memoryFailed, fileFailed);
  EXPECT_EQ(std::make_pair(memoryRows, memoryCols), std::make_pair(fileRows, fileCols));
  EXPECT_TRUE(fromMemory.d.Blocks == fromFile.d.Blocks);
  EXPECT_EQ(Utf8Lines(fromMemory.errors.Messages),
            Utf8Lines(std::vector(fromFile.errors.Messages.begin() + static_cast<long>(cutMessages),
                                  fromFile.errors.Messages.end())));
}

// The cases cover a well-formed scheme, too few rows, a bad kind, a row count of 51, a missing
// column or header line, MaxRows + 20 rows and blank lines or blanks around the content.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainSection,
    ::testing::Values(SectionCase{"WellFormed", std::string(kMain) + kProc1 + "!\r\n"},
                      SectionCase{"FewerRowsThanDeclared", "#LastBlRow = 3\r\n#LastBlCol = 1\r\n" + Rows(2) + "!\r\n"},
                      SectionCase{"BadKind", "#LastBlRow = 1\r\n#LastBlCol = 1\r\nX\\ \\ 0\\ 0\\\\\r\n"},
                      SectionCase{"RowCountOutOfRange", "#LastBlRow = 51\r\n#LastBlCol = 1\r\n" + Rows(1)},
                      SectionCase{"NoColumnLine", "#LastBlRow = 1\r\n" + Rows(1)},
                      SectionCase{"NoHeaderLine", "Это не схема\r\n" + Rows(1)},
                      SectionCase{"MoreRowsThanTheGridHolds",
                                  "#LastBlRow = 50\r\n#LastBlCol = 1\r\n" + Rows(MaxRows + 20)},
                      SectionCase{"BlankLinesAndBlanksAround",
                                  "\r\n  #LastBlRow = 2 \r\n\r\n#LastBlCol = 1\r\n  " + Rows(2) + "\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The main scheme is a 2-by-1 Begin and End. Each header adds a 2-by-2 procedure with ProcBegin
// carrying the header at (1,1) and ProcEnd at (2,1).
WorkedExample WithProcedures(const std::vector<std::string>& headers) {
  WorkedExample ex{};
  ex.Main = SchemeOfCells(2, 1, {{1, 1, BlockKind::Begin, ""}, {2, 1, BlockKind::End, ""}});
  for (const std::string& header : headers)
    ex.Procedures.push_back(
        SchemeOfCells(2, 2, {{1, 1, BlockKind::ProcBegin, header}, {2, 1, BlockKind::ProcEnd, ""}}));
  return ex;
}

}  // namespace

// A worked example's schemes are written from memory as the task file of them is cut: the same
// files byte for byte and the same procedures, up to the first one without a header.
TEST(TaskSections, AreWrittenAsTheTaskFileOfThemIsCut) {
  // The cases are no procedure, one procedure, three whose second has no header (so the cutting
  // stops there), and four procedures.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"Sq(Вход: Цел X; Выход: Цел Y)"},
      {"P1(Вход: Цел X)", "", "P3(Вход: Цел X)"},
      {"P1(Вход: Цел X)", "P2(Вход: Цел X)", "P3(Вход: Цел X)", "P4(Вход: Цел X)"},
  };
  for (const std::vector<std::string>& headers : cases) {
    SCOPED_TRACE(headers.size());
    const WorkedExample ex = WithProcedures(headers);
    TempDir cut, written;
    Fixture fromFile, fromMemory;
    // Each fixture gets its own folder, so the two sets of files can be compared by name.
    for (auto [fixture, dir] : {std::pair(&fromFile, &cut), std::pair(&fromMemory, &written)}) {
      fixture->d.SchemeFileName = dir->File("$$HelpSch.txt");
      fixture->d.ProcFileDir = dir->Path() + "/";
    }
    std::vector<std::string> lines;
    // The example's lines are turned into UTF-8 and ended by CR LF to form the text of the task
    // file.
    for (const std::string& l : TaskFileLines(ex)) lines.push_back(Utf8(l) + "\r\n");
    std::vector<TaskSection> sections;
    ASSERT_FALSE(ParseTaskFile(cut.Write("task.txt", std::accumulate(lines.begin(), lines.end(), std::string())),
                               fromFile.errors, sections));
    ASSERT_FALSE(WriteWorkingSchemes(fromFile.d, sections));
    ASSERT_FALSE(WriteWorkingSchemes(fromMemory.d, TaskSections(ex)));
    EXPECT_TRUE(fromFile.Messages().empty());
    ASSERT_EQ(fromMemory.d.HelpProcCount, fromFile.d.HelpProcCount);
    EXPECT_EQ(written.Read("$$HelpSch.txt"), cut.Read("$$HelpSch.txt"));
    for (int k = 1; k <= MaxProcs; ++k) {
      const std::string file = "$ProcHlp" + std::to_string(k) + ".prc";
      // A procedure file must exist in the written folder exactly for the numbers up to the count
      // that cutting gave.
      EXPECT_EQ(written.Exists(file), k <= fromFile.d.HelpProcCount) << file;
      EXPECT_EQ(written.Read(file), cut.Read(file)) << file;
      // Headers are compared only for procedures that were taken.
      if (k <= fromFile.d.HelpProcCount) {
        EXPECT_EQ(Utf8(fromMemory.d.HelpProcs[static_cast<size_t>(k - 1)].Header),
                  Utf8(fromFile.d.HelpProcs[static_cast<size_t>(k - 1)].Header));
      }
    }
  }
}

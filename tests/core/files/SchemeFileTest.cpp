/*
 * Checks that scheme files are read and written as the grid of blocks they describe: two header
 * lines, "#LastBlRow = n" and "#LastBlCol = m", then one line per row whose cells give kind, text,
 * arrow and level separated by a backslash and a blank and end with a doubled backslash. The
 * SchemeFile fixture writes the given text to a temporary file and calls ReadScheme, keeping its
 * result (true on failure), the sizes it sets and the messages gathered in the fixture.
 * WriteScheme is checked by reading its output back. A table of header and cell cases runs through
 * SchemeHeader. ReadNumber is checked on its own at the end.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/files/DataLines.h"
#include "core/files/SchemeFile.h"

namespace {

// rows and cols start at -1 so a test can see whether ReadScheme set them; failed keeps
// ReadScheme's result, which is true when the read failed.
struct SchemeFile : ::testing::Test {
  TempDir dir;
  Fixture f;
  int rows = -1, cols = -1;
  bool failed = false;

  // Every call writes s.txt again, so one test may read several contents in turn, while the
  // messages keep adding up in f.errors.
  void Read(const std::string& content) {
    std::string path = dir.Write("s.txt", content);
    failed = ReadScheme(path, f.d.Blocks, rows, cols, f.errors);
  }
  // Rows and columns count from 1, as they are written in the file.
  const BlockElem& Cell(int r, int c) { return f.d.Blocks.Cell(r, c); }
};

TEST_F(SchemeFile, ReadsCellsOfAWellFormedFile) {
  Read(
      "#LastBlRow = 2\r\n#LastBlCol = 2\r\n"
      "1\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\\r\n"
      "5\\ C := A\\ 1\\ 2\\\\  12\\ \\ 0\\ 0\\\\\r\n");
  EXPECT_FALSE(failed);
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(cols, 2);
  EXPECT_EQ(Cell(1, 1).Kind, BlockKind::Begin);
  EXPECT_EQ(Cell(2, 1), (BlockElem{BlockKind::Assign, "C := A", ArrowKind::Join, 2}));
  EXPECT_EQ(Cell(2, 2).Kind, BlockKind::ForkTurn);
}

TEST_F(SchemeFile, WrittenSchemeReadsBackIdentically) {
  BlockGrid g;
  int n = 0;
  // n numbers the cells from 0, and the comma operator raises it after each assignment. The kind
  // cycles through 22 values, the arrow through 4 and the level through 5, and two cells in three
  // get a text, so the round trip covers many combinations.
  for (int r = 1; r <= MaxRows; ++r)
    for (int c = 1; c <= MaxCols; ++c)
      g.Cell(r, c) = BlockElem{static_cast<BlockKind>(n % 22), n % 3 ? "A := B + "_cp + std::to_string(n) : "",
                               static_cast<ArrowKind>(n % 4), static_cast<uint8_t>(n % 5)},
                ++n;
  // A text with Cyrillic letters and doubled blanks must come back unchanged.
  g.Cell(3, 3).Text = "Цел  A, B;  Вещ  X;"_cp;
  std::string path = dir.File("w.txt");
  ASSERT_FALSE(WriteScheme(path, g, MaxRows, MaxCols));
  failed = ReadScheme(path, f.d.Blocks, rows, cols, f.errors);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(rows, MaxRows);
  EXPECT_EQ(cols, MaxCols);
  // The whole grid must read back equal to the grid that was written, and the sizes must be the
  // full MaxRows by MaxCols.
  EXPECT_TRUE(f.d.Blocks == g);
}

// With 0 rows only the two header lines are written, each ended by CR LF.
TEST_F(SchemeFile, WriteSchemeOfNoRowsWritesOnlyTheHeader) {
  std::string path = dir.File("e.txt");
  ASSERT_FALSE(WriteScheme(path, f.d.Blocks, 0, 1));
  EXPECT_EQ(dir.Read("e.txt"), "#LastBlRow = 0\r\n#LastBlCol = 1\r\n");
}

// The last cell lacks its closing doubled backslash, yet it is still read: kind 4 as Output with
// text D.
TEST_F(SchemeFile, RowWithoutFinalTerminatorKeepsItsLastCell) {
  Read("#LastBlRow = 1\n#LastBlCol = 2\n1\\ \\ 0\\ 0\\\\  4\\ D\\ 0\\ 0\n");
  EXPECT_FALSE(failed);
  EXPECT_EQ(Cell(1, 2).Kind, BlockKind::Output);
  EXPECT_EQ(Cell(1, 2).Text, "D");
}

TEST_F(SchemeFile, EmptyArrowAndLevelFieldsReadAsZero) {
  // The doubled backslash right after "A" ends the cell early, and the second cell "2" lies beyond
  // the single declared column.
  Read("#LastBlRow = 1\n#LastBlCol = 1\n3\\ A\\\\ 2\\\\\n");
  // Here the cell text is "3\ A" only: the arrow and level are missing.
  EXPECT_FALSE(failed);
  EXPECT_EQ(Cell(1, 1), (BlockElem{BlockKind::Input, "A", ArrowKind::Straight, 0}));
}

TEST_F(SchemeFile, ArrowLeftEmptyBetweenSeparatorsIsZero) {
  // The arrow field is only a blank between two separators, and it reads as 0 (Straight).
  Read("#LastBlRow = 1\n#LastBlCol = 1\n5\\ X := 1\\ \\ 1\\\\\n");
  EXPECT_FALSE(failed);
  EXPECT_EQ(Cell(1, 1), (BlockElem{BlockKind::Assign, "X := 1", ArrowKind::Straight, 1}));
}

TEST_F(SchemeFile, BlankLinesBetweenRowsAreIgnored) {
  // Blank lines, including one made only of blanks, are skipped between the header lines and
  // between the rows.
  Read("#LastBlRow = 2\n\n#LastBlCol = 1\n\n1\\ \\ 0\\ 0\\\\\n   \n\n2\\ \\ 0\\ 0\\\\\n");
  EXPECT_FALSE(failed);
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(Cell(2, 1).Kind, BlockKind::End);
}

// The file declares 9 rows but gives 8. The mismatch is reported, yet the read does not fail, and
// the rows read are kept; the eighth row, of kind 10, reads as Empty.
TEST_F(SchemeFile, MissingRowsAreReportedAndTheReadRowsKept) {
  std::string content = "#LastBlRow = 9\n#LastBlCol = 1\n";
  for (int i = 0; i < 8; ++i) content += "10\\ \\ 0\\ 0\\\\\n";
  content.pop_back();  // no line break at the end: the row count is checked
  Read(content);
  EXPECT_FALSE(failed);
  ASSERT_EQ(f.Messages().size(), 1u);
  EXPECT_EQ(f.Messages()[0], "Число строк блоков не равно\rвведенному значению LastBlRow:\r\rLastBlRow = 9\rN = 8");
  EXPECT_EQ(Cell(8, 1).Kind, BlockKind::Empty);
}

TEST_F(SchemeFile, TrailingBlankLinesSkipTheRowCountCheck) {
  // When blank lines follow the last row, the declared 9 rows are not compared with the 1 row
  // read, so no message appears.
  Read("#LastBlRow = 9\n#LastBlCol = 1\n10\\ \\ 0\\ 0\\\\\n\n\n");
  EXPECT_FALSE(failed);
  EXPECT_TRUE(f.Messages().empty());
}

// name gives the generated test its name. failed and messages are what ReadScheme must return and
// report for that content.
struct HeaderCase {
  const char* name;
  const char* content;
  bool failed;
  std::vector<std::string> messages;
};

class SchemeHeader : public SchemeFile, public ::testing::WithParamInterface<HeaderCase> {};

// LastBlRow and the sizes get prior values before each case. Only the failure flag and the message
// list are compared.
TEST_P(SchemeHeader, ReportsAsDescribed) {
  f.d.LastBlRow = 7;
  rows = 7;
  cols = 3;
  Read(GetParam().content);
  EXPECT_EQ(failed, GetParam().failed);
  EXPECT_EQ(f.Messages(), GetParam().messages);
}

// A count out of range, such as 51 rows or 11 columns, is reported but does not fail the read. A
// malformed header line fails with a chain of messages. A bad cell field fails with a message that
// names the cell as Blocks[r,c]. Kinds above 255, negative levels and an eleventh cell in a row
// are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchemeHeader,
    ::testing::Values(
        HeaderCase{"FiftyRowsAccepted",
                   "#LastBlRow = 50\n#LastBlCol = 1\n",
                   false,
                   {"Число строк блоков не равно\rвведенному значению LastBlRow:\r\rLastBlRow = 50\rN = 0"}},
        HeaderCase{"FiftyOneRows",
                   "#LastBlRow = 51\n#LastBlCol = 1\n",
                   false,
                   {"Ошибка:   N = 51 !\r\rЧисло рядов блоков\rдолжно принадлежать интервалу [1,50)."}},
        HeaderCase{"ElevenColumns",
                   "#LastBlRow = 5\n#LastBlCol = 11\n",
                   false,
                   {"Ошибка:   M = 11 !\r\rЧисло столбцов блоков\rдолжно принадлежать интервалу [1,10)."}},
        HeaderCase{
            "NoEqualsSign",
            "#LastBlRow 5\n",
            true,
            {"Ошибка в записи параметра\r#LastBlRow 5\r\rОтсутствует знак = между именем\rпараметра и его "
             "значением.",
             "Ошибка ввода данных!\r\rНеполный список параметров в файле.", "Ошибка в записи числа\rрядов блоков!"}},
        HeaderCase{
            "NoValue",
            "#LastBlRow =  \n",
            true,
            {"Отсутствует значение параметра LastBlRow ", "Ошибка ввода данных!\r\rНеполный список параметров в файле.",
             "Ошибка в записи числа\rрядов блоков!"}},
        HeaderCase{
            "NoHeaderLine",
            "1\\ \\ 0\\ 0\\\\\n",
            true,
            {"Ошибка ввода данных!\r\rНеполный список параметров в файле.", "Ошибка в записи числа\rрядов блоков!"}},
        HeaderCase{"MinusInsideNumber",
                   "#LastBlRow = 1-2\n",
                   true,
                   {"Ошибка при вводе параметра LastBlRow !", "Ошибка в записи числа\rрядов блоков!"}},
        HeaderCase{"PlusSignAccepted",
                   "#LastBlRow = +3\n#LastBlCol = 2\n",
                   false,
                   {"Число строк блоков не равно\rвведенному значению LastBlRow:\r\rLastBlRow = 3\rN = 0"}},
        HeaderCase{"BadColumnNumber",
                   "#LastBlRow = 2\n#LastBlCol = x\n",
                   true,
                   {"Ошибка при вводе параметра LastBlCol !", "Ошибка в записи числа\rстолбцов блоков!"}},
        HeaderCase{"BadKind",
                   "#LastBlRow = 1\n#LastBlCol = 2\n1\\ \\ 0\\ 0\\\\  x\\ \\ 0\\ 0\\\\\n",
                   true,
                   {"Ошибка в записи типа блока Blocks[1,2] !"}},
        HeaderCase{"EmptyKind",
                   "#LastBlRow = 1\n#LastBlCol = 1\n\\ A\\ 0\\ 0\\\\\n",
                   true,
                   {"Ошибка в записи типа блока Blocks[1,1] !"}},
        HeaderCase{"BadArrow",
                   "#LastBlRow = 1\n#LastBlCol = 1\n3\\ A\\ a\\ 0\\\\\n",
                   true,
                   {"Ошибка в записи стрелки блока Blocks[1,1] !"}},
        HeaderCase{"BadLevel",
                   "#LastBlRow = 1\n#LastBlCol = 1\n3\\ A\\ 0\\ 1x\\\\\n",
                   true,
                   {"Ошибка в записи уровня блока Blocks[1,1] !"}},
        HeaderCase{"KindAbove255",
                   "#LastBlRow = 1\n#LastBlCol = 1\n300\\ \\ 0\\ 0\\\\\n",
                   true,
                   {"Ошибка в записи типа блока Blocks[1,1] !\r\rЗначение должно быть целым числом от 0 до 255."}},
        HeaderCase{"NegativeLevel",
                   "#LastBlRow = 1\n#LastBlCol = 1\n3\\ A\\ 0\\ -1\\\\\n",
                   true,
                   {"Ошибка в записи уровня блока Blocks[1,1] !\r\rЗначение должно быть целым числом от 0 до 255."}},
        HeaderCase{"EleventhCell",
                   "#LastBlRow = 1\n#LastBlCol = 10\n0\\\\0\\\\0\\\\0\\\\0\\\\0\\\\0\\\\0\\\\0\\\\0\\\\0\\\\\n",
                   true,
                   {"Ошибка в записи схемы!\r\rЧисло блоков в ряду 1 больше 10."}}),
    [](const auto& info) { return std::string(info.param.name); });

// A row count of 51 is rejected, so rows keeps its prior value of 7.
TEST_F(SchemeFile, RejectedRowCountKeepsThePreviousSizes) {
  rows = 7;
  Read("#LastBlRow = 51\n#LastBlCol = 1\n");
  EXPECT_EQ(rows, 7);
}

// The 51st row line fails the read with one message instead of being stored. The 50th row keeps
// its read kind 10, which shows as Empty.
TEST_F(SchemeFile, FiftyFirstRowIsRefusedNotWrittenOutsideTheGrid) {
  std::string content = "#LastBlRow = 50\n#LastBlCol = 1\n";
  for (int i = 0; i < 51; ++i) content += "10\\ \\ 0\\ 0\\\\\n";
  Read(content);
  EXPECT_TRUE(failed);
  EXPECT_EQ(f.Messages(), std::vector<std::string>{"Ошибка в записи схемы!\r\rЧисло рядов блоков больше 50."});
  EXPECT_EQ(Cell(50, 1).Kind, BlockKind::Empty);
}

// A missing file and an empty file both fail. Each adds one message that names its path.
TEST_F(SchemeFile, MissingAndEmptyFilesFail) {
  failed = ReadScheme(dir.File("none.txt"), f.d.Blocks, rows, cols, f.errors);
  EXPECT_TRUE(failed);
  std::string empty = dir.Write("empty.txt", "");
  EXPECT_TRUE(ReadScheme(empty, f.d.Blocks, rows, cols, f.errors));
  ASSERT_EQ(f.Messages().size(), 2u);
  EXPECT_EQ(f.Messages()[0], "Невозможно найти файл\r" + Utf8(dir.File("none.txt")) +
                                 " !\r\rУбедитесь в правильности пути и имени файла.");
  EXPECT_EQ(f.Messages()[1], "Пустой файл!\r" + Utf8(empty));
}

// ReadNumber skips leading blanks and tabs, takes one number off the front of text, leaves the
// rest in text and returns true on failure. "1,5" gives 1 and leaves ",5", so the comma is never a
// decimal point. "1-2 x" fails and leaves " x". "abc" fails with the text untouched.
TEST(ReadNumberTest, TakesOneNumberFromTheFront) {
  struct Row {
    std::string text;
    bool failed;
    long double value;
    std::string rest;
  };
  const std::vector<Row> rows = {
      {"  12 3", false, 12, " 3"}, {"\t-1.5e1,2", false, -15, ",2"}, {"+4", false, 4, ""}, {"1-2 x", true, 0, " x"},
      {"", true, 0, ""},           {"abc", true, 0, "abc"},          {"   ", true, 0, ""}, {"1,5", false, 1, ",5"},
  };
  for (const Row& r : rows) {
    std::string text = r.text;
    long double v = 0;
    EXPECT_EQ(ReadNumber(text, v), r.failed) << r.text;
    if (!r.failed) {
      // The value is compared only when the read succeeded.
      EXPECT_EQ(v, r.value) << r.text;
    }
    EXPECT_EQ(text, r.rest) << r.text;
  }
}

}  // namespace

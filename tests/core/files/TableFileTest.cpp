/*
 * Checks ReadTableFile, which fills a vector or matrix of a given size and element type from a
 * text file and returns true when it failed. Lines before the first one that starts with "@" are
 * title. After it comes one vector element, or one matrix row, per line, and a later "@" line ends
 * the values. The fixture writes t.txt and reads into v or m, collecting messages in f.errors. A
 * table of bad contents runs through TableFileErrors, each case expecting one message.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/files/TableFile.h"

namespace {

struct TableFileRead : ::testing::Test {
  TempDir dir;
  Fixture f;
  VectElem v;
  MatrElem m;
  bool ReadVector(const std::string& content, int len, ElemType typ = ElemType::Real) {
    return ReadTableFile(dir.Write("t.txt", content), "V", len, typ, v, f.errors);
  }
  bool ReadMatrix(const std::string& content, int rows, int cols, ElemType typ = ElemType::Real) {
    return ReadTableFile(dir.Write("t.txt", content), "M", rows, cols, typ, m, f.errors);
  }
};

TEST_F(TableFileRead, TitleLinesAndTitledOpeningLineAreSkipped) {
  // An opening line with text after "@" still opens the values, and the blank line between the two
  // values is skipped.
  EXPECT_FALSE(ReadVector("Вектор\r\n@ значения\r\n1.5\r\n\r\n-2  7\r\n@\r\n", 2));
  EXPECT_EQ(v.At(1), 1.5L);
  EXPECT_EQ(v.At(2), -2.0L);  // the second value on a line is ignored
  EXPECT_TRUE(f.Messages().empty());
}

TEST_F(TableFileRead, MatrixValuesAreSeparatedByBlanksTabsAndOneComma) {
  // A single comma, with or without blanks around it, separates values just as blanks and tabs do.
  // The 9 beyond the third column is ignored.
  EXPECT_FALSE(ReadMatrix("@\n1, 2\t3\n4,  5 ,6 9\n", 2, 3));
  EXPECT_EQ(m.At(1, 3), 3.0L);
  EXPECT_EQ(m.At(2, 2), 5.0L);
  EXPECT_EQ(m.At(2, 3), 6.0L);
  // Matrix rows are stored ten slots apart, so row 2, column 1 sits at index (2-1)*10 + 0 = 10.
  EXPECT_EQ(m.Elems[10], 4.0L);  // row 2 starts at the eleventh slot
}

TEST_F(TableFileRead, DecimalCommaReadsAsTwoValues) {
  // "1,5" is never one and a half: it fills two columns with 1 and 5.
  EXPECT_FALSE(ReadMatrix("@\n1,5\n", 1, 2));
  EXPECT_EQ(m.At(1, 1), 1.0L);
  EXPECT_EQ(m.At(1, 2), 5.0L);
}

TEST_F(TableFileRead, IntegerTablesRoundHalvesToEven) {
  // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -0.5 becomes 0.
  EXPECT_FALSE(ReadVector("@\n2.5\n3.5\n-0.5\n", 3, ElemType::Int));
  EXPECT_EQ(v.At(1), 2.0L);
  EXPECT_EQ(v.At(2), 4.0L);
  EXPECT_EQ(v.At(3), 0.0L);
}

struct BadCase {
  const char* name;
  const char* content;
  bool matrix;
  int rows, cols;
  // A null message means that the expected message is the empty-file one naming t.txt.
  const char* message;
};

class TableFileErrors : public TableFileRead, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TableFileErrors, ReportAndFail) {
  const BadCase& c = GetParam();
  bool failed = c.matrix ? ReadMatrix(c.content, c.rows, c.cols) : ReadVector(c.content, c.rows);
  EXPECT_TRUE(failed);
  std::string expected = c.message ? c.message : "Пустой файл!\r" + Utf8(dir.File("t.txt"));
  EXPECT_EQ(f.Messages(), std::vector<std::string>{expected});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableFileErrors,
    ::testing::Values(
        BadCase{"NoOpeningLine", "1\n2\n", false, 2, 1, "Ошибка ввода данных!\r\rОтсутствуют значения таблицы."},
        BadCase{"NothingAfterOpening", "title\n@\n", false, 2, 1,
                "Ошибка ввода данных!\r\rОтсутствуют значения таблицы."},
        BadCase{"TooFewVectorElements", "@\n1\n2\n", false, 3, 1,
                "Ошибка ввода данных!\r\rНедостаточно элементов вектора в файле.\rПоследний введенный элемент вектора: "
                "i = 2."},
        BadCase{
            "ClosedAfterTwoRows", "@\n1 2 3\n4 5 6\n@\n7 8 9\n", true, 3, 3,
            "Ошибка ввода данных!\r\rНедостаточно строк матрицы в файле.\rПоследняя введенная строка матрицы: i = 2."},
        BadCase{
            "EndsAfterTwoRows", "@\n1 2 3\n4 5 6\n", true, 3, 3,
            "Ошибка ввода данных!\r\rНедостаточно строк матрицы в файле.\rПоследняя введенная строка матрицы: i = 2."},
        BadCase{
            "TwoValuesForThreeColumns", "@\n1 2\n", true, 1, 3,
            "Ошибка ввода данных!\r\rНедостаточно столбцов матрицы в файле.\rПоследний введенный элемент строки: k = "
            "2."},
        BadCase{"BadVectorElement", "@\n1\nx\n", false, 2, 1, "Ошибка в записи элемента V[2] !"},
        BadCase{"BadMatrixElement", "@\n1 1-2\n", true, 1, 2, "Ошибка в записи элемента M[1,2] !"},
        BadCase{"EmptyFileNamesItself", "", false, 1, 1, nullptr},
        BadCase{"VectorElementBeyondTheNumberType", "@\n1\n-1E4933\n", false, 2, 1,
                "Ошибка в записи элемента V[2] !\r\rЗначение по модулю больше наибольшего\rчисла, с которым "
                "работает программа."},
        BadCase{"MatrixElementBeyondTheNumberType", "@\n1 1E4933\n", true, 1, 2,
                "Ошибка в записи элемента M[1,2] !\r\rЗначение должно быть меньше 9.99E19:\rбольшие значения "
                "означают «не определено»."},
        BadCase{"ElementTakenForUndefined", "@\n1E20\n", false, 1, 1,
                "Ошибка в записи элемента V[1] !\r\rЗначение должно быть меньше 9.99E19:\rбольшие значения "
                "означают «не определено»."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableFileRead, MissingFileIsReported) {
  EXPECT_TRUE(ReadTableFile(dir.File("none.txt"), "V", 2, ElemType::Real, v, f.errors));
  ASSERT_EQ(f.Messages().size(), 1u);
  // Only the start of the message is compared, since the rest contains the path of the temporary
  // folder.
  EXPECT_EQ(f.Messages()[0].rfind("Невозможно найти файл\r", 0), 0u);
}

TEST_F(TableFileRead, ElementsStoredBeforeAFailureKeepTheirValues) {
  // The read fails for want of V[2] and V[3], but V[1] keeps the 7 already stored.
  EXPECT_TRUE(ReadVector("@\n7\n", 3));
  EXPECT_EQ(v.At(1), 7.0L);
}

}  // namespace

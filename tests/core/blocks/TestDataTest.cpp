/*
 * Checks ParseTestLine, which reads one test line of the form «inputs -> outputs». It fills d's
 * scalar lists TestIns and TestOuts, the vector and matrix lists read from files, and the
 * TestPrompt text. Items are name(type) = value, or $name(type)[sizes] = file for a table,
 * separated by semicolons, and the function returns false on success. A bad half may add a message
 * of its own, then a BadInputHalf or BadOutputHalf message quoting that half. Each call starts
 * from empty lists, and an error leaves the previous prompt.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "core/blocks/BlockMessages.h"
#include "core/blocks/TestData.h"
#include "core/examples/Examples.h"
#include "core/expr/ExprMessages.h"
#include "core/expr/Names.h"
#include "core/files/FileMessages.h"

namespace {

namespace BM = BlockMessages;

// The scalars of a test list as «name:type=value».
std::string Scalars(const std::array<VarElem, MaxVars>& list, int count) {
  // Values go through GenText with 15 digits, so any rounding applied on input shows: an integer
  // input of 2.5 appears as 2.
  std::string out;
  for (int k = 0; k < count; ++k) {
    const VarElem& v = list[static_cast<size_t>(k)];
    out += (out.empty() ? "" : " ") + Utf8(v.Name) + ":" + std::to_string(ToUnderlying(v.Typ)) + "=" +
           GenText(v.Value, 15);
  }
  return out;
}

TEST(ParseTestLineTest, WorkedExampleSix) {
  Fixture f;
  // Example6's first line gives integer inputs A, B and C and expects D = 120. The prompt
  // separates inputs with ";  " and ends with " .".
  ASSERT_FALSE(ParseTestLine(f.d, Cp1251(Example6().TestLines[0])));
  EXPECT_EQ(Scalars(f.d.TestIns, f.d.TestInCount), "A:1=5 B:1=13 C:1=9");
  EXPECT_EQ(Scalars(f.d.TestOuts, f.d.TestOutCount), "D:1=120");
  EXPECT_EQ(Utf8(f.d.TestPrompt), "Протестируйте схему с данными: A = 5;  B = 13;  C = 9 .");
  EXPECT_TRUE(f.errors.Messages.empty());
}

TEST(ParseTestLineTest, EveryWorkedExampleParses) {
  // Examples 3 to 6 each have exactly one expected output.
  for (int n : {3, 4, 5, 6}) {
    Fixture f;
    EXPECT_FALSE(ParseTestLine(f.d, Cp1251(FindExample(n)->TestLines[0]))) << n;
    EXPECT_EQ(f.d.TestOutCount, 1) << n;
  }
  Fixture f;
  ParseTestLine(f.d, Cp1251(Example3().TestLines[0]));
  EXPECT_EQ(Utf8(f.d.TestPrompt), "Протестируйте схему с данными: A = 5;  B = 13 .");
}

struct LineCase {
  const char* name;
  const char* line;
  bool error;
  const char* ins;                    // the scalar inputs afterwards
  const char* outs;                   // the scalar outputs afterwards
  std::vector<std::string> messages;  // Windows-1251
};

class ParseTestLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseTestLineCases, ListsAndMessages) {
  const LineCase& c = GetParam();
  Fixture f;
  // A passing line must replace this count, and a failing one must leave the prompt as it was.
  f.d.TestOutCount = 3;  // from an earlier line
  f.d.TestPrompt = "earlier";
  EXPECT_EQ(ParseTestLine(f.d, Cp1251(c.line)), c.error);
  EXPECT_EQ(Scalars(f.d.TestIns, f.d.TestInCount), c.ins);
  EXPECT_EQ(Scalars(f.d.TestOuts, f.d.TestOutCount), c.outs);
  EXPECT_EQ(f.errors.Messages, c.messages);
  if (c.error) {
    EXPECT_EQ(f.d.TestPrompt, "earlier");
  }
}

// Integers round half to even (2.5 to 2, 3.5 to 4), while reals keep their value, so -1.5E3 gives
// -1500. The trailing semicolon is optional, and a name may appear on both sides. A missing arrow
// or a blank line fails without a message. A repeated input name keeps the first item. An empty
// item, a decimal comma or a missing equals sign fails the half. A name longer than eight
// characters is cut to Summa123 with only a warning. 9.99E19 is refused as meaning undefined,
// while 9.98E19 passes. -1E4933 overflows to -HUGE_VALL and is refused, while -1E4000 fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTestLineCases,
    ::testing::Values(
        LineCase{"IntegerRoundedHalfToEven", "A(цел) = 2.5; -> B(вещ) = 1;", false, "A:1=2", "B:2=1", {}},
        LineCase{"RealKeptAsWritten",
                 "A(вещ) = 2.5; X(цел) = 3.5 -> B(вещ) = -1.5E3",
                 false,
                 "A:2=2.5 X:1=4",
                 "B:2=-1500",
                 {}},
        LineCase{"BlanksEverywhere",
                 "   A(цел)=5 ;  B(вещ) =  0.25  ->  C(цел) = 1  ",
                 false,
                 "A:1=5 B:2=0.25",
                 "C:1=1",
                 {}},
        LineCase{"SameNameOnBothSides", "A(цел) = 5; -> A(цел) = 6;", false, "A:1=5", "A:1=6", {}},
        LineCase{"NoArrow", "A(цел) = 5", true, "", "", {}}, LineCase{"EmptyLine", "   ", true, "", "", {}},
        LineCase{"EmptyInputs", "-> D(цел) = 1;", true, "", "", {BM::BadInputHalf(""_cp)}},
        LineCase{"EmptyOutputs", "A(цел) = 5; ->  ", true, "A:1=5", "", {BM::BadOutputHalf(""_cp)}},
        LineCase{"UnknownType",
                 "A(int) = 5; -> D(цел) = 1;",
                 true,
                 "",
                 "",
                 {BM::BadVarType("A"), BM::BadInputHalf("A(int) = 5;"_cp)}},
        LineCase{"RepeatedName",
                 "A(цел) = 5; A(цел) = 6; -> D(цел) = 1;",
                 true,
                 "A:1=5",
                 "",
                 {BM::BadInputHalf("A(цел) = 5; A(цел) = 6;"_cp)}},
        LineCase{"NoType", "A = 5; -> D(цел) = 1;", true, "", "", {BM::NoVarType(), BM::BadInputHalf("A = 5;"_cp)}},
        LineCase{"EmptyItem",
                 "A(цел) = 5;; B(цел) = 1; -> D(цел) = 1",
                 true,
                 "A:1=5",
                 "",
                 {BM::BadInputHalf("A(цел) = 5;; B(цел) = 1;"_cp)}},
        LineCase{"NoEqualsSign", "A(цел) 5; -> D(цел) = 1", true, "", "", {BM::BadInputHalf("A(цел) 5;"_cp)}},
        LineCase{"NoName",
                 "(цел) = 5; -> D(цел) = 1",
                 true,
                 "",
                 "",
                 {ExprMessages::NoName(NameKind::Variable), BM::BadInputHalf("(цел) = 5;"_cp)}},
        LineCase{"DecimalComma", "A(вещ) = 1,5; -> D(цел) = 1", true, "", "", {BM::BadInputHalf("A(вещ) = 1,5;"_cp)}},
        LineCase{"EmptyNumber", "A(вещ) = ; -> D(цел) = 1", true, "", "", {BM::BadInputHalf("A(вещ) = ;"_cp)}},
        LineCase{"RussianName",
                 "Сумма(цел) = 1; -> D(цел) = 1",
                 true,
                 "",
                 "",
                 {ExprMessages::NotANameRussian("Сумма"_cp, NameKind::Variable, "С"_cp[0]),
                  BM::BadInputHalf("Сумма(цел) = 1;"_cp)}},
        LineCase{"LongNameCut",
                 "Summa12345(цел) = 1; -> D(цел) = 1",
                 false,
                 "Summa123:1=1",
                 "D:1=1",
                 {ExprMessages::NameTooLong(NameKind::Variable)}},
        LineCase{"BadOutput", "A(цел) = 5; -> D(цел) = x", true, "A:1=5", "", {BM::BadOutputHalf("D(цел) = x"_cp)}},
        LineCase{"ValueBeyondTheNumberType",
                 "A(вещ) = -1E4933; -> D(цел) = 1",
                 true,
                 "",
                 "",
                 {BM::TestValueOutOfRange("A", "-1E4933", -HUGE_VALL), BM::BadInputHalf("A(вещ) = -1E4933;"_cp)}},
        LineCase{
            "ValueTakenForUndefined",
            "A(цел) = 5; B(цел) = 9.99E19; -> D(цел) = 1",
            true,
            "A:1=5",
            "",
            {BM::TestValueOutOfRange("B", "9.99E19", 9.99E19L), BM::BadInputHalf("A(цел) = 5; B(цел) = 9.99E19;"_cp)}},
        LineCase{"OutputBeyondTheNumberType",
                 "A(цел) = 5; -> D(вещ) = 1E4933",
                 true,
                 "A:1=5",
                 "",
                 {BM::TestValueOutOfRange("D", "1E4933", HUGE_VALL), BM::BadOutputHalf("D(вещ) = 1E4933"_cp)}},
        LineCase{"LargestValuesWithinRange",
                 "A(вещ) = 9.98E19; B(вещ) = -1E4000; -> D(цел) = 1",
                 false,
                 "A:2=9.98E19 B:2=-1E4000",
                 "D:1=1",
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseTestLineTest, ValueOutOfRangeNamesTheVariableAndTheRange) {
  Fixture f;
  // 1E20 is above the 9.99E19 bound, giving the range message followed by the half message.
  EXPECT_TRUE(ParseTestLine(f.d, "A(вещ) = 1E20; -> D(цел) = 1"_cp));
  ASSERT_EQ(f.Messages().size(), 2u);
  EXPECT_EQ(f.Messages()[0],
            "Ошибка!\r\rНедопустимое значение переменной\rA = 1E20\r\rЗначение должно быть меньше 9.99E19:\r"
            "большие значения означают «не определено».");
  Fixture g;
  // -1E4933 overflows long double, which gives the other wording of the range message.
  EXPECT_TRUE(ParseTestLine(g.d, "A(вещ) = -1E4933; -> D(цел) = 1"_cp));
  EXPECT_EQ(g.Messages()[0],
            "Ошибка!\r\rНедопустимое значение переменной\rA = -1E4933\r\rЗначение по модулю больше наибольшего\r"
            "числа, с которым работает программа.");
}

TEST(ParseTestLineTest, PromptShowsRealsWithEightDigits) {
  Fixture f;
  // 3.14159265358 is shown with eight significant digits as 3.1415927, while 0.1 and -7 are shown
  // as written.
  ASSERT_FALSE(ParseTestLine(f.d, "X(вещ) = 0.1; Y(вещ) = 3.14159265358; N(цел) = -7 -> Z(вещ) = 1"_cp));
  EXPECT_EQ(Utf8(f.d.TestPrompt), "Протестируйте схему с данными: X = 0.1;  Y = 3.1415927;  N = -7 .");
}

TEST(ParseTestLineTest, FiftyScalarsOnASideAtMost) {
  std::string half;
  // Builds MaxVars integer items v1, v2, …, each holding its own number.
  for (int k = 1; k <= MaxVars; ++k) half += "v" + std::to_string(k) + "(цел) = " + std::to_string(k) + "; ";
  Fixture f;
  EXPECT_FALSE(ParseTestLine(f.d, Cp1251(half + "-> " + half)));
  EXPECT_EQ(f.d.TestInCount, MaxVars);
  EXPECT_EQ(f.d.TestOutCount, MaxVars);
  Fixture g;
  // One more input adds TooManyTestVars and then the half message, and the count stays at MaxVars.
  EXPECT_TRUE(ParseTestLine(g.d, Cp1251(half + "w(цел) = 0 -> D(цел) = 1")));
  EXPECT_EQ(g.d.TestInCount, MaxVars);
  ASSERT_EQ(g.errors.Messages.size(), 2u);
  EXPECT_EQ(g.errors.Messages[0], BM::TooManyTestVars(MaxVars));
}

// Test lines with table items whose files lie in a temporary directory.
struct TableLines : Fixture {
  TempDir dir;
  // "$" + item with "<dir>" replaced by the directory path.
  std::string Line(const std::string& utf8) {
    std::string line = utf8;
    // Replaces every occurrence of the five-character "<dir>" with the directory path, then
    // converts the line for the parser.
    for (size_t p; (p = line.find("<dir>")) != std::string::npos;) line.replace(p, 5, dir.Path());
    return Cp1251(line);
  }
};

TEST(TestTablesTest, VectorsAndMatricesReadFromTheirFiles) {
  TableLines f;
  // v.txt has a text line before its @ line and then one value per line. m.txt opens with an @
  // line that carries text, separates the values in a row by commas or blanks, and ends with
  // another @ line.
  f.dir.Write("v.txt", "Вектор\r\n@\r\n1.5\r\n2.5\r\n-3\r\n");
  f.dir.Write("m.txt", "@ матрица\r\n1, 2, 3\r\n4 5 6.25\r\n@\r\n");
  const std::string line = f.Line(
      "N(цел) = 3; $V(цел)[3] = <dir>/v.txt; $M(вещ)[2, 3] = <dir>/m.txt -> "
      "$R(вещ)[2] = <dir>/v.txt");
  ASSERT_FALSE(ParseTestLine(f.d, line)) << f.Messages().size();
  ASSERT_EQ(f.d.TestInVectCount, 1);
  const VectElem& v = f.d.TestInVects[0];
  EXPECT_EQ(v.Name, "V");
  EXPECT_EQ(v.Typ, ElemType::Int);
  EXPECT_EQ(v.Len, 3);
  EXPECT_EQ(v.At(1), 2);  // rounded, halves to even
  EXPECT_EQ(v.At(2), 2);
  EXPECT_EQ(v.At(3), -3);
  ASSERT_EQ(f.d.TestInMatrCount, 1);
  const MatrElem& m = f.d.TestInMatrs[0];
  EXPECT_EQ(m.Typ, ElemType::Real);
  EXPECT_EQ(m.Rows, 2);
  EXPECT_EQ(m.Cols, 3);
  EXPECT_EQ(m.At(2, 3), 6.25L);
  ASSERT_EQ(f.d.TestOutVectCount, 1);
  // R reads the first two values of v.txt as reals, so 2.5 stays 2.5.
  EXPECT_EQ(f.d.TestOutVects[0].At(2), 2.5L);
  // Each table keeps the path it was read from, per side and kind.
  EXPECT_EQ(f.d.TestInVectFiles[0], f.dir.File("v.txt"));
  EXPECT_EQ(f.d.TestInMatrFiles[0], f.dir.File("m.txt"));
  EXPECT_EQ(f.d.TestOutVectFiles[0], f.dir.File("v.txt"));
  // Only input items appear in the prompt, and a table is shown with its file path in place of a
  // value.
  EXPECT_EQ(Utf8(f.d.TestPrompt), "Протестируйте схему с данными: N = 3;  V (из файла " + f.dir.Path() +
                                      "/v.txt);  M (из файла " + f.dir.Path() + "/m.txt) .");
}

struct TableCase {
  const char* name;
  const char* item;                   // an input item; <dir> is the directory with v.txt (3 values) and m.txt (2 by 2)
  std::vector<std::string> messages;  // those before the half message, UTF-8
};

class TestTableErrors : public ::testing::TestWithParam<TableCase> {};

TEST_P(TestTableErrors, RefusedWithTheHalfMessage) {
  const TableCase& c = GetParam();
  TableLines f;
  f.dir.Write("v.txt", "@\r\n1\r\n2\r\n3\r\n");
  f.dir.Write("m.txt", "@\r\n1 2\r\n3 4\r\n");
  // The converted item is also the exact text that the half message quotes.
  const std::string half = f.Line(c.item);
  EXPECT_TRUE(ParseTestLine(f.d, half + " -> D(цел) = 1"));
  std::vector<std::string> expected;
  for (const std::string& m : c.messages) expected.push_back(m);
  expected.push_back(Utf8(BM::BadInputHalf(half)));
  EXPECT_EQ(f.Messages(), expected);
}

// v.txt holds three values and m.txt a 2 by 2 matrix, so asking for four elements or three columns
// runs out of data. A length that is not a number, or a repeated vector name, produces only the
// half message. A side takes at most four vectors and four matrices. A vector length must lie in
// 1..20 and each matrix side in 1..10.
INSTANTIATE_TEST_SUITE_P(
    Cases, TestTableErrors,
    ::testing::Values(TableCase{"NoType", "$V[3] = <dir>/v.txt", {"Ошибка!\r\rНе задан тип таблицы."}},
                      TableCase{"UnclosedType", "$V(цел[3] = <dir>/v.txt", {"Ошибка!\r\rНе задан тип таблицы."}},
                      TableCase{"UnknownType", "$V(int)[3] = <dir>/v.txt", {"Ошибка в записи типа таблицы!"}},
                      TableCase{"NoBrackets", "$V(цел)3 = <dir>/v.txt", {"Ощибка в записи размерностей таблицы!"}},
                      TableCase{
                          "BracketsReversed", "$V(цел)]3[ = <dir>/v.txt", {"Ощибка в записи размерностей таблицы!"}},
                      TableCase{"LengthNotANumber", "$V(цел)[x] = <dir>/v.txt", {}},
                      TableCase{"RussianName",
                                "$Вектор(цел)[3] = <dir>/v.txt",
                                {"Ошибка!\r\rСтрока  Вектор  не является\rименем массива (русская буква В)."}},
                      TableCase{"VectorTooLong",
                                "$V(цел)[21] = <dir>/v.txt",
                                {"Ошибка!\r\rДлина вектора V = 21\rдолжна быть в пределах от  1  до  20."}},
                      TableCase{"VectorEmpty",
                                "$V(цел)[0] = <dir>/v.txt",
                                {"Ошибка!\r\rДлина вектора V = 0\rдолжна быть в пределах от  1  до  20."}},
                      TableCase{"MatrixTooLarge",
                                "$M(цел)[2,11] = <dir>/m.txt",
                                {"Ошибка!\r\rРазмеры матрицы M[2,11]\rдолжны быть в пределах от  1  до  10."}},
                      TableCase{"MatrixNegative",
                                "$M(цел)[-1,2] = <dir>/m.txt",
                                {"Ошибка!\r\rРазмеры матрицы M[-1,2]\rдолжны быть в пределах от  1  до  10."}},
                      TableCase{"RepeatedVector", "$V(цел)[3] = <dir>/v.txt; $V(цел)[2] = <dir>/v.txt", {}},
                      TableCase{"FileTooShort",
                                "$V(цел)[4] = <dir>/v.txt",
                                {"Ошибка ввода данных!\r\rНедостаточно элементов вектора в файле.\r"
                                 "Последний введенный элемент вектора: i = 3."}},
                      TableCase{"MatrixFileTooNarrow",
                                "$M(цел)[2,3] = <dir>/m.txt",
                                {"Ошибка ввода данных!\r\rНедостаточно столбцов матрицы в файле.\r"
                                 "Последний введенный элемент строки: k = 2."}},
                      TableCase{"FifthVector",
                                "$A(цел)[1] = <dir>/v.txt; $B(цел)[1] = <dir>/v.txt; $C(цел)[1] = <dir>/v.txt; "
                                "$D(цел)[1] = <dir>/v.txt; $E(цел)[1] = <dir>/v.txt",
                                {"Ошибка!\r\rСлишком много векторов в тестовых данных.\rДопускается не более 4."}},
                      TableCase{"FifthMatrix",
                                "$A(цел)[1,1] = <dir>/m.txt; $B(цел)[1,1] = <dir>/m.txt; $C(цел)[1,1] = <dir>/m.txt; "
                                "$D(цел)[1,1] = <dir>/m.txt; $E(цел)[1,1] = <dir>/m.txt",
                                {"Ошибка!\r\rСлишком много матриц в тестовых данных.\rДопускается не более 4."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TestTablesTest, MissingFileIsReportedByTheReader) {
  TableLines f;
  const std::string path = f.dir.File("none.txt");
  // The reader's CannotFindFile message comes first, then the half message.
  EXPECT_TRUE(ParseTestLine(f.d, "$V(цел)[3] = "_cp + path + " -> D(цел) = 1"));
  ASSERT_EQ(f.errors.Messages.size(), 2u);
  EXPECT_EQ(f.errors.Messages[0], FileMessages::CannotFindFile(path));
}

TEST(TestTablesTest, VectorAndMatrixMayShareAName) {
  TableLines f;
  f.dir.Write("v.txt", "@\r\n1\r\n");
  // Vectors and matrices are counted separately, and a 1 by 1 matrix can be read from the vector
  // file.
  EXPECT_FALSE(ParseTestLine(f.d, f.Line("$T(цел)[1] = <dir>/v.txt; $T(цел)[1,1] = <dir>/v.txt -> D(цел) = 1")));
  EXPECT_EQ(f.d.TestInVectCount, 1);
  EXPECT_EQ(f.d.TestInMatrCount, 1);
}

TEST(TestTablesTest, FourVectorsAndFourMatricesOnEachSide) {
  TableLines f;
  f.dir.Write("v.txt", "@\r\n1\r\n");
  std::string half;
  for (const char* n : {"A", "B", "C", "D"})
    half += std::string("$") + n + "(цел)[1] = <dir>/v.txt; $" + n + "(вещ)[1,1] = <dir>/v.txt; ";
  EXPECT_FALSE(ParseTestLine(f.d, f.Line(half + "-> " + half))) << f.Messages().size();
  // Four tables of each kind on both sides give 16 tables with no error.
  EXPECT_EQ(f.d.TestInVectCount + f.d.TestInMatrCount + f.d.TestOutVectCount + f.d.TestOutMatrCount, 16);
}

TEST(ParseTestLineTest, EveryParseStartsFromEmptyLists) {
  TableLines f;
  f.dir.Write("v.txt", "@\r\n1\r\n");
  // The first parse fills tables on both sides, so the second must clear them along with the
  // scalars and the prompt.
  ASSERT_FALSE(ParseTestLine(f.d, f.Line("A(цел) = 1; $V(цел)[1] = <dir>/v.txt -> $Cp1251(цел)[1] = <dir>/v.txt")));
  ASSERT_FALSE(ParseTestLine(f.d, "B(цел) = 2 -> C(цел) = 3"_cp));
  EXPECT_EQ(Scalars(f.d.TestIns, f.d.TestInCount), "B:1=2");
  EXPECT_EQ(f.d.TestInVectCount, 0);
  EXPECT_EQ(f.d.TestOutVectCount, 0);
  EXPECT_EQ(Utf8(f.d.TestPrompt), "Протестируйте схему с данными: B = 2 .");
}

}  // namespace

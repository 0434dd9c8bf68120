/*
 * Checks the texts composed for the memory views: ShownValue's display rules for one value, the
 * variables view split into integer and real lists, and the table views of vectors and matrices,
 * including the output view of an input/output list item. Each composed content is flattened by
 * RecordVarsView or RecordTableView into one tab-separated record, so a single string comparison
 * covers the caption, title and cells. The fixture's d holds the scheme data, and Var, Vect and
 * Matr add entries to it in declaration order, which fixes the numbers that ComposeTablesView and
 * the IO list use.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/texts/MemoryViewTexts.h"

namespace {

// One row of the display table: a value, the element type it is shown as, and the expected text;
// name becomes the generated test's name.
struct ShownCase {
  const char* name;
  long double value;
  ElemType typ;
  const char* shown;
};

class ShownValueTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownValueTest, FollowsTheDisplayRules) {
  const ShownCase& c = GetParam();
  EXPECT_EQ(ShownValue(c.value, c.typ), c.shown);
}

// Undefined shows "..." for either type. 9.99E19 is still shown as a value, but 5E25 is "...".
// Integers round half to even: 2.5→2, 3.5→4, -2.5→-2. Reals keep six significant digits and stay
// in fixed form up to six integer digits (123456) and down to 0.00001; otherwise they switch to
// exponent form, as in 1.23457E6 or 1.2E-6.
INSTANTIATE_TEST_SUITE_P(Cases, ShownValueTest,
                         ::testing::Values(ShownCase{"UndefinedInteger", UndefValue, ElemType::Int, "..."},
                                           ShownCase{"UndefinedReal", UndefValue, ElemType::Real, "..."},
                                           ShownCase{"AboveTheLimit", 5E25L, ElemType::Real, "..."},
                                           ShownCase{"AtTheLimitIsAValue", 9.99E19L, ElemType::Real, "9.99E19"},
                                           ShownCase{"IntegerHalfDown", 2.5L, ElemType::Int, "2"},
                                           ShownCase{"IntegerHalfUp", 3.5L, ElemType::Int, "4"},
                                           ShownCase{"NegativeIntegerHalf", -2.5L, ElemType::Int, "-2"},
                                           ShownCase{"Integer", 13, ElemType::Int, "13"},
                                           ShownCase{"RealFraction", 2.5L, ElemType::Real, "2.5"},
                                           ShownCase{"RealSixDigits", 1.0L / 3, ElemType::Real, "0.333333"},
                                           ShownCase{"RealSixIntegerDigits", 123456, ElemType::Real, "123456"},
                                           ShownCase{"RealSevenIntegerDigits", 1234567, ElemType::Real, "1.23457E6"},
                                           ShownCase{"RealSmallestFixed", 0.00001L, ElemType::Real, "0.00001"},
                                           ShownCase{"RealTooSmallForFixed", 0.0000012L, ElemType::Real, "1.2E-6"},
                                           ShownCase{"RealNegative", -0.125L, ElemType::Real, "-0.125"}),
                         [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// The comma set by DecimalSeparatorScope lasts for the scope and appears only in the real's text;
// the integer text has no fraction to separate.
TEST(ShownValueTest, RealsUseTheRegionalSeparator) {
  DecimalSeparatorScope comma(',');
  EXPECT_EQ(ShownValue(2.5L, ElemType::Real), "2,5");
  EXPECT_EQ(ShownValue(2.5L, ElemType::Int), "2");
}

// Example 6: A, B, C, D integer.
class VarsViewTest : public Fixture, public ::testing::Test {
 protected:
  // Declared in this order, A..D take indices 0..3 of d.Vars, which EndValues and the tests index
  // directly.
  VarsViewTest() {
    for (const char* n : {"A", "B", "C", "D"}) Var(n, ElemType::Int);
  }
  // Gives the values at the end of the run (5, 13, 9, 13). ShowOutputs switches the caption to
  // output values and lets the numbers appear.
  void EndValues() {
    Real values[] = {5, 13, 9, 13};
    for (int k = 0; k < 4; ++k) d.Vars[static_cast<size_t>(k)].Value = values[k];
    d.ShowOutputs = true;
  }
};

// The record holds a "vars" tag, the caption, the integer list and the real list, separated by
// tabs. With no real variables the last field is empty and Reals stays empty.
TEST_F(VarsViewTest, AtAllocationEveryValueIsUndefined) {
  VarsViewContent c = ComposeVarsView(d);
  EXPECT_EQ(Utf8(RecordVarsView(c)), "vars\t Переменные программы. Выделение памяти\tA=... B=... C=... D=...\t");
  EXPECT_TRUE(c.Reals.empty());
}

TEST_F(VarsViewTest, AtTheEndShowsTheOutputValues) {
  EndValues();
  EXPECT_EQ(Utf8(RecordVarsView(ComposeVarsView(d))),
            "vars\t Переменные программы. Выходные значения\tA=5 B=13 C=9 D=13\t");
}

// Set values still show "..." while ShowOutputs is off, so showing depends on the flag and not
// only on the values.
TEST_F(VarsViewTest, ValuesStayHiddenUntilOutputsAreShown) {
  EndValues();
  d.ShowOutputs = false;
  for (const NamedValueText& e : ComposeVarsView(d).Integers) EXPECT_EQ(e.Shown, "...") << e.Name;
}

// With ShowOutputs on, an undefined value is still shown as "...".
TEST_F(VarsViewTest, AnUndefinedValueStaysHiddenAtTheEnd) {
  EndValues();
  d.Vars[3].Value = UndefValue;
  EXPECT_EQ(ComposeVarsView(d).Integers[3].Shown, "...");
}

// The integer Счет holding 3.5 is shown as 4, and reals go to the second list in declaration
// order. A..D remain undefined because EndValues is not called. InProcedure switches the caption
// to the procedure's.
TEST_F(VarsViewTest, SplitsByTypeInDeclarationOrder) {
  Var("X", ElemType::Real, 2.5L);
  Var("Счет", ElemType::Int, 3.5L);
  Var("Y", ElemType::Real, 1.0L / 3);
  d.ShowOutputs = true;
  d.InProcedure = true;
  VarsViewContent c = ComposeVarsView(d);
  EXPECT_EQ(Utf8(RecordVarsView(c)),
            "vars\t Переменные процедуры. Выходные значения\tA=... B=... C=... D=... Счет=4\tX=2.5 Y=0.333333");
}

class TableViewTest : public Fixture, public ::testing::Test {};

// ComposeTablesView takes a kind (1 for vectors, 2 for matrices) and a 1-based table number. A
// vector of 4 gives Rows 4 and Cols 1, with its cells joined by " / ".
TEST_F(TableViewTest, VectorTitleAndCellsAtAllocation) {
  Vect("X", ElemType::Int, 4);
  TableViewContent c = ComposeTablesView(d, 1, 1);
  EXPECT_EQ(Utf8(RecordTableView(c)),
            "table\t Таблицы программы. Выделение памяти\tЦелый вектор  X[1..4]\t... / ... / ... / ...");
  EXPECT_FALSE(c.IsMatrix);
  EXPECT_EQ(c.Rows, 4);
  EXPECT_EQ(c.Cols, 1);
}

// At is 1-based. The unset third element shows "...", and 1234567 as a real becomes 1.23457E6.
TEST_F(TableViewTest, RealVectorAtTheEndInAProcedure) {
  VectElem& v = Vect("V", ElemType::Real, 3);
  v.At(1) = 0.5L;
  v.At(2) = 1234567;
  d.ShowOutputs = true;
  d.InProcedure = true;
  EXPECT_EQ(Utf8(RecordTableView(ComposeTablesView(d, 1, 1))),
            "table\t Таблицы процедуры. Выходные значения\tВещественный вектор  V[1..3]\t0.5 / 1.23457E6 / ...");
}

// M is matrix number 1 even though a vector was declared first, because numbers count within a
// kind. Rows are joined by " / " and cells within a row by spaces; 2.5 in an integer matrix is
// shown as 2.
TEST_F(TableViewTest, MatrixCellsRowByRow) {
  Vect("X", ElemType::Int, 2);
  MatrElem& m = Matr("M", ElemType::Int, 2, 7);
  for (int j = 1; j <= 7; ++j) m.At(1, j) = j;
  m.At(2, 1) = 2.5L;
  d.ShowOutputs = true;
  TableViewContent c = ComposeTablesView(d, 2, 1);
  EXPECT_EQ(Utf8(RecordTableView(c)),
            "table\t Таблицы программы. Выходные значения\tЦелая матрица  M[1..2,1..7]\t1 2 3 4 5 6 7 / 2 ... ... ... "
            "... ... ...");
  EXPECT_TRUE(c.IsMatrix);
  EXPECT_EQ(c.Cols, 7);
}

TEST_F(TableViewTest, RealMatrixTitle) {
  Matr("Мат", ElemType::Real, 3, 2);
  EXPECT_EQ(Utf8(ComposeTablesView(d, 2, 1).Title), "Вещественная матрица  Мат[1..3,1..2]");
}

// The cases are a vector number past the last, number 0, a matrix when none exists, and an unknown
// kind 3. Each gives Rows 0 and no cells.
TEST_F(TableViewTest, UnknownTableGivesAnEmptyView) {
  Vect("X", ElemType::Int, 2);
  for (auto [kind, no] : {std::pair{1, 2}, std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 1}}) {
    TableViewContent c = ComposeTablesView(d, kind, no);
    EXPECT_EQ(c.Rows, 0) << kind << " " << no;
    EXPECT_TRUE(c.Cells.empty());
  }
}

// ComposeOutPutView takes the table of IO list item 2 (1-based), here the matrix M, and shows its
// values even with ShowOutputs off. The caption is the given prefix plus the quoted name, and
// TableName holds the bare name.
TEST_F(TableViewTest, OutPutViewShowsTheListItemsTableAlways) {
  Vect("X", ElemType::Int, 2);
  MatrElem& m = Matr("M", ElemType::Real, 1, 2);
  m.At(1, 1) = 1.5L;
  // The InOutElem fields are kind, number and two index texts, left empty for a whole table.
  d.IOList[0] = InOutElem{ItemKind::Vect, 1, "", ""};
  d.IOList[1] = InOutElem{ItemKind::Matr, 1, "", ""};
  d.IOCount = 2;
  d.ShowOutputs = false;
  TableViewContent c = ComposeOutPutView(d, 2, "Вывод.  Таблица  "_cp);
  EXPECT_EQ(Utf8(RecordTableView(c)), "table\tВывод.  Таблица  \"M\"\tВещественная матрица  M[1..1,1..2]\t1.5 ...");
  EXPECT_EQ(c.TableName, "M");
}

// A list item of kind Var refers to no table, so the view has no cells and an empty TableName.
TEST_F(TableViewTest, OutPutViewOfAnItemThatIsNoTableIsEmpty) {
  Var("A", ElemType::Int, 1);
  d.IOList[0] = InOutElem{ItemKind::Var, 1, "", ""};
  d.IOCount = 1;
  TableViewContent c = ComposeOutPutView(d, 1, "Ввод.  Таблица  "_cp);
  EXPECT_TRUE(c.Cells.empty());
  EXPECT_EQ(c.TableName, "");
}

}  // namespace

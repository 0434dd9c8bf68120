/*
 * Checks AnalTableDeclBlock, which reads typed vector and matrix declarations and allocates them
 * in d.Vects and d.Matrs with every element undefined. It keeps a procedure's formal parameter
 * tables at the front of those stores. The Allocated helper renders the stores as text, so each
 * case can compare the tables, the messages and TableDeclCount together. AllocTables is also run
 * on its own to show that VectCount stops at MaxTables.
 */
#include <gtest/gtest.h>

#include "core/blocks/BlockMessages.h"
#include "core/blocks/TableDecl.h"
#include "core/expr/ExprFixture.h"
#include "core/expr/ExprMessages.h"
#include "core/expr/Names.h"

namespace {

namespace BM = BlockMessages;
namespace EM = ExprMessages;

// The allocated tables as «name:type:n» or «name:type:nxm», after checking every element of
// each is undefined.
std::string Allocated(const SchemeData& d) {
  std::string out;
  // Joins the entries with single blanks.
  auto add = [&out](const std::string& s) { out += (out.empty() ? "" : " ") + s; };
  // Vectors are listed before matrices whatever the declaration order, which is why the FifthTable
  // case expects A B D C.
  for (const VectElem& v : Used(d.Vects, d.VectCount)) {
    bool undefined = true;
    // Elements are 1-based; a single defined element adds "=defined".
    for (int i = 1; i <= v.Len; ++i) undefined = undefined && IsUndef(v.At(i));
    add(Utf8(v.Name) + ":" + std::to_string(ToUnderlying(v.Typ)) + ":" + std::to_string(v.Len) +
        (undefined ? "" : "=defined"));
  }
  for (const MatrElem& m : Used(d.Matrs, d.MatrCount)) {
    bool undefined = true;
    for (int i = 1; i <= m.Rows; ++i)
      for (int j = 1; j <= m.Cols; ++j) undefined = undefined && IsUndef(m.At(i, j));
    add(Utf8(m.Name) + ":" + std::to_string(ToUnderlying(m.Typ)) + ":" + std::to_string(m.Rows) + "x" +
        std::to_string(m.Cols) + (undefined ? "" : "=defined"));
  }
  return out;
}

struct TableCase {
  const char* name;
  const char* text;
  bool error;
  const char* allocated;
  std::vector<std::string> messages;  // Windows-1251
};

class TableDeclTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableDeclTest, AllocatesTheAcceptedTables) {
  const TableCase& c = GetParam();
  ExprFixture f;
  f.Var("X", ElemType::Int, 1);
  // Its defined elements would show in Allocated if it survived, yet no expected string contains
  // Old.
  f.Vect("Old", ElemType::Real, {1, 2, UndefValue, UndefValue});  // a previous declaration: replaced
  EXPECT_EQ(AnalTableDeclBlock(f.d, Cp1251(c.text)), c.error);
  EXPECT_EQ(Allocated(f.d), c.allocated);
  EXPECT_EQ(f.errors.Messages, c.messages);
  // This holds after errors too, because only the tables actually allocated are counted.
  EXPECT_EQ(f.d.TableDeclCount, f.d.VectCount + f.d.MatrCount);
}

// Цел gives type 1 and Вещ type 2. A semicolon without a new type keeps the previous one, so C in
// BothSeparators is still type 1. Vectors take 1 to 20 elements and matrices 1 to 10 per side, and
// every range must start at 1. Tables accepted before an error stay allocated, as T does in
// MissingSeparator. The text after a comma goes into NotATableDecl as written, leading blank
// included. At most four tables fit, counting both kinds.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableDeclTest,
    ::testing::Values(
        TableCase{"VectorAndMatrix", "Цел  T[1..5];  Вещ  M[1..3,1..4];", false, "T:1:5 M:2:3x4", {}},
        TableCase{"BothSeparators", "Цел  A[1..1], B[1..2]; C[1..3]", false, "A:1:1 B:1:2 C:1:3", {}},
        TableCase{"LargestTables", "Вещ  V[1..20], M[1..10, 1..10]", false, "V:2:20 M:2:10x10", {}},
        TableCase{"VectorTooLong", "Цел  T[1..21]", true, "", {BM::RowCountRange("21", false, 20)}},
        TableCase{"MatrixRowsTooMany", "Цел  M[1..11,1..3]", true, "", {BM::RowCountRange("11", true, 10)}},
        TableCase{"MatrixColumnsTooMany", "Цел  M[1..3,1..11]", true, "", {BM::ColCountRange("11")}},
        TableCase{"LengthZero", "Цел  T[1..0]", true, "", {BM::RowCountRange("0", false, 20)}},
        TableCase{"LowerBoundNotOne", "Цел  T[0..5]", true, "", {BM::BadTableDim()}},
        TableCase{"NoRange", "Цел  T[5]", true, "", {BM::BadTableDim()}},
        TableCase{"ColumnWithoutRange", "Цел  M[1..3,4]", true, "", {BM::BadTableDim()}},
        TableCase{"LengthNotANumber", "Цел  T[1..x]", true, "", {EM::InputPosition(1)}},
        TableCase{"MissingSeparator", "Цел  T[1..5] V[1..3]", true, "T:1:5", {BM::BadTableSeparator()}},
        TableCase{"RepeatedTable", "Цел  T[1..5];  Вещ  T[1..2]", true, "T:1:5", {BM::TableNameUsed("T")}},
        TableCase{"VariableName", "Цел  X[1..5]", true, "", {EM::VarNameUsed("X")}},
        TableCase{"NotATable", "Цел  T[1..2], U", true, "T:1:2", {BM::NotATableDecl(" U")}},
        TableCase{"TrailingSeparator", "Цел  T[1..2],", true, "T:1:2", {BM::NotATableDecl("")}},
        TableCase{"NoBracket", "Цел  T1..3]", true, "", {BM::BadTableItem()}},
        TableCase{"RussianName", "Цел  Т[1..3]", true, "", {EM::NotANameRussian("Т"_cp, NameKind::Table, "Т"_cp[0])}},
        TableCase{"FifthTable",
                  "Цел  A[1..1], B[1..1], C[1..1,1..1], D[1..1];  Вещ  E[1..2]",
                  true,
                  "A:1:1 B:1:1 D:1:1 C:1:1x1",
                  {BM::TooManyTables()}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableDeclMessagesTest, TextsAsShown) {
  // RowCountRange takes the count as text, whether the table is a matrix, and the limit. The texts
  // are compared after conversion to UTF-8.
  EXPECT_EQ(Utf8(BM::RowCountRange("21", false, 20)),
            "Ошибка:   N = 21 !\r\rЧисло элементов вектора должно быть\rв пределах от  1  до  20.");
  EXPECT_EQ(Utf8(BM::RowCountRange("11", true, 10)),
            "Ошибка:   N = 11 !\r\rЧисло строк матрицы должно быть\rв пределах от  1  до  10.");
  EXPECT_EQ(Utf8(BM::ColCountRange("11")),
            "Ошибка:   M = 11 !\r\rЧисло строк матрицы должно быть\rв пределах от  1  до  10.");
  EXPECT_EQ(Utf8(BM::NotATableDecl("U")), "Ошибка !\r\rСтрока Uне является\rописанием таблицы.");
  EXPECT_EQ(Utf8(BM::TooManyTables()),
            "Ошибка:  слишком много таблиц!\r\rЧисло таблиц должно быть\rв пределах от  1  до  4.");
}

TEST(TableDeclTest, EmptyTextChangesNothing) {
  ExprFixture f;
  ASSERT_FALSE(AnalTableDeclBlock(f.d, "Цел  T[1..3]"_cp));
  f.d.Vects[0].At(1) = 5;
  // Blank text returns false and leaves the existing table, with its value 5, untouched.
  EXPECT_FALSE(AnalTableDeclBlock(f.d, "  "));
  EXPECT_EQ(f.d.TableDeclCount, 1);
  EXPECT_EQ(f.d.Vects[0].At(1), 5);
}

struct Params : ExprFixture {
  // A procedure with the formal vectors P, R and the formal matrix S.
  Params() {
    Vect("P", ElemType::Real, {1, 2});
    Vect("R", ElemType::Real, {3});
    Matr("S", ElemType::Real, 2, 2).At(1, 1) = 4;
    // These counts mark the first two vectors and the first matrix as formal parameters.
    d.ParamVectCount = 2;
    d.ParamMatrCount = 1;
  }
};

TEST(TableDeclPrefixTest, KeepsTheFormalParameterTables) {
  Params f;
  EXPECT_FALSE(AnalTableDeclBlock(f.d, "Цел  T[1..2]"_cp));
  // The new vector T follows the formals P and R, and the formals keep their defined values.
  EXPECT_EQ(Allocated(f.d), "P:2:2=defined R:2:1=defined T:1:2 S:2:2x2=defined");
}

TEST(TableDeclPrefixTest, FourTablesTogetherWithTheFormalParameters) {
  Params f;
  // The three formals plus T fill four places, so U is refused while T is kept.
  EXPECT_TRUE(AnalTableDeclBlock(f.d, "Цел  T[1..2], U[1..3,1..3]"_cp));
  EXPECT_EQ(Allocated(f.d), "P:2:2=defined R:2:1=defined T:1:2 S:2:2x2=defined");
  EXPECT_EQ(f.errors.Messages, std::vector<std::string>{BM::TooManyTables()});
}

TEST(TableDeclPrefixTest, RefusesTheNameOfAFormalParameterTable) {
  for (const char* text : {"Цел  R[1..3]", "Вещ  S[1..3,1..3]"}) {
    Params f;
    EXPECT_TRUE(AnalTableDeclBlock(f.d, Cp1251(text))) << text;
    // Neither store grows when a declared name matches a formal table.
    EXPECT_EQ(f.d.VectCount, 2);
    EXPECT_EQ(f.d.MatrCount, 1);
    EXPECT_EQ(f.errors.Messages.size(), 1u);
  }
  Params f;
  AnalTableDeclBlock(f.d, "Цел  R[1..3]"_cp);
  EXPECT_EQ(f.errors.Messages, std::vector<std::string>{EM::VectNameUsed("R")});
}

TEST(AllocTablesTest, NeverWritesPastTheStores) {
  ExprFixture f;
  ASSERT_FALSE(AnalTableDeclBlock(f.d, "Цел  A[1..1], B[1..1], C[1..1], D[1..1]"_cp));
  // A procedure's formal vectors appear after the declaration was analysed.
  f.d.ParamVectCount = 2;
  // The two formal vectors now take the first slots, and the declared vectors follow them only
  // until VectCount reaches MaxTables.
  AllocTables(f.d);
  EXPECT_EQ(f.d.VectCount, MaxTables);
  EXPECT_EQ(Utf8(f.d.Vects[2].Name), "A");
  EXPECT_EQ(Utf8(f.d.Vects[3].Name), "B");
}

}  // namespace

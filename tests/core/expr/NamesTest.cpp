/*
 * Tests the name routines of the expression language, checking both the return value and the
 * messages the Fixture records. CheckName trims an identifier of a given kind, checks it and cuts
 * it to eight characters; CheckNameList checks a comma list and rebuilds it. FindVar, FindVect and
 * FindMatr look names up within the scheme's counts and can report a name already in use.
 * SplitDecl and SplitInOut cut declaration and header text into two parts, and ReadInt and
 * ReadReal parse numbers, reporting the first wrong position.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/expr/ExprTables.h"
#include "core/expr/Names.h"

namespace {

// error is the value CheckName must return for this name and kind.
struct NameCase {
  const char* name;  // as typed (UTF-8)
  NameKind kind;
  bool error;
  const char* kept;     // the name afterwards
  const char* message;  // the one message shown, "" for none
};

class CheckNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CheckNameTest, AppliesTheIdentifierRule) {
  const NameCase& c = GetParam();
  Fixture f;
  std::string name = Cp1251(c.name);
  EXPECT_EQ(CheckName(f.d, name, c.kind), c.error);
  EXPECT_EQ(Utf8(name), c.kept);
  // An empty expected message means nothing at all may be recorded.
  if (*c.message)
    EXPECT_EQ(f.Messages(), std::vector<std::string>{c.message});
  else
    EXPECT_TRUE(f.Messages().empty());
}

// In these cases, spaces around a name are trimmed and a leading underscore is allowed. An empty
// or blank name is an error whose message names the kind. A Cyrillic letter is an error whose
// message names the letter, though Ё gets the plain message. A ten-character name is cut to eight
// with a warning and still returns false.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckNameTest,
    ::testing::Values(
        NameCase{"  Summa ", NameKind::Variable, false, "Summa", ""},
        NameCase{"_x1", NameKind::Variable, false, "_x1", ""},
        NameCase{"", NameKind::Table, true, "", "Ошибка!\r\rНе задано имя массива."},
        NameCase{"   ", NameKind::Procedure, true, "", "Ошибка!\r\rНе задано имя процедуры."},
        NameCase{"Сумма", NameKind::Variable, true, "Сумма",
                 "Ошибка!\r\rСтрока  Сумма  не является\rименем переменной (русская буква С)."},
        NameCase{"xЯ", NameKind::Table, true, "xЯ",
                 "Ошибка!\r\rСтрока  xЯ  не является\rименем массива (русская буква Я)."},
        NameCase{"A B", NameKind::Variable, true, "A B", "Ошибка!\r\rСтрока  A B  не является\rименем переменной."},
        NameCase{"1A", NameKind::Loop, true, "1A", "Ошибка!\r\rСтрока  1A  не является\rименем цикла."},
        NameCase{"Ёж", NameKind::Variable, true, "Ёж", "Ошибка!\r\rСтрока  Ёж  не является\rименем переменной."},
        NameCase{"Summa12345", NameKind::Variable, false, "Summa123",
                 "Слишком длинное имя !\r\rЧисло символов в имени переменной\rне длжно быть больше 8."},
        NameCase{"abcdefgh", NameKind::Variable, false, "abcdefgh", ""}));

// An input list, the value CheckNameList must return, and the list it must leave behind.
struct ListCase {
  const char* list;
  bool error;
  const char* after;
};

class CheckNameListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(CheckNameListTest, RebuildsOrKeepsTheList) {
  const ListCase& c = GetParam();
  Fixture f;
  std::string list = Cp1251(c.list);
  EXPECT_EQ(CheckNameList(f.d, list), c.error);
  EXPECT_EQ(Utf8(list), c.after);
}

// A valid list is rebuilt with ", " between names, each cut to eight characters, and a blank list
// is left as it is. An empty piece, a trailing comma or a Cyrillic name returns true and leaves
// the list unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, CheckNameListTest,
                         ::testing::Values(ListCase{"a1 ,b", false, "a1, b"}, ListCase{"  ", false, "  "},
                                           ListCase{"A,,B", true, "A,,B"}, ListCase{"A,", true, "A,"},
                                           ListCase{"x, Verylongname", false, "x, Verylong"},
                                           ListCase{"x, Сумма", true, "x, Сумма"}));

// An empty piece is reported with the empty-name message for a variable, so pieces are checked as
// variable names.
TEST(CheckNameListTest, AnEmptyPieceGivesTheVariableEmptyNameMessage) {
  Fixture f;
  std::string list = "A,,B";
  EXPECT_TRUE(CheckNameList(f.d, list));
  EXPECT_EQ(f.Messages(), std::vector<std::string>{"Ошибка!\r\rНе задано имя переменной."});
}

// The variables x and A (twice), the vector X and the matrix m.
class FindNameTest : public ::testing::Test {
 protected:
  // After three variables are declared, the fourth slot holds a name past the count, which lookups
  // must not reach.
  FindNameTest() {
    f.Var("x", ElemType::Int);
    f.Var("A", ElemType::Int);
    f.Var("A", ElemType::Int);
    f.d.Vars[3].Name = "hidden";  // beyond the count
    f.Vect("X", ElemType::Int, 1);
    f.Matr("m", ElemType::Int, 1, 1);
  }
  Fixture f;
};

// Lookup is case-sensitive and limited to one table. It returns the 1-based position of the first
// match (A gives 2, not 3) or 0, and reports nothing when the flag is true but no match is found.
TEST_F(FindNameTest, ComparesExactlyAndTakesTheFirstEntry) {
  ExprTables t = SchemeTables(f.d);
  EXPECT_EQ(FindVar(f.d, t.Vars, "x", false), 1);
  EXPECT_EQ(FindVar(f.d, t.Vars, "X", false), 0);
  EXPECT_EQ(FindVar(f.d, t.Vars, "A", false), 2);
  EXPECT_EQ(FindVar(f.d, t.Vars, "hidden", false), 0);
  EXPECT_EQ(FindVect(f.d, t.Vects, "x", true), 0);
  EXPECT_EQ(FindMatr(f.d, t.Matrs, "m", false), 1);
  EXPECT_TRUE(f.Messages().empty());
}

// With the flag set, a found name still returns its position, and each call records one message
// naming the name and the kind it was declared as.
TEST_F(FindNameTest, ReportsANameInUseWhenAsked) {
  ExprTables t = SchemeTables(f.d);
  EXPECT_EQ(FindVar(f.d, t.Vars, "x", true), 1);
  EXPECT_EQ(FindVect(f.d, t.Vects, "X", true), 1);
  EXPECT_EQ(FindMatr(f.d, t.Matrs, "m", true), 1);
  EXPECT_EQ(f.Messages(), (std::vector<std::string>{
                              "Ошибка !\r\rИмя x уже использовано\rдля описания переменной.",
                              "Ошибка !\r\rИмя X уже использовано для\rописания одномерного массива (вектора).",
                              "Ошибка !\r\rИмя m уже использовано для\rописания двумерного массива (матрицы).",
                          }));
}

// Input text and the two parts the split must produce.
struct SplitCase {
  const char* text;
  const char* first;
  const char* second;
};

// Splits the case's text and compares both parts; they start as "junk" to show that both are set.
void ExpectParts(void (*split)(const std::string&, std::string&, std::string&), const SplitCase& c) {
  std::string first = "junk", second = "junk";
  split(Cp1251(c.text), first, second);
  EXPECT_EQ(Utf8(first), c.first);
  EXPECT_EQ(Utf8(second), c.second);
}

class SplitDeclTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitDeclTest, GivesTheIntegerAndRealLists) { ExpectParts(SplitDecl, GetParam()); }

// The integer list goes to first and the real list to second, whichever section comes first. A
// missing section gives an empty part, a section with no names gives an empty list, and the
// closing ";" is optional.
INSTANTIATE_TEST_SUITE_P(Cases, SplitDeclTest,
                         ::testing::Values(SplitCase{"Цел  A, B, C, D;  Вещ  ;", "A, B, C, D", ""},
                                           SplitCase{"Цел  A;  Вещ  B;", "A", "B"}, SplitCase{"Вещ  B;", "", "B"},
                                           SplitCase{"Цел  i, j", "i, j", ""}, SplitCase{"   ", "", ""},
                                           SplitCase{"Вещ  x;  Цел  n;", "n", "x"}));

class SplitInOutTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitInOutTest, GivesTheInputAndOutputParts) { ExpectParts(SplitInOut, GetParam()); }

// Inner spacing is kept: the input part runs from "Вход:" up to "Выход:", spaces included, and the
// output part keeps its leading space but loses the trailing one.
INSTANTIATE_TEST_SUITE_P(Cases, SplitInOutTest,
                         ::testing::Values(SplitCase{"Max  Вход: a, b  Выход: m ", " a, b  ", " m"},
                                           SplitCase{"P Вход:x", "x", ""}, SplitCase{"P Выход: y", "", " y"},
                                           SplitCase{"", "", ""}, SplitCase{"P", "", ""}));

// ReadInt returns 0 and stores the value when it succeeds. Otherwise it returns the 1-based
// position of the first wrong character and records a message naming it; empty text fails at
// position 1, and a leading space and sign are accepted.
TEST(ReadNumberTest, GivesThePositionOfTheFirstWrongCharacter) {
  Fixture f;
  int n = -1;
  EXPECT_EQ(ReadInt(f.d, "12a", n), 3);
  EXPECT_EQ(ReadInt(f.d, "", n), 1);
  EXPECT_EQ(ReadInt(f.d, " -42", n), 0);
  EXPECT_EQ(n, -42);
  EXPECT_EQ(f.Messages(), (std::vector<std::string>{"Ошибка ввода в позиции:  3", "Ошибка ввода в позиции:  1"}));
}

TEST(ReadNumberTest, ReadsRealsWithAPointOnly) {
  Fixture f;
  Real v = 0;
  EXPECT_EQ(ReadReal(f.d, "2.5e1", v), 0);
  EXPECT_EQ(v, 25);
  // A comma is not a decimal separator, so the failure is at position 2.
  EXPECT_EQ(ReadReal(f.d, "2,5", v), 2);
  int n = 0;
  EXPECT_EQ(ReadInt(f.d, "0x10", n), 2);  // no hexadecimal form
  EXPECT_EQ(f.Messages(), (std::vector<std::string>{"Ошибка ввода в позиции:  2", "Ошибка ввода в позиции:  2"}));
}

}  // namespace

/*
 * Tests ParseIOList, which turns a comma-separated list of variables, table elements, whole tables
 * and, where allowed, numbers into the items of IOList. It also covers ParseElemRef,
 * ResolveIndices and ResetScheme. ListItems prints each item as kind:number, with its two index
 * texts in brackets. A refused list leaves one message and keeps the items read before the fault.
 * Parse and the other calls return true on refusal.
 */
#include <gtest/gtest.h>

#include "ExprFixture.h"
#include "core/expr/DataList.h"

namespace {

// Variables a, b, i, k, x; vector v (5); matrix m (3 x 4).
class DataListTest : public ExprFixture, public ::testing::Test {
 protected:
  // Names are numbered within their kind in the order declared: a prints as 1:1, b as 1:2 and x as
  // 1:5, while v and m are each number 1 of their kind. x has no value.
  DataListTest() {
    Var("a", ElemType::Real, 1);
    Var("b", ElemType::Real, 2);
    Var("i", ElemType::Real, 2);
    Var("k", ElemType::Real, 5);
    Var("x", ElemType::Real);
    Vect("v", ElemType::Real, 5);
    Matr("m", ElemType::Real, 3, 4);
  }
  // The items of IOList (see ListItems).
  std::string Items() const { return ListItems(d.IOList, d.IOCount); }
  bool Parse(const std::string& list) { return ParseIOList(d, Cp1251(list), Tables()); }
};

TEST_F(DataListTest, SplitsVariablesElementsAndWholeTables) {
  EXPECT_FALSE(Parse("a, m[i+1, 2], v[k], b"));
  // Index texts are kept as written after the bracket or comma, so m[i+1, 2] keeps " 2" with its
  // blank, and a vector element gets an empty second index.
  EXPECT_EQ(Items(), "1:1 3:1[i+1| 2] 2:1[k|] 1:2");
  EXPECT_FALSE(Parse(" v , m,x "));
  EXPECT_EQ(Items(), "2:1 3:1 1:5");
  EXPECT_FALSE(Parse("v[1],v[2] , v [3]"));
  EXPECT_EQ(Items(), "2:1[1|] 2:1[2|] 2:1[3|]");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DataListTest, AnEmptyListHasNoItems) {
  // The count is set beforehand to show that a blank list empties it rather than keeping the
  // earlier count.
  d.IOCount = 3;
  EXPECT_FALSE(Parse("   "));
  EXPECT_EQ(d.IOCount, 0);
}

TEST_F(DataListTest, AnEmptyIndexIsGivenBackAsZero) {
  EXPECT_FALSE(Parse("v[]"));
  EXPECT_EQ(Items(), "2:1[0|]");
}

struct ListError {
  const char* list;
  const char* message;
  int itemsKept;
};

void PrintTo(const ListError& c, std::ostream* os) { *os << "«" << c.list << "»"; }

class DataListErrorTest : public DataListTest, public ::testing::WithParamInterface<ListError> {};

TEST_P(DataListErrorTest, RefusesWithOneMessageAndKeepsTheItemsBeforeIt) {
  const ListError& c = GetParam();
  // Exactly one message is shown, and IOCount counts only the items before the fault: "a, b, zz,
  // k" keeps 2.
  EXPECT_TRUE(Parse(c.list));
  EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  EXPECT_EQ(d.IOCount, c.itemsKept);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DataListErrorTest,
    ::testing::Values(
        ListError{"a, v[1", "Ошибка в записи элемента массива!\r\rНет закрывающей скобки \"]\".", 1},
        ListError{"m[1]", "Ошибка !\r\rПропущен разделитель индексов в записи\rэлемента матрицы m[1].", 0},
        ListError{"a, b, zz, k", "Ошибка !\r\rНет описания переменной или массива\rс именем zz.", 2},
        ListError{"a, q[1]", "Ошибка !\r\rНет описания массива с именем q.", 1},
        ListError{"a, Сумма", "Ошибка!\r\rСтрока  Сумма  не является\rименем переменной (русская буква С).", 1},
        ListError{"3.5", "Ошибка!\r\rСтрока  3.5  не является\rименем переменной.", 0},
        ListError{"a,,b", "Ошибка!\r\rНе задано имя переменной.", 1},
        ListError{"[1]", "Ошибка!\r\rНе задано имя массива.", 0},
        ListError{"v[1+]", "Ошибка в формуле !\r\rОшибка в записи арафметического выражения.\r1+?", 0},
        ListError{"m[1, Б]", "Ошибка в формуле !\r\rРусская буква.\r ?Б", 0}));

TEST_F(DataListTest, MoreThanTwentyItemsAreRefused) {
  std::string list = "a";
  // n % 5 + 1 cycles through 2, 3, 4, 5, 1, so every index stays within v's length and the list of
  // MaxIOItems items is accepted. One more item, either a variable or a matrix element, is refused
  // with the count kept at MaxIOItems.
  for (int n = 1; n < MaxIOItems; ++n) list += ", v[" + std::to_string(n % 5 + 1) + "]";
  EXPECT_FALSE(Parse(list));
  EXPECT_EQ(d.IOCount, MaxIOItems);
  EXPECT_TRUE(Parse(list + ", b"));
  EXPECT_EQ(d.IOCount, MaxIOItems);
  EXPECT_TRUE(Parse(list + ", m[1,1]"));
  EXPECT_EQ(Messages(),
            (std::vector<std::string>(2, "Ошибка !\r\rСлишком много элементов в списке.\rДопускается не более 20.")));
}

TEST_F(DataListTest, ANumberIsAConstantItemWhereConstantsAreAllowed) {
  d.ConstsAllowed = true;
  // Numbers become constant items numbered in the order met: 3.5, -2 and 1e2 become 0:1, 0:2 and
  // 0:3, with 3.5, -2 and 100 in ConstList.
  EXPECT_FALSE(Parse("3.5, x, -2 , 1e2"));
  EXPECT_EQ(Items(), "0:1 1:5 0:2 0:3");
  EXPECT_EQ(d.ConstCount, 3);
  EXPECT_EQ(d.ConstList[0], 3.5L);
  EXPECT_EQ(d.ConstList[1], -2);
  EXPECT_EQ(d.ConstList[2], 100);
}

TEST_F(DataListTest, MoreThanTwentyConstantsAreRefused) {
  d.ConstsAllowed = true;
  std::string list = "0";
  // The list holds MaxConsts + 1 numbers, so the last one is refused by the constant limit, whose
  // message differs from the item limit's.
  for (int n = 1; n <= MaxConsts; ++n) list += ", " + std::to_string(n);
  EXPECT_TRUE(Parse(list));
  EXPECT_EQ(d.ConstCount, MaxConsts);
  EXPECT_EQ(d.IOCount, MaxIOItems);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Ошибка !\r\rСлишком много констант в списке.\rДопускается не более 20."});
}

TEST_F(DataListTest, AnElementReferenceKeepsItsIndexTexts) {
  ElemRef ref;
  // The name before "[" loses its blank, but the second index keeps its leading one. "v1]" has no
  // "[" and is refused, and in "v]1[2" the name is "v]1", which names no table.
  EXPECT_FALSE(ParseElemRef(d, "m [i, k-1]", Tables(), ref));
  EXPECT_EQ(ref.Kind, ItemKind::Matr);
  EXPECT_EQ(ref.Num, 1);
  EXPECT_EQ(ref.Index1, "i");
  EXPECT_EQ(ref.Index2, " k-1");
  EXPECT_TRUE(ParseElemRef(d, "v1]", Tables(), ref));
  EXPECT_TRUE(ParseElemRef(d, "v]1[2", Tables(), ref));  // the name runs up to the "["
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Ощибка в записи переменной с индексом!",
                                                  "Ошибка!\r\rСтрока  v]1  не является\rименем массива."}));
}

struct IndexCase {
  const char* index1;
  const char* index2;  // "" for a vector element
  int i, j;
  const char* message;
};

void PrintTo(const IndexCase& c, std::ostream* os) { *os << "[" << c.index1 << "|" << c.index2 << "]"; }

class ResolveIndicesTest : public DataListTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(ResolveIndicesTest, ComputesRoundsAndChecksTheRange) {
  const IndexCase& c = GetParam();
  bool matrix = *c.index2 != 0;
  // The item is a matrix element when a second index text is given, otherwise a vector element;
  // either way it is table number 1.
  InOutElem item{matrix ? ItemKind::Matr : ItemKind::Vect, 1, c.index1, c.index2};
  int i = -1, j = -1;
  bool failed = ResolveIndices(d, item, Tables(), i, j);
  EXPECT_EQ(failed, *c.message != 0);
  if (!failed) {
    EXPECT_EQ(i, c.i);
    EXPECT_EQ(j, c.j);
  } else {
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  }
}

// Worked cases: 2.5 rounds to 2 and 3.5 to 4, halves going to the even neighbour, and i+1 with i =
// 2 gives 3. A vector index must lie in 1..5, a matrix row in 1..3 and a column in 1..4, and each
// message names the bound it breaks.
INSTANTIATE_TEST_SUITE_P(
    Table, ResolveIndicesTest,
    ::testing::Values(
        IndexCase{"2.5", "", 2, 0, ""}, IndexCase{"k", "", 5, 0, ""}, IndexCase{"3.5", "", 4, 0, ""},
        IndexCase{"0", "", 0, 0, "Ошибка !\r\rЗначение индекса массива = 0\rвне допустимых пределов [1..5]."},
        IndexCase{"6", "", 0, 0, "Ошибка !\r\rЗначение индекса массива = 6\rвне допустимых пределов [1..5]."},
        IndexCase{"x", "", 0, 0, "Ошибка !\r\rНе определено значение переменной x."}, IndexCase{"i+1", "4", 3, 4, ""},
        IndexCase{"4", "1", 0, 0, "Ошибка !\r\rЗначение 1-го индекса массива = 4\rвне допустимых пределов [1..3,...]."},
        IndexCase{"1", "k", 0, 0, "Ошибка !\r\rЗначение 2-го индекса массива = 5\rвне допустимых пределов [...,1..4]."},
        IndexCase{"1", "1/0", 0, 0, "Ошибка времени исполнения !\r\rДеление на нуль\r."}));

TEST_F(DataListTest, ResolvingAVariableOrAConstantDoesNothing) {
  int i = -1, j = -1;
  // Only table elements have indices: a variable or constant item succeeds and leaves i and j as
  // they were.
  EXPECT_FALSE(ResolveIndices(d, InOutElem{ItemKind::Var, 1, "", ""}, Tables(), i, j));
  EXPECT_FALSE(ResolveIndices(d, InOutElem{ItemKind::Const, 1, "", ""}, Tables(), i, j));
  EXPECT_EQ(i, -1);
  EXPECT_EQ(j, -1);
}

TEST(ResetSchemeTest, EmptiesTheGridAndTheTablesAndTurnsConstantsOff) {
  ExprFixture f;
  f.Var("a", ElemType::Real, 1);
  // A block in the far corner, row 50 and column 10, shows that the whole grid is emptied.
  // LastBlCol goes back to 1, not 0.
  f.d.Blocks.Cell(50, 10) = BlockElem{BlockKind::Assign, "a := 1", ArrowKind::Join, 2};
  f.d.LastBlRow = 50;
  f.d.IOCount = 3;
  f.d.ConstsAllowed = true;
  ResetScheme(f.d);
  EXPECT_EQ(f.d.Blocks, BlockGrid{});
  EXPECT_EQ(f.d.LastBlRow, 0);
  EXPECT_EQ(f.d.LastBlCol, 1);
  EXPECT_EQ(f.d.VarCount, 0);
  EXPECT_EQ(f.d.IOCount, 0);
  EXPECT_FALSE(f.d.ConstsAllowed);
}

}  // namespace

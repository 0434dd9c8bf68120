/*
 * Checks the entry of one value from an input list item. PrepareEntry builds the prompt for a
 * 1-based item: caption, label, name, and a field text made from d.EntryValue. StoreEntry reads a
 * field text back into d.EntryValue and into the variable or table element. StoreEntry returns
 * false when it stored and true when it stored nothing; index and conversion errors each add one
 * message to Messages. The fixture declares integers A–D, a real X, an integer vector V[1..5] and
 * a real matrix M[1..2,1..3].
 */
#include <gtest/gtest.h>

#include "core/expr/ExprFixture.h"
#include "core/texts/ValueEntryTexts.h"

namespace {

// Example 6: A, B, C, D integer, the input list "A, B, C"; plus a real X, a vector V[1..5]
// and a matrix M[1..2,1..3] for table elements.
class EntryTest : public ::testing::Test, public ExprFixture {
 protected:
  // Declaration order fixes the numbers used by list items: X is variable 5, V is vector 1 and M
  // is matrix 1.
  EntryTest() {
    for (const char* n : {"A", "B", "C", "D"}) Var(n, ElemType::Int);
    Var("X", ElemType::Real);
    Vect("V", ElemType::Int, 5);
    Matr("M", ElemType::Real, 2, 3);
  }
  // The list of one item.
  void Item(ItemKind kind, int num, const std::string& index1 = "", const std::string& index2 = "") {
    // Replaces the list with this one item. The number is narrowed to uint8_t as InOutElem holds
    // it.
    d.IOList[0] = InOutElem{kind, static_cast<uint8_t>(num), index1, index2};
    d.IOCount = 1;
  }
};

// The list is A, B, C as variables 1..3, so item 1 is A. The record holds an "input" tag, the
// label and the field text.
TEST_F(EntryTest, ExampleSixFirstItem) {
  for (int k = 0; k < 3; ++k)
    d.IOList[static_cast<size_t>(k)] = InOutElem{ItemKind::Var, static_cast<uint8_t>(k + 1), "", ""};
  d.IOCount = 3;
  d.EntryValue = 5;
  EntryContent e = PrepareEntry(d, 1);
  EXPECT_EQ(Utf8(RecordEntry(e)), "input\tВведите значение переменной A:\t5");
  EXPECT_EQ(Utf8(e.Caption), "   Ввод данных");
  EXPECT_EQ(e.Name, "A");
  EXPECT_FALSE(StoreEntry(d, e, e.Field));
  EXPECT_EQ(d.Vars[0].Value, 5);
  EXPECT_TRUE(Messages().empty());
}

// Index texts are evaluated with current values. With A=2, "A+1" gives 3 and the name V[3], and
// "A*1.5" gives exactly 3, which is accepted as column 3.
TEST_F(EntryTest, TableElementsNameTheirEvaluatedIndices) {
  d.Vars[0].Value = 2;
  d.EntryValue = 7;
  Item(ItemKind::Vect, 1, "A+1");
  EntryContent e = PrepareEntry(d, 1);
  EXPECT_EQ(Utf8(e.Label), "Введите значение элемента таблицы V[3]:");
  EXPECT_EQ(Utf8(e.Name), "V[3]");
  EXPECT_FALSE(StoreEntry(d, e, e.Field));
  EXPECT_EQ(d.Vects[0].At(3), 7);

  d.EntryValue = 0.25L;
  Item(ItemKind::Matr, 1, "2", "A*1.5");  // 3 exactly
  e = PrepareEntry(d, 1);
  EXPECT_EQ(Utf8(e.Label), "Введите значение элемента таблицы M[2,3]:");
  EXPECT_FALSE(StoreEntry(d, e, e.Field));
  EXPECT_EQ(d.Matrs[0].At(2, 3), 0.25L);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(EntryTest, CaptionInAProcedure) {
  d.InProcedure = true;
  Item(ItemKind::Var, 1);
  EXPECT_EQ(Utf8(PrepareEntry(d, 1).Caption), "Ввод значений входных параметров процедуры");
}

struct FieldCase {
  const char* name;
  long double value;
  char separator;
  const char* field;
};

class EntryFieldTest : public EntryTest, public ::testing::WithParamInterface<FieldCase> {};

// The field is prepared inside the separator scope and stored outside it. It must carry 15 digits
// with a point even under a regional comma. The round trip is compared at 15 digits through
// GenText, and an undefined value gives an empty field, where the check stops.
TEST_P(EntryFieldTest, ShowsFifteenDigitsThatReadRealAccepts) {
  const FieldCase& c = GetParam();
  Item(ItemKind::Var, 5);
  d.EntryValue = c.value;
  EntryContent e;
  {
    DecimalSeparatorScope regional(c.separator);
    e = PrepareEntry(d, 1);
  }
  EXPECT_EQ(e.Field, c.field);
  if (e.Field.empty()) return;
  EXPECT_FALSE(StoreEntry(d, e, e.Field));
  EXPECT_EQ(GenText(d.Vars[4].Value, 15), GenText(c.value, 15));
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryFieldTest,
                         ::testing::Values(FieldCase{"Integer", 13, '.', "13"}, FieldCase{"Fraction", 2.5L, '.', "2.5"},
                                           FieldCase{"RegionalCommaStillGivesPoint", 2.5L, ',', "2.5"},
                                           FieldCase{"FifteenDigits", 1.0L / 3, ',', "0.333333333333333"},
                                           FieldCase{"Exponent", -1.5E30L, ',', "-1.5E30"},
                                           FieldCase{"UndefinedIsEmpty", UndefValue, '.', ""}),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

struct StoreCase {
  const char* name;
  ItemKind kind;
  int num;
  const char* index;
  long double offered;
  long double stored;
};

class EntryStoreTest : public EntryTest, public ::testing::WithParamInterface<StoreCase> {};

// A vector uses index "2" and a matrix uses row "2", column "1", so the element read back is V[2]
// or M[2,1]. d.EntryValue must hold the same rounded value as the item.
TEST_P(EntryStoreTest, RoundsForIntegerItemsOnly) {
  const StoreCase& c = GetParam();
  Item(c.kind, c.num, c.index, c.kind == ItemKind::Matr ? "1" : "");
  d.EntryValue = c.offered;
  EntryContent e = PrepareEntry(d, 1);
  EXPECT_FALSE(StoreEntry(d, e, e.Field));
  EXPECT_EQ(d.EntryValue, c.stored);
  Real held = c.kind == ItemKind::Var    ? d.Vars[static_cast<size_t>(c.num - 1)].Value
              : c.kind == ItemKind::Vect ? d.Vects[0].At(2)
                                         : d.Matrs[0].At(2, 1);
  EXPECT_EQ(held, c.stored);
}

// Integer items round half to even (2.5→2, 3.5→4) and -2.6 goes to -3. The real X (variable 5) and
// the real matrix keep 2.5, while the integer vector V rounds to 2.
INSTANTIATE_TEST_SUITE_P(Cases, EntryStoreTest,
                         ::testing::Values(StoreCase{"IntegerHalfToEvenDown", ItemKind::Var, 1, "", 2.5L, 2},
                                           StoreCase{"IntegerHalfToEvenUp", ItemKind::Var, 1, "", 3.5L, 4},
                                           StoreCase{"IntegerNegative", ItemKind::Var, 2, "", -2.6L, -3},
                                           StoreCase{"RealKeepsFraction", ItemKind::Var, 5, "", 2.5L, 2.5L},
                                           StoreCase{"IntegerVectorElement", ItemKind::Vect, 1, "2", 2.5L, 2},
                                           StoreCase{"RealMatrixElement", ItemKind::Matr, 1, "2", 2.5L, 2.5L}),
                         [](const ::testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

// Index 6 is outside [1..5], so PrepareEntry reports once and sets IndexError, and the record's
// label and field and the name are empty. Both later stores refuse without further messages, leave
// V undefined and keep EntryValue at 9.
TEST_F(EntryTest, AfterAnIndexErrorNothingIsStored) {
  d.EntryValue = 9;
  Item(ItemKind::Vect, 1, "6");
  EntryContent e = PrepareEntry(d, 1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Ошибка !\r\rЗначение индекса массива = 6\rвне допустимых пределов [1..5].");
  EXPECT_TRUE(e.IndexError);
  EXPECT_EQ(RecordEntry(e), "input\t\t");
  EXPECT_EQ(e.Name, "");
  EXPECT_TRUE(StoreEntry(d, e, e.Field));
  EXPECT_TRUE(StoreEntry(d, e, "9"));
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(d.Vects[0].At(i), UndefValue);
  EXPECT_EQ(d.EntryValue, 9);
  EXPECT_EQ(Messages().size(), 1u);
}

// Column 4 is past the 3 columns of M. After the refused store the slot At(1, 4) is still
// undefined.
TEST_F(EntryTest, MatrixColumnOutOfRangeIsAnIndexError) {
  Item(ItemKind::Matr, 1, "1", "4");
  EntryContent e = PrepareEntry(d, 1);
  EXPECT_TRUE(e.IndexError);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_TRUE(StoreEntry(d, e, "1"));
  EXPECT_EQ(d.Matrs[0].At(1, 4), UndefValue) << "the slot past the last column stays untouched";
}

// The cases are item 2 of a one-item list, variable 9 which is not declared, a vector without an
// index, matrix 3 which is not declared, and a Const item. Each sets IndexError and leaves an
// empty Label. Storing is refused and A stays undefined.
TEST_F(EntryTest, ItemsThatAreNoSingleValueTakeNothing) {
  struct Bad {
    InOutElem item;
    int ioItem;
  };
  for (const Bad& b : {Bad{InOutElem{ItemKind::Var, 1, "", ""}, 2}, Bad{InOutElem{ItemKind::Var, 9, "", ""}, 1},
                       Bad{InOutElem{ItemKind::Vect, 1, "", ""}, 1}, Bad{InOutElem{ItemKind::Matr, 3, "1", "1"}, 1},
                       Bad{InOutElem{ItemKind::Const, 1, "", ""}, 1}}) {
    d.IOList[0] = b.item;
    d.IOCount = 1;
    EntryContent e = PrepareEntry(d, b.ioItem);
    EXPECT_TRUE(e.IndexError) << int(b.item.Kind) << " " << int(b.item.Num);
    EXPECT_TRUE(e.Label.empty());
    EXPECT_TRUE(StoreEntry(d, e, "1"));
  }
  EXPECT_EQ(d.Vars[0].Value, UndefValue);
}

// An undefined entry value gives an empty field. Storing "" fails at position 1 and "2,5" fails at
// position 2, since the comma is not accepted; each failure adds one message and nothing changes.
TEST_F(EntryTest, ARefusedConversionStoresNothing) {
  Item(ItemKind::Var, 1);
  d.EntryValue = UndefValue;
  EntryContent e = PrepareEntry(d, 1);
  EXPECT_EQ(e.Field, "");
  EXPECT_TRUE(StoreEntry(d, e, e.Field));
  EXPECT_TRUE(StoreEntry(d, e, "2,5"));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Ошибка ввода в позиции:  1", "Ошибка ввода в позиции:  2"}));
  EXPECT_EQ(d.Vars[0].Value, UndefValue);
  EXPECT_EQ(d.EntryValue, UndefValue);
}

// The vector is shortened to 4 after the prompt for index 5 was prepared. StoreEntry checks the
// bound again at store time and refuses.
TEST_F(EntryTest, AStaleItemCannotWritePastATable) {
  Item(ItemKind::Vect, 1, "5");
  EntryContent e = PrepareEntry(d, 1);
  d.Vects[0].Len = 4;
  EXPECT_TRUE(StoreEntry(d, e, "1"));
  EXPECT_EQ(d.Vects[0].At(5), UndefValue);
}

}  // namespace

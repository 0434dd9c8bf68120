/*
 * Prepares and stores one value the user enters for an input item. PrepareEntry resolves an IOList
 * item into a variable or element with its indices, and fills in its name, label and the current
 * EntryValue. StoreEntry takes the same EntryContent with the field's text, checks that the target
 * still fits the stores, converts the text and writes the value both to EntryValue and to the
 * target.
 */
#include "core/texts/ValueEntryTexts.h"

#include <algorithm>

#include "core/expr/DataList.h"
#include "core/expr/Names.h"
#include "core/model/Text1251.h"

namespace {

// True for a 1-based num within both the used count and the store's capacity.
bool InStore(int num, int count, int capacity) { return num >= 1 && num <= std::min(count, capacity); }

// Fills kind, position and type of a single-value item; false for a constant, a whole table
// or a position outside the stores.
bool TakeItem(const SchemeData& d, int itemNo, EntryContent& e) {
  if (!InStore(itemNo, d.IOCount, MaxIOItems)) return false;
  const InOutElem& item = d.IOList[static_cast<size_t>(itemNo - 1)];
  e.Kind = item.Kind;
  e.Num = item.Num;
  switch (item.Kind) {
    case ItemKind::Var:
      if (!InStore(e.Num, d.VarCount, MaxVars)) return false;
      e.Typ = d.Vars[static_cast<size_t>(e.Num - 1)].Typ;
      return true;
    case ItemKind::Vect:
      // An item without Index1 is a whole table, which takes no single value.
      if (!InStore(e.Num, d.VectCount, MaxTables) || item.Index1.empty()) return false;
      e.Typ = d.Vects[static_cast<size_t>(e.Num - 1)].Typ;
      return true;
    case ItemKind::Matr:
      if (!InStore(e.Num, d.MatrCount, MaxTables) || item.Index1.empty()) return false;
      e.Typ = d.Matrs[static_cast<size_t>(e.Num - 1)].Typ;
      return true;
    default:
      return false;
  }
}

// Whether the item's variable or element exists, so that storing cannot write past a table.
bool Fits(const SchemeData& d, const EntryContent& e) {
  // The table read below happens only after the InStore check on Num passes, because && evaluates
  // left to right, so n is in range there.
  size_t n = static_cast<size_t>(e.Num - 1);
  switch (e.Kind) {
    case ItemKind::Var:
      return InStore(e.Num, d.VarCount, MaxVars);
    case ItemKind::Vect:
      return InStore(e.Num, d.VectCount, MaxTables) && InStore(e.I, d.Vects[n].Len, MaxVectLen);
    case ItemKind::Matr:
      return InStore(e.Num, d.MatrCount, MaxTables) && InStore(e.I, d.Matrs[n].Rows, MaxMatrDim) &&
             InStore(e.J, d.Matrs[n].Cols, MaxMatrDim);
    default:
      return false;
  }
}

// Called only after TakeItem has succeeded, so Kind is one of the three item kinds and the default
// case is a matrix.
std::string ItemName(const SchemeData& d, const EntryContent& e) {
  size_t n = static_cast<size_t>(e.Num - 1);
  switch (e.Kind) {
    case ItemKind::Var:
      return d.Vars[n].Name;
    case ItemKind::Vect:
      return d.Vects[n].Name + "[" + std::to_string(e.I) + "]";
    default:
      return d.Matrs[n].Name + "[" + std::to_string(e.I) + "," + std::to_string(e.J) + "]";
  }
}

// The field's text must convert back with ReadReal, so its decimal separator is always ".".
std::string FieldText(Real v) {
  if (IsUndef(v)) return "";
  std::string s = GenText(v, 15);
  // For example, "3,5" under a comma separator becomes "3.5".
  std::replace(s.begin(), s.end(), DecimalSeparator(), '.');
  return s;
}

}  // namespace

EntryContent PrepareEntry(SchemeData& d, int item) {
  EntryContent e;
  e.Caption = Cp1251(d.InProcedure ? "Ввод значений входных параметров процедуры" : "   Ввод данных");
  // ResolveIndices runs only when TakeItem succeeds, so IOList[item - 1] is in range; a true
  // result from it marks an index error. On error the entry keeps only its caption.
  if (!TakeItem(d, item, e) || ResolveIndices(d, d.IOList[static_cast<size_t>(item - 1)], SchemeTables(d), e.I, e.J)) {
    e.IndexError = true;
    return e;
  }
  e.Name = ItemName(d, e);
  e.Label = Cp1251(e.Kind == ItemKind::Var ? "Введите значение переменной " : "Введите значение элемента таблицы ") +
            e.Name + ":";
  // The field starts with the last stored value, or is empty when that value is undefined.
  e.Field = FieldText(d.EntryValue);
  return e;
}

bool StoreEntry(SchemeData& d, const EntryContent& e, const std::string& fieldText) {
  // Returns true on any failure and leaves the data unchanged; Fits checks the resolved indices
  // against the tables as they are at storing time.
  if (e.IndexError || !Fits(d, e)) return true;
  Real value = 0;
  // Text that ReadReal rejects stores nothing, not even EntryValue.
  if (ReadReal(d, fieldText, value)) return true;
  // Integer targets are rounded by RoundHalfEven; EntryValue keeps the stored value, which the
  // next PrepareEntry shows in its field.
  d.EntryValue = e.Typ == ElemType::Int ? RoundHalfEven(value) : value;
  size_t n = static_cast<size_t>(e.Num - 1);
  switch (e.Kind) {
    case ItemKind::Var:
      d.Vars[n].Value = d.EntryValue;
      break;
    case ItemKind::Vect:
      d.Vects[n].At(e.I) = d.EntryValue;
      break;
    default:
      d.Matrs[n].At(e.I, e.J) = d.EntryValue;
      break;
  }
  return false;
}

std::string RecordEntry(const EntryContent& e) { return "input\t" + e.Label + "\t" + e.Field; }

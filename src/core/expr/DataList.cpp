/*
 * Turns the text of a data list into items of d.IOList, resolves the table elements written in it,
 * and later computes their indices at run time. ParseIOList scans the list from left to right.
 * Commas before the first '[' split simple items, which SimpleItem sorts into constants,
 * variables, vectors and matrices, and each bracketed element goes through ParseElemRef. At that
 * stage its index texts are only syntax-checked. ResolveIndices later evaluates the stored index
 * texts with CalcFormula and checks them against the table bounds. Every function here returns
 * true after an error it has already shown.
 */
#include "core/expr/DataList.h"

#include <cmath>

#include "core/expr/ExprEval.h"
#include "core/expr/ExprMessages.h"
#include "core/expr/ExprParser.h"
#include "core/expr/Names.h"
#include "core/model/Text1251.h"

namespace {

// Parses one index text; the text becomes the one the parse gives back ("0" for an empty one).
bool CheckIndex(SchemeData& d, std::string& index, const ExprTables& tables) {
  // Only the syntax check needs the tree, so it is freed at once. ParseFormula takes `index` by
  // reference, so the stored index text is whatever the parse leaves there.
  ExprTree tree;
  bool failed = !ParseFormula(d, index, tables, tree).empty();
  FreeTree(tree);
  return failed;
}

// Appends an item to IOList, refusing a list longer than IOList holds.
bool AppendItem(SchemeData& d, ItemKind kind, int num, const std::string& index1 = {}, const std::string& index2 = {}) {
  // The count is checked before the write, so IOCount never exceeds MaxIOItems and IOList is never
  // written past its end.
  if (d.IOCount >= MaxIOItems) {
    d.ShowError(ExprMessages::TooManyItems(MaxIOItems));
    return true;
  }
  d.IOList[static_cast<size_t>(d.IOCount++)] = InOutElem{kind, static_cast<uint8_t>(num), index1, index2};
  return false;
}

// A simple item: a number constant where constants are allowed, else a variable or a whole table.
bool SimpleItem(SchemeData& d, std::string item, const ExprTables& tables) {
  Real value = 0;
  // A result of 0 from TextToReal means the whole trimmed text read as a number; any other result
  // sends the text on as a name.
  if (d.ConstsAllowed && TextToReal(Trim(item), value) == 0) {
    if (d.ConstCount >= MaxConsts) {
      d.ShowError(ExprMessages::TooManyConsts(MaxConsts));
      return true;
    }
    // The item number is the constant's 1-based place in ConstList, for example 1 for the first
    // constant. The item is appended before the value is stored, so a full IOList leaves
    // ConstCount unchanged.
    if (AppendItem(d, ItemKind::Const, d.ConstCount + 1)) return true;
    d.ConstList[static_cast<size_t>(d.ConstCount++)] = value;
    return false;
  }
  if (CheckName(d, item, NameKind::Variable)) return true;
  // Variables are searched first, then vectors, then matrices, so the first kind that holds the
  // name wins.
  if (int num = FindVar(d, tables.Vars, item, false)) return AppendItem(d, ItemKind::Var, num);
  if (int num = FindVect(d, tables.Vects, item, false)) return AppendItem(d, ItemKind::Vect, num);
  if (int num = FindMatr(d, tables.Matrs, item, false)) return AppendItem(d, ItemKind::Matr, num);
  d.ShowError(ExprMessages::NoSuchItem(item));
  return true;
}

// The position up to which commas separate simple items: the first "[", or the last character.
size_t SimpleItemsEnd(const std::string& rest) {
  // Only commas before the first '[' split simple items. In "b,m[1,2]" the comma at 1 lies before
  // the '[' at 3 and splits, while the comma inside the brackets does not. Without a '[', a comma
  // in the last position is left in the final item.
  size_t bracket = rest.find('[');
  return bracket != std::string::npos ? bracket : rest.size() - 1;
}

// Checks that `value`, rounded, lies in 1..bound; `message` composes the refusal.
bool IndexInRange(SchemeData& d, Real value, int bound, std::string (*message)(Real, int), int& index) {
  // The value is rounded half to even before the check, so 2.5 gives 2 and 0.4 gives 0, which is
  // refused. The negated test also refuses NaN.
  Real n = RoundHalfEven(value);
  if (!(n >= 1 && n <= bound)) {
    d.ShowError(message(n, bound));
    return false;
  }
  index = static_cast<int>(n);
  return true;
}

}  // namespace

bool ParseElemRef(SchemeData& d, const std::string& text, const ExprTables& tables, ElemRef& ref) {
  // The first '[' and the first ']' are used. When ']' comes before '[', the index text is empty.
  size_t open = text.find('['), close = text.find(']');
  if (open == std::string::npos || close == std::string::npos) {
    d.ShowError(ExprMessages::BadElemRef());
    return true;
  }
  std::string name = text.substr(0, open);
  if (CheckName(d, name, NameKind::Table)) return true;
  int vect = FindVect(d, tables.Vects, name, false);
  // A vector of that name is preferred; matrices are searched only when no vector has it.
  int matr = vect ? 0 : FindMatr(d, tables.Matrs, name, false);
  if (!vect && !matr) {
    d.ShowError(ExprMessages::NoSuchTable(name));
    return true;
  }
  std::string inside = close > open ? text.substr(open + 1, close - open - 1) : std::string();
  if (vect) {
    ref = ElemRef{ItemKind::Vect, vect, inside, {}};
  } else {
    // Only the first comma splits, so the column text is everything after it.
    size_t comma = inside.find(',');
    if (comma == std::string::npos) {
      d.ShowError(ExprMessages::NoIndexSeparator(text));
      return true;
    }
    ref = ElemRef{ItemKind::Matr, matr, inside.substr(0, comma), inside.substr(comma + 1)};
  }
  if (CheckIndex(d, ref.Index1, tables)) return true;
  // A vector has no second index, so only a matrix gets its column text checked.
  return ref.Kind == ItemKind::Matr && CheckIndex(d, ref.Index2, tables);
}

bool ParseIOList(SchemeData& d, const std::string& list, const ExprTables& tables) {
  // Both counts restart at zero, so each call describes only this list.
  d.IOCount = 0;
  d.ConstCount = 0;
  std::string rest = Trim(list);
  while (!rest.empty()) {
    for (size_t comma = rest.find(','); comma != std::string::npos && comma < SimpleItemsEnd(rest);
         comma = rest.find(',')) {
      if (SimpleItem(d, rest.substr(0, comma), tables)) return true;
      rest.erase(0, comma + 1);
    }
    size_t open = rest.find('[');
    // No element is left, so the rest is the last simple item.
    if (open == std::string::npos) return SimpleItem(d, rest, tables);
    size_t close = rest.find(']');
    if (close == std::string::npos) {
      d.ShowError(ExprMessages::NoClosingBracket());
      return true;
    }
    ElemRef ref;
    if (ParseElemRef(d, rest.substr(0, close + 1), tables, ref)) return true;
    if (AppendItem(d, ref.Kind, ref.Num, ref.Index1, ref.Index2)) return true;
    // The comma after an element is dropped here. Otherwise the inner loop would find it at
    // position 0 and take the empty text before it as an item.
    rest = Trim(rest.substr(close + 1));
    if (!rest.empty() && rest[0] == ',') rest.erase(0, 1);
  }
  return false;
}

bool ResolveIndices(SchemeData& d, const InOutElem& item, const ExprTables& tables, int& i, int& j) {
  PreparedExpr index1, index2;
  return ResolveIndices(d, item, tables, index1, index2, i, j);
}

bool ResolveIndices(SchemeData& d, const InOutElem& item, const ExprTables& tables, PreparedExpr& index1,
                    PreparedExpr& index2, int& i, int& j) {
  // A Num outside the tables is treated like a constant or variable item: nothing is computed,
  // false is returned, and i and j stay as they were.
  bool isVect = item.Kind == ItemKind::Vect && item.Num >= 1 && item.Num <= tables.Vects.size();
  bool isMatr = item.Kind == ItemKind::Matr && item.Num >= 1 && item.Num <= tables.Matrs.size();
  if (!isVect && !isMatr) return false;
  Real value = 0;
  // The index text is evaluated through CalcFormula, so a tree kept in `index1` is reused on later
  // calls.
  if (CalcFormula(d, item.Index1, tables, index1, value)) return true;
  if (isVect) {
    const VectElem& vect = tables.Vects[item.Num - 1];
    j = 0;
    // The bound is the declared length capped at MaxVectLen. IndexInRange returns true on success,
    // so the result is negated to keep the error-flag convention.
    return !IndexInRange(d, value, std::min(vect.Len, MaxVectLen), ExprMessages::ItemIndexRange, i);
  }
  const MatrElem& matr = tables.Matrs[item.Num - 1];
  // The row is checked before the column text is evaluated, so a bad row index stops the item
  // without touching the column.
  if (!IndexInRange(d, value, std::min<int>(matr.Rows, MaxMatrDim), ExprMessages::ItemRowRange, i)) return true;
  if (CalcFormula(d, item.Index2, tables, index2, value)) return true;
  return !IndexInRange(d, value, std::min<int>(matr.Cols, MaxMatrDim), ExprMessages::ItemColRange, j);
}

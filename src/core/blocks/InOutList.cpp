/*
 * Parses input and output lists over the scheme's tables into IOList, and formats one output item.
 * PreparedList lets later runs of the same block copy the first result back instead of parsing
 * again. SingleValue reads a variable directly, or evaluates a table element's indices first.
 */
#include "core/blocks/InOutList.h"

#include <algorithm>

#include "core/blocks/BlockMessages.h"
#include "core/expr/DataList.h"
#include "core/expr/ExprTables.h"

namespace {

struct ItemValue {
  std::string Name;
  ElemType Typ = ElemType::Int;
  Real Value = UndefValue;
};

// The name, type and value of a single-value item; true after an index error.
bool SingleValue(SchemeData& d, const InOutElem& item, ItemValue& out) {
  if (item.Kind == ItemKind::Var) {
    // Num is a 1-based position in the list its Kind names.
    const VarElem& v = d.Vars[item.Num - 1u];
    out = {v.Name, v.Typ, v.Value};
    return false;
  }
  int i = 0, j = 0;
  if (ResolveIndices(d, item, SchemeTables(d), i, j)) return true;
  // Example: a matrix item M whose indices evaluate to 2 and 1 is named M[2,1].
  const std::string at = "[" + std::to_string(i);
  if (item.Kind == ItemKind::Vect) {
    const VectElem& v = d.Vects[item.Num - 1u];
    out = {v.Name + at + "]", v.Typ, v.At(i)};
  } else {
    const MatrElem& m = d.Matrs[item.Num - 1u];
    out = {m.Name + at + "," + std::to_string(j) + "]", m.Typ, m.At(i, j)};
  }
  return false;
}

}  // namespace

bool AnalInOutList(SchemeData& d, const std::string& text) {
  d.ConstsAllowed = false;
  return ParseIOList(d, text, SchemeTables(d));
}

bool AnalInOutList(SchemeData& d, const std::string& text, PreparedList& kept) {
  // Read is set only after a parse without error, so a list that failed is parsed again on the
  // next call.
  if (!kept.Read) {
    if (AnalInOutList(d, text)) return true;
    kept.Read = true;
    kept.Items.assign(d.IOList.begin(), d.IOList.begin() + d.IOCount);
    return false;
  }
  d.ConstsAllowed = false;
  d.ConstCount = 0;
  d.IOCount = static_cast<int>(kept.Items.size());
  // The kept items came from IOList's own prefix, so copying them back fits within its size.
  std::copy(kept.Items.begin(), kept.Items.end(), d.IOList.begin());
  return false;
}

bool FormatOutItem(SchemeData& d, int n, std::string& text) {
  // n is 1-based; a constant item is not formatted.
  if (n < 1 || n > d.IOCount || d.IOList[n - 1u].Kind == ItemKind::Const) return true;  // not an output item
  ItemValue item;
  if (SingleValue(d, d.IOList[n - 1u], item)) return false;  // the index error is shown
  const bool undefined = IsUndef(item.Value);
  std::string value;
  if (undefined)
    d.ShowError(BlockMessages::UndefOutValue(item.Name));
  else
    value = item.Typ == ElemType::Int ? IntText(item.Value) : GenText(item.Value, 8, 3);
  text = item.Name + " = " + value;
  return undefined;
}

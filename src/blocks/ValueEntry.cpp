#include "blocks/ValueEntry.h"

#include "expr/DataList.h"
#include "expr/ExprTables.h"
#include "expr/Names.h"
#include "model/Text1251.h"

ValueEntry OpenValueEntry(DataBlSch& d) {
  ValueEntry e;
  e.Caption = Cp1251(d.InProcedure ? "Ввод значений входных параметров процедуры" : "   Ввод данных");
  // IOItem is 1-based and must lie in 1..IOCount and not exceed MaxIOItems; otherwise the form
  // carries only an index error.
  if (d.IOItem < 1 || d.IOItem > d.IOCount || d.IOItem > MaxIOItems) {
    e.IndexError = true;
    return e;
  }
  const InOutElem& item = d.IOList[static_cast<size_t>(d.IOItem - 1)];
  e.Kind = item.Kind;
  e.Num = item.Num;
  if (ResolveIndices(d, item, SchemeTables(d), e.I, e.J)) {
    e.IndexError = true;
    return e;
  }
  std::string word;
  // Num is also 1-based and is checked against the count of its own table; a kind matching no
  // table, or a Num out of range, is an index error.
  if (item.Kind == ikVar && item.Num >= 1 && item.Num <= d.VarCount) {
    const VarElem& v = d.Vars[static_cast<size_t>(item.Num - 1)];
    d.TargetText = v.Name;
    e.Typ = v.Typ;
    word = Cp1251("переменной ");
  } else if (item.Kind == ikVect && item.Num >= 1 && item.Num <= d.VectCount) {
    const VectElem& v = d.Vects[static_cast<size_t>(item.Num - 1)];
    d.TargetText = v.Name + "[" + std::to_string(e.I) + "]";
    e.Typ = v.Typ;
    word = Cp1251("элемента таблицы ");
  } else if (item.Kind == ikMatr && item.Num >= 1 && item.Num <= d.MatrCount) {
    const MatrElem& m = d.Matrs[static_cast<size_t>(item.Num - 1)];
    d.TargetText = m.Name + "[" + std::to_string(e.I) + "," + std::to_string(e.J) + "]";
    e.Typ = m.Typ;
    word = Cp1251("элемента таблицы ");
  } else {
    e.IndexError = true;
    return e;
  }
  e.Label = Cp1251("Введите значение ") + word + d.TargetText + ":";
  // An undefined EntryValue leaves the field blank instead of showing a number.
  e.Field = IsUndef(d.EntryValue) ? std::string() : GenText(d.EntryValue, 15, 0, '.');
  return e;
}

bool ConfirmValueEntry(DataBlSch& d, const ValueEntry& e, const std::string& fieldText) {
  if (e.IndexError) return false;
  Real value = 0;
  // A nonzero ReadReal result means the text was refused; nothing is stored and EntryValue keeps
  // its old value.
  if (ReadReal(d, fieldText, value) != 0) return false;
  // Only integer items are rounded, through RoundHalfEven; real items keep the typed value.
  d.EntryValue = e.Typ == TypInt ? RoundHalfEven(value) : value;
  switch (e.Kind) {
    case ikVar: d.Vars[static_cast<size_t>(e.Num - 1)].Value = d.EntryValue; break;
    case ikVect: d.Vects[static_cast<size_t>(e.Num - 1)].At(e.I) = d.EntryValue; break;
    case ikMatr: d.Matrs[static_cast<size_t>(e.Num - 1)].At(e.I, e.J) = d.EntryValue; break;
    default: return false;
  }
  return true;
}

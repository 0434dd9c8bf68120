// The value-entry step for one single-value item of an input list (a variable or a table
// element): what the form shows for an item of IOList and storing the confirmed value.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/SchemeData.h"

struct EntryContent {
  std::string Caption;
  std::string Name;         // the item's name as the trace shows it (A, V[3], M[2,1]); empty after an index error
  std::string Label;        // «Введите значение переменной A:»; empty after an index error
  std::string Field;        // EntryValue, up to 15 significant digits with "."; empty when undefined
  bool IndexError = false;  // the item cannot take a value: nothing is stored for it
  // The item in hand: its kind, the position of its variable or table, the evaluated indices
  // (0 where there is none) and its type.
  ItemKind Kind = ItemKind::Var;
  int Num = 0;
  int I = 0;
  int J = 0;
  ElemType Typ = ElemType::Int;
};

// Resolves the indices of the item IOList[item] (1-based; their messages shown) and composes
// the item's name, the caption, label and field from EntryValue. An index error, or an item
// that is not a single value, leaves name, label and field empty with IndexError set.
EntryContent PrepareEntry(SchemeData& d, int item);

// Converts the field's text with ReadReal into EntryValue, rounds it for an integer item and
// stores it into the variable or element. Returns true (nothing stored, EntryValue unchanged)
// after an index error or a refused conversion, whose message ReadReal shows.
bool StoreEntry(SchemeData& d, const EntryContent& e, const std::string& fieldText);

// The line a recording view prints: input<TAB>label<TAB>field
std::string RecordEntry(const EntryContent& e);

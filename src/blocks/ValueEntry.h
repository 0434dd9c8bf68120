// The value-entry form without its window: what it shows for the item IOList[IOItem] with the
// offered EntryValue, and what its OK stores. The window and the recording view both use it.
#pragma once

#include <string>

#include "model/DataBlSch.h"

struct ValueEntry {
  std::string Caption;
  std::string Label;
  std::string Field;        // EntryValue with up to 15 significant digits, "." as separator
  bool IndexError = false;  // the item's indices are out of range: nothing can be stored
  int Kind = ikVar;         // the item: variable, vector element or matrix element
  int Num = 0;
  int I = 0, J = 0;         // the evaluated indices of an element
  uint8_t Typ = TypReal;
};

// Prepares the form for IOList[IOItem]: evaluates the item's indices (reporting a range error),
// sets TargetText to the item as the trace shows it, and composes caption, label and field.
ValueEntry OpenValueEntry(DataBlSch& d);

// OK: converts the field's text into EntryValue (rounded for an integer item) and stores it in
// the item. Returns false when nothing was stored (an index error or a refused number).
bool ConfirmValueEntry(DataBlSch& d, const ValueEntry& entry, const std::string& fieldText);

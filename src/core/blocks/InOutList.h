// The item lists of input and output blocks, and the line an output block writes for one of
// its single-value items.
#pragma once

#include <string>
#include <vector>

#include "core/model/SchemeData.h"

// Analyses the list of an input or output block into IOList and IOCount over the scheme's
// data (numbers are not items here).
bool AnalInOutList(SchemeData& d, const std::string& text);

// An item list analysed once for a run: the items AnalInOutList left, given back from then on.
struct PreparedList {
  bool Read = false;
  std::vector<InOutElem> Items;
};
bool AnalInOutList(SchemeData& d, const std::string& text, PreparedList& kept);

// The output line of item n of IOList: its name (a table element with its evaluated indices,
// as V[3] or M[2,1]), " = " and its value, an integer-typed value in the integer form and a
// real one with 8 significant digits. An undefined value is reported and leaves the value
// empty («A = »); returns true then. After an index error (reported by the index evaluation)
// `text` is left as it was and no error is returned.
bool FormatOutItem(SchemeData& d, int n, std::string& text);

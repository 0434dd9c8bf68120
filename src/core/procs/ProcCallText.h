// The text of a procedure call block: name "(" "Вход:" part "Выход:" part ")", each part with
// its "Цел " and "Вещ " lists.
#pragma once

#include <string>

#include "core/model/SchemeData.h"

struct ProcCallParts {
  std::string Name;
  std::string InInts, InReals;    // lists of the input part, trimmed
  std::string OutInts, OutReals;  // lists of the output part, trimmed
};

// Splits a call text. An empty text gives empty parts and no error. A name that fails the
// identifier check (reported there) leaves the name empty; a missing ")" is reported and
// leaves the lists empty. Returns true on either error.
bool SplitProcCall(SchemeData& d, const std::string& text, ProcCallParts& parts);

// The parts a call block shows: split as SplitProcCall splits them, without any message. A name
// that SplitProcCall would refuse shows as none; without a ")" the lists are empty.
ProcCallParts ShownProcCall(const std::string& text);

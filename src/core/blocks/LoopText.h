// The text of a loop cell: loop type ";" loop name ";" and then the condition (types 1 "ПОКА"
// and 2 "ДО") or counter ";" start ";" end ";" step (type 3 "ДЛЯ").
#pragma once

#include <string>
#include <string_view>

#include "core/model/SchemeData.h"

// The fields of a loop text, as parts of the text they were split from.
struct LoopTextParts {
  LoopKind Type = LoopKind::None;
  bool TypeIsNumber = false;   // the first field is a decimal integer
  std::string_view TypeField;  // the first field, trimmed
  std::string_view Name, Cond, Param, From, To, Step;
};

// Splits a loop text into its fields, each trimmed and empty when absent; they point into
// `text`. A first field that is not an integer gives the type 0. Touches no state, so the
// drawing can use it freely.
LoopTextParts SplitLoopText(std::string_view text);

// Reads a loop text into LoopType, LoopName, LoopCond, LoopParam, LoopFrom, LoopTo, LoopStep.
// A first field that is not an integer is reported and leaves LoopType 0; returns true then.
bool ReadLoopText(SchemeData& d, const std::string& text);

// A loop text read once for a run: the fields ReadLoopText left, given back from then on.
struct PreparedLoopText {
  bool Read = false;
  LoopKind Type = LoopKind::None;
  std::string Name, Cond, Param, From, To, Step;
};
bool ReadLoopText(SchemeData& d, const std::string& text, PreparedLoopText& kept);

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

// The fields of a loop text as the engine and the checks of the learner's scheme use them.
struct LoopFields {
  LoopKind Type = LoopKind::None;
  std::string Name, Cond, Param, From, To, Step;
};

// Reads a loop text into `fields`. A first field that is not an integer is reported and gives
// the type 0; returns true then.
bool ReadLoopText(SchemeData& d, const std::string& text, LoopFields& fields);

// A loop text read once for a run: its fields, read again until they are read without error.
struct PreparedLoopText {
  bool Read = false;
  LoopFields Fields;
};
// Reads the text into kept.Fields unless they were read already.
bool ReadLoopText(SchemeData& d, const std::string& text, PreparedLoopText& kept);

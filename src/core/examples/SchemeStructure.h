// The structure of a scheme as the engine walks it: from the begin block, every way a run can
// go must lead from block to block down to the end block. A fork needs the turn cell of its
// "нет" branch in its row, a loop's head and end stand in one column at one level, and a branch
// that ends on the left leads to a block. A scheme that breaks this would stall a run without
// a word, so a worked-example file that holds one is refused.
#pragma once

#include <optional>
#include <string>

#include "core/model/WorkedExample.h"

struct StructureFault {
  int Row = 0, Col = 0;  // the cell where the structure breaks
  std::string Reason;    // Windows-1251, naming the cell
};

// Walks every way through the scheme from (1, 1). `procedure`: the scheme must end in a
// procedure's end block instead of the main scheme's.
std::optional<StructureFault> CheckSchemeStructure(const SchemeGrid& scheme, bool procedure);

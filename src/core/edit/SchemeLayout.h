// The grid of a scheme laid out from its steps, in the conventions of the given schemes: the
// flow runs down a column; a fork's "да" branch goes on below it and its "нет" branch in the
// columns right of the "да" branch, both ending in one row where they join; a loop's body sits
// below its head in the head's column, its return line in the column's left margin, and the
// exit line of a "ПОКА" or "ДЛЯ" loop runs down the column right of the body. An empty branch
// or body is an empty place; a branch ends in an empty place after a fork or loop, and a shorter
// branch is lengthened by empty places down to the join.
#pragma once

#include <vector>

#include "core/edit/SchemeTree.h"
#include "core/model/SchemeData.h"

// What a cell stands for, for an editor that selects cells.
enum class CellPart {
  None,           // nothing to select: an unused cell or a line
  Block,          // a block step
  ForkHead,       // a fork's diamond
  NoBranchStart,  // the turn of a fork's "нет" line into its branch
  ForkJoin,       // the join line of a fork
  LoopHead,
  LoopEnd,
  EmptyPlace,  // an empty place of a branch or body
};

struct CellOwner {
  CellPart Part = CellPart::None;
  // The block, fork or loop; for an empty place, the place in its list where a step goes.
  StepPath Path;
};

struct SchemeLayout {
  BlockGrid Grid;
  int Rows = 0, Cols = 0;  // the used part of the grid
  std::vector<CellOwner> Owners = std::vector<CellOwner>(MaxRows * MaxCols);
  const CellOwner& Owner(int r, int c) const { return Owners[static_cast<size_t>((r - 1) * MaxCols + (c - 1))]; }
};

// Lays the steps out from cell (1, 1). Returns true when they do not fit the grid.
[[nodiscard]] bool LayOutScheme(const StepList& steps, SchemeLayout& layout);

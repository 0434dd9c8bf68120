// Reads a grid laid out in the conventions of the given schemes back into its steps: the
// inverse of laying a scheme out, for the schemes a learner starts from.
#pragma once

#include "core/edit/SchemeTree.h"
#include "core/model/SchemeData.h"

struct SchemeReading {
  StepList Steps;
  // The first cell that does not follow the conventions; 0, 0 when the grid was read whole.
  int FaultRow = 0, FaultCol = 0;
  bool Failed() const { return FaultRow != 0; }
};

// Reads the flow from cell (1, 1) down to its end block, or to its last row.
SchemeReading ReadSchemeSteps(const BlockGrid& grid, int rows);

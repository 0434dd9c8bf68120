// A cell selected while a learner builds a scheme: what can be done with it (its text edited,
// the step it stands for taken out), and the cell that stands for a step, to select it after
// the step is put in. Every front-end that builds schemes selects cells by these rules.
#pragma once

#include <optional>
#include <utility>

#include "core/edit/SchemeLayout.h"

// The kind the editor knows a selected cell by: a block's own kind, bkFork for a fork's
// diamond, bkLoop for a loop's head and bkLoopEnd for its end; bkNone when the cell holds
// nothing of the learner's to edit (a line, an empty place, the scheme's begin and end blocks).
int EditedKind(const CellOwner& owner, int cellKind);

// Everything but lines, empty places and the begin and end blocks can be taken out; a
// procedure's header takes the whole procedure with it.
bool Removable(const CellOwner& owner, int cellKind);

// The cell (row, column) of the step at `path`: a block, a fork's diamond or a loop's head.
std::optional<std::pair<int, int>> CellOfStep(const SchemeLayout& layout, const StepPath& path);

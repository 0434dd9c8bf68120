// A cell selected while a learner builds a scheme: what can be done with it (its text edited,
// the step it stands for taken out), and the cell that stands for a step, to select it after
// the step is put in. Every front-end that builds schemes selects cells by these rules.
#pragma once

#include <optional>
#include <utility>

#include "core/edit/SchemeLayout.h"

// The kind the editor knows a selected cell by: a block's own kind, BlockKind::Fork for a fork's
// diamond, BlockKind::Loop for a loop's head and BlockKind::LoopEnd for its end; BlockKind::None when the cell holds
// nothing of the learner's to edit (a line, an empty place, the scheme's begin and end blocks).
BlockKind EditedKind(const CellOwner& owner, BlockKind cellKind);

// Everything but lines, empty places and the begin and end blocks can be taken out; a
// procedure's header takes the whole procedure with it.
bool Removable(const CellOwner& owner, BlockKind cellKind);

// The cell (row, column) of the step at `path`: a block, a fork's diamond or a loop's head.
std::optional<std::pair<int, int>> CellOfStep(const SchemeLayout& layout, const StepPath& path);

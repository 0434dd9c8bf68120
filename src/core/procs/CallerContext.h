// The switch between a calling scheme and a procedure: the caller's grid, positions, data,
// scroll offsets and trace picture are put aside while the procedure is in the grid, and come
// back unchanged, except for what the output parameters wrote into them, when it leaves.
#pragma once

#include "core/model/SchemeData.h"
#include "core/procs/TraceStorage.h"

// Saves the scheme in the grid with its data into SavedBlocks and its trace picture into the
// file BmpFileName, then turns the background to the procedure colour and clears the picture.
// SavedBlocks holds one caller: while it holds one, the save is refused with a message and
// nothing changes. Returns true then.
[[nodiscard]] bool SaveCallerContext(SchemeData& d, TraceStorage& trace);

// Brings the saved caller back into the grid and the data store, drops the parameter prefix,
// turns the background back to the main colour and reloads the caller's trace picture. Does
// nothing when no caller is saved.
void RestoreCallerContext(SchemeData& d, TraceStorage& trace);

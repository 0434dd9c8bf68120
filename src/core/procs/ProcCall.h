// The call of a procedure: which procedure a call block names and its actual parameters,
// analysed against the data of the calling scheme while it is still in the grid.
#pragma once

#include <string>

#include "core/model/SchemeData.h"
#include "core/procs/ProcHeader.h"

// Analyses a call text: sets CurProc to the called procedure (0 when there is none) and fills
// ActualIns (constants allowed, their values in ConstList) and ActualOuts. A call while a
// procedure is already in the grid is refused before anything changes. Returns true on an error.
[[nodiscard]] bool AnalProcCall(SchemeData& d, const std::string& text);

// Analyses one side's actual list, the integer list followed by the real list, into ActualIns
// or ActualOuts; after an error they keep their previous contents. Returns true on an error.
[[nodiscard]] bool AnalActualList(SchemeData& d, ParamSide side, const std::string& intList,
                                  const std::string& realList);

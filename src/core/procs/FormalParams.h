// The formal parameters in the data store: while a procedure is in the grid, Vars, Vects and
// Matrs begin with its formal parameters (inputs first, then the outputs that do not share an
// input), and the procedure's own variables and tables follow them.
#pragma once

#include "core/model/SchemeData.h"

// Removes the old parameter prefix and places the parameters of the header analysed last in
// front of the procedure's own entries; sets each parameter's Slot. An output that shares an
// input becomes a copy of it. Parameters placed before an error stay. Returns true on an error.
bool AllocFormalParams(SchemeData& d);

// Places one parameter at the end of the prefix: a scalar undefined, a table at full size with
// every element undefined. Returns the parameter's 1-based position, 0 after an error.
int AllocFormalParam(SchemeData& d, const FormParam& p);

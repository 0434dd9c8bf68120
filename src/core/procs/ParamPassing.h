// Passing parameters between a caller and the procedure in the grid. The caller's data is in
// SavedBlocks while the procedure runs: an actual parameter is read from or written to it; a
// formal parameter is the entry at its Slot in the current Vars, Vects or Matrs. Inputs are
// copied in when the procedure starts, outputs copied out when it ends; each pair must agree in
// type, number of dimensions and size. Every pass fills the rows of the parameter table
// (ParamActualTexts, ParamFormalTexts, ParamValues) for the side it processed.
#pragma once

#include <string>

#include "core/model/SchemeData.h"

// The formal parameter as the parameter table shows it: «S(вещ)», «V[N](вещ)», «M[N,K](цел)».
std::string FormalParamText(const FormParam& p);

// Evaluates the bounds of a formal table in the current data store, where the inputs bound so
// far hold their values: `n` is the length or the rows, `m` the columns (0 for a vector), each
// rounded halves to even. A bound above the limit is refused with a message. The formal table
// takes a bound only when it is at least 1: a smaller one sizes and indexes nothing, and the
// comparison with the actual table rejects it. Returns true on an error.
[[nodiscard]] bool SetTableBounds(SchemeData& d, const FormParam& p, int& n, int& m);

// Copies the actual inputs of the last call into the formal inputs (call by value). Stops at
// the first error; what was copied before it stays. Returns true on an error.
bool BindInParams(SchemeData& d);
// Input pair i (1-based). An element whose index is out of range is skipped without an error.
[[nodiscard]] bool BindInParam(SchemeData& d, int i);

// Copies the formal outputs back into the actual outputs of the last call in the caller's
// saved data. Stops at the first error. Returns true on an error.
bool ReturnOutParams(SchemeData& d);
// Output pair i (1-based). An element whose index is out of range is skipped without an error.
[[nodiscard]] bool ReturnOutParam(SchemeData& d, int i);

/*
 * Builds the parameter prefix of the data store. Each formal parameter gets an entry inserted at
 * the front of Vars, Vects or Matrs, ahead of the procedure's own entries, and that entry's
 * 1-based position goes into the parameter's Slot. AllocFormalParams drops the previous prefix
 * first, then places the inputs in order, then the outputs. ParamVarCount, ParamVectCount and
 * ParamMatrCount count the prefix entries and mark the boundary the helpers shift entries around.
 */
#include "core/procs/FormalParams.h"

#include <algorithm>

#include "core/expr/ExprTables.h"
#include "core/expr/Names.h"
#include "core/procs/ProcMessages.h"

namespace {

// Moves the entries behind a prefix of `prefix` entries to the front of the store.
template <typename T, size_t N>
void RemovePrefix(std::array<T, N>& store, int& count, int& prefix) {
  // When the count is below the prefix, nothing moves and only the prefix count is reset.
  if (prefix > 0 && count >= prefix) {
    std::move(store.begin() + prefix, store.begin() + count, store.begin());
    count -= prefix;
  }
  prefix = 0;
}

// Inserts `entry` at the end of the prefix, moving the entries behind it up by one; the store
// has room for one more. Returns the new prefix count.
template <typename T, size_t N>
int InsertAtPrefix(std::array<T, N>& store, int& count, int& prefix, T entry) {
  // Example: with prefix 2 and count 5, indices 2..4 move to 3..5, the entry goes to index 2,
  // count becomes 6, and 3 is returned as the new entry's 1-based position.
  std::move_backward(store.begin() + prefix, store.begin() + count, store.begin() + count + 1);
  store[static_cast<size_t>(prefix)] = std::move(entry);
  ++count;
  return ++prefix;
}

bool HasRoom(SchemeData& d, const FormParam& p) {
  if (p.Kind == ItemKind::Var && d.VarCount >= MaxVars) {
    d.ShowError(ProcMessages::TooManyVars());
    return false;
  }
  // Vectors and matrices share the single limit MaxTables.
  if (p.Kind != ItemKind::Var && d.VectCount + d.MatrCount >= MaxTables) {
    d.ShowError(ProcMessages::TooManyTables());
    return false;
  }
  return true;
}

bool NameIsFree(SchemeData& d, const std::string& name) {
  std::string message;
  // The search covers every entry in use, so a parameter may not repeat a name of the procedure's
  // own data or of a parameter placed before it.
  if (FindVar(d, Used(d.Vars, d.VarCount), name, false))
    message = ProcMessages::ParamVarNameUsed(name);
  else if (FindVect(d, Used(d.Vects, d.VectCount), name, false))
    message = ProcMessages::ParamVectNameUsed(name);
  else if (FindMatr(d, Used(d.Matrs, d.MatrCount), name, false))
    message = ProcMessages::ParamMatrNameUsed(name);
  if (message.empty()) return true;
  d.ShowError(message);
  return false;
}

VectElem FullVect(const FormParam& p) {
  VectElem v;
  v.Name = p.Name;
  v.Typ = p.Typ;
  v.Len = MaxVectLen;
  v.Elems.fill(UndefValue);
  return v;
}

MatrElem FullMatr(const FormParam& p) {
  MatrElem m;
  m.Name = p.Name;
  m.Typ = p.Typ;
  m.Rows = MaxMatrDim;
  m.Cols = MaxMatrDim;
  m.Elems.fill(UndefValue);
  return m;
}

// Gives the parameter its own place; true after an error.
bool PlaceParam(SchemeData& d, FormParam& p) {
  int slot = AllocFormalParam(d, p);
  p.Slot = static_cast<uint8_t>(slot);
  // AllocFormalParam returns 0 only after an error, since every successful placement returns a
  // position of at least 1.
  return slot == 0;
}

const FormParam* InputNamed(const SchemeData& d, const std::string& name) {
  for (int k = 0; k < d.InParamCount; ++k)
    if (d.InParams[static_cast<size_t>(k)].Name == name) return &d.InParams[static_cast<size_t>(k)];
  return nullptr;
}

}  // namespace

int AllocFormalParam(SchemeData& d, const FormParam& p) {
  if (!HasRoom(d, p) || !NameIsFree(d, p.Name)) return 0;
  switch (p.Kind) {
    case ItemKind::Var:
      return InsertAtPrefix(d.Vars, d.VarCount, d.ParamVarCount, VarElem{p.Name, p.Typ, UndefValue});
    case ItemKind::Vect:
      return InsertAtPrefix(d.Vects, d.VectCount, d.ParamVectCount, FullVect(p));
    default:
      return InsertAtPrefix(d.Matrs, d.MatrCount, d.ParamMatrCount, FullMatr(p));
  }
}

bool AllocFormalParams(SchemeData& d) {
  RemovePrefix(d.Vars, d.VarCount, d.ParamVarCount);
  RemovePrefix(d.Vects, d.VectCount, d.ParamVectCount);
  RemovePrefix(d.Matrs, d.MatrCount, d.ParamMatrCount);
  for (int k = 0; k < d.InParamCount; ++k)
    if (PlaceParam(d, d.InParams[static_cast<size_t>(k)])) return true;
  for (int k = 0; k < d.OutParamCount; ++k) {
    FormParam& p = d.OutParams[static_cast<size_t>(k)];
    // An output with SharedIn takes the whole input FormParam, Slot included, so both name the
    // same entry and no second entry is made.
    const FormParam* shared = p.SharedIn ? InputNamed(d, p.Name) : nullptr;
    if (shared)
      p = *shared;
    else if (PlaceParam(d, p))
      return true;
  }
  return false;
}

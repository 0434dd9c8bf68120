/*
 * Swaps the calling scheme out of SchemeData into SavedBlocks and back, with its trace picture
 * kept in the file BmpFileName while a procedure runs. The CallerSaved flag ties the two calls
 * together: Save sets it and Restore clears it, so each save pairs with one restore.
 */
#include "core/procs/CallerContext.h"

#include "core/procs/ProcMessages.h"

bool SaveCallerContext(SchemeData& d, TraceStorage& trace) {
  if (d.CallerSaved) {
    d.ShowError(ProcMessages::NestedCall());
    return true;
  }
  SavedScheme& s = d.SavedBlocks;
  s.Blocks = d.Blocks;
  s.LastBlRow = d.LastBlRow;
  s.LastBlCol = d.LastBlCol;
  s.CurRow = d.CurRow;
  s.CurCol = d.CurCol;
  s.Vars = d.Vars;
  s.VarCount = d.VarCount;
  s.Vects = d.Vects;
  s.VectCount = d.VectCount;
  s.Matrs = d.Matrs;
  s.MatrCount = d.MatrCount;
  s.ScrollX = d.ScrollX;
  s.ScrollY = d.ScrollY;
  d.CallerSaved = true;
  trace.SaveToFile(d.BmpFileName);
  d.BackColor = ProcBackColor;
  trace.Clear(d.BackColor);
  return false;
}

void RestoreCallerContext(SchemeData& d, TraceStorage& trace) {
  if (!d.CallerSaved) return;
  const SavedScheme& s = d.SavedBlocks;
  d.Blocks = s.Blocks;
  d.LastBlRow = s.LastBlRow;
  d.LastBlCol = s.LastBlCol;
  d.CurRow = s.CurRow;
  d.CurCol = s.CurCol;
  d.Vars = s.Vars;
  d.VarCount = s.VarCount;
  d.Vects = s.Vects;
  d.VectCount = s.VectCount;
  d.Matrs = s.Matrs;
  d.MatrCount = s.MatrCount;
  d.ScrollX = s.ScrollX;
  d.ScrollY = s.ScrollY;
  // The caller's Vars, Vects and Matrs carry no parameter prefix, so the prefix counts go to zero
  // with the restore.
  d.ParamVarCount = d.ParamVectCount = d.ParamMatrCount = 0;
  d.CallerSaved = false;
  d.BackColor = MainBackColor;
  trace.Clear(d.BackColor);
  trace.LoadFromFile(d.BmpFileName);
}

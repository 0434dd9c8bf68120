// Helpers shared by the fuzz targets and the soak test: the fuzz input as a file in the
// working directory, and the bounds every count of the data module must keep, so that a
// count pushed past its table is caught where it happens instead of at a later write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/model/SchemeData.h"

namespace fuzzscheme {

// Writes the bytes as the file `name` (created or overwritten).
inline void WriteInputFile(const std::string& name, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

// Stops the run with the name of the broken bound; the fuzzer keeps the input that did it.
inline void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "bound broken: %s\n", what);
  std::abort();
}

inline bool Within(int count, int limit) { return count >= 0 && count <= limit; }

inline void CheckTables(const SchemeData& d) {
  for (int k = 0; k < d.VectCount && k < MaxTables; ++k)
    Require(Within(d.Vects[static_cast<size_t>(k)].Len, MaxVectLen), "vector length");
  for (int k = 0; k < d.MatrCount && k < MaxTables; ++k) {
    const MatrElem& m = d.Matrs[static_cast<size_t>(k)];
    Require(m.Rows <= MaxMatrDim && m.Cols <= MaxMatrDim, "matrix size");
  }
}

inline void CheckTestData(const SchemeData& d) {
  Require(Within(d.TestInCount, MaxVars) && Within(d.TestOutCount, MaxVars), "test scalars");
  Require(Within(d.TestInVectCount, MaxTables) && Within(d.TestOutVectCount, MaxTables), "test vectors");
  Require(Within(d.TestInMatrCount, MaxTables) && Within(d.TestOutMatrCount, MaxTables), "test matrices");
  for (int k = 0; k < d.TestInVectCount; ++k)
    Require(Within(d.TestInVects[static_cast<size_t>(k)].Len, MaxVectLen), "test vector length");
  for (int k = 0; k < d.TestOutVectCount; ++k)
    Require(Within(d.TestOutVects[static_cast<size_t>(k)].Len, MaxVectLen), "test vector length");
  for (int k = 0; k < d.TestInMatrCount; ++k) {
    const MatrElem& m = d.TestInMatrs[static_cast<size_t>(k)];
    Require(m.Rows <= MaxMatrDim && m.Cols <= MaxMatrDim, "test matrix size");
  }
}

inline void CheckCounts(const SchemeData& d) {
  Require(Within(d.LastBlRow, MaxRows) && Within(d.LastBlCol, MaxCols), "grid size");
  Require(Within(d.CurRow, MaxRows) && Within(d.CurCol, MaxCols), "current cell");
  Require(Within(d.VarCount, MaxVars) && Within(d.VectCount, MaxTables) && Within(d.MatrCount, MaxTables), "stores");
  Require(Within(d.ParamVarCount, d.VarCount) && Within(d.ParamVectCount, d.VectCount) &&
              Within(d.ParamMatrCount, d.MatrCount),
          "parameter slots");
  Require(Within(d.TableDeclCount, MaxTables), "table declarations");
  Require(Within(d.IOCount, MaxIOItems), "list items");
  Require(Within(d.ConstCount, MaxConsts), "constants");
  Require(Within(d.InParamCount, MaxParams) && Within(d.OutParamCount, MaxParams), "formal parameters");
  Require(Within(d.BoundVarCount, MaxVars), "bound variables");
  Require(Within(d.ActualInCount, MaxIOItems) && Within(d.ActualOutCount, MaxIOItems), "actual parameters");
  Require(Within(d.ProcCount, MaxProcs) && Within(d.HelpProcCount, MaxProcs), "procedures");
  Require(Within(d.TestCount, MaxTestLines) && Within(d.TestNo, MaxTestLines), "test lines");
  CheckTables(d);
  CheckTestData(d);
}

}  // namespace fuzzscheme

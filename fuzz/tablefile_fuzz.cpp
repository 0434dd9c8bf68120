// Reads arbitrary bytes as a table file into a vector or a matrix. The first two bytes choose
// the kind, the type and the size (sizes just past the limits included, which are refused);
// the rest is the file.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "core/files/TableFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzscheme;
  if (size < 2) return 0;
  const bool matrix = data[0] & 1;
  const ElemType typ = (data[0] & 2) ? ElemType::Real : ElemType::Int;
  const int rows = data[0] >> 2;  // 0..63
  const int cols = data[1] % (MaxMatrDim + 2);
  WriteInputFile("fuzz_table.txt", data + 2, size - 2);
  RecordingReporter errors;
  if (matrix) {
    MatrElem m;
    (void)ReadTableFile("fuzz_table.txt", "M", rows % (MaxMatrDim + 2), cols, typ, m, errors);
  } else {
    VectElem v;
    (void)ReadTableFile("fuzz_table.txt", "V", rows % (MaxVectLen + 2), typ, v, errors);
  }
  return 0;
}

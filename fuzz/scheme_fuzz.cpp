// Reads arbitrary bytes as a scheme file. Whatever the reader keeps must be a grid the format
// can hold: written back and read again it comes out the same, without a message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/files/SchemeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzscheme;
  WriteInputFile("fuzz_scheme.txt", data, size);
  RecordingReporter errors;
  BlockGrid grid;
  int rows = 0, cols = 1;
  ReadScheme("fuzz_scheme.txt", grid, rows, cols, errors);
  Require(Within(rows, MaxRows) && Within(cols, MaxCols), "header within the grid");
  if (rows == 0) return 0;

  Require(!WriteScheme("fuzz_again.txt", grid, rows, cols), "scheme written");
  RecordingReporter again;
  BlockGrid back;
  int rows2 = 0, cols2 = 1;
  Require(!ReadScheme("fuzz_again.txt", back, rows2, cols2, again), "written scheme reads back");
  Require(again.Messages.empty() && rows2 == rows && cols2 == cols, "written header reads back");
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) Require(back.Cell(r, c) == grid.Cell(r, c), "written cell reads back");
  return 0;
}

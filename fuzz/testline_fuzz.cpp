// Parses arbitrary bytes as a test data line. Table items may name the table files "v.tab" and
// "m.tab" written into the working directory at start, or the fuzz input itself
// ("fuzz_line.txt"). Every list must stay within its record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "RandomScheme.h"
#include "core/blocks/TestData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzscheme::WriteTableFiles("");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzscheme;
  WriteInputFile("fuzz_line.txt", data, size);
  RecordingReporter errors;
  SchemeData d(errors);
  ParseTestLine(d, std::string(reinterpret_cast<const char*>(data), size));
  CheckTestData(d);
  return 0;
}

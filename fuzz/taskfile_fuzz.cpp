// Reads arbitrary bytes as a task file the way a program's start-up does: cut into the main
// scheme file and the procedure files in the working directory, the main scheme read into the
// grid and the procedure headers analysed.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzSupport.h"
#include "core/files/SchemeFile.h"
#include "core/files/TaskFile.h"
#include "core/run/RecordingView.h"
#include "core/run/Startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzscheme;
  WriteInputFile("fuzz_task.txt", data, size);
  RecordingView view;
  SchemeData d(view);
  ActivateTaskFile(d, "", "fuzz_task.txt", std::filesystem::current_path());
  CheckCounts(d);
  for (int k = 0; k < d.HelpProcCount; ++k) {
    BlockGrid grid;
    int rows = 0, cols = 1;
    ReadScheme(d.HelpProcs[static_cast<size_t>(k)].File, grid, rows, cols, view);
    Require(Within(rows, MaxRows) && Within(cols, MaxCols), "procedure header within the grid");
  }
  CleanUpWorkingFiles(d, false);
  return 0;
}

// Runs the engine over a random scheme made from the bytes (tests/RandomScheme.h): a main grid
// filled in directly, an optional procedure written as a scheme file, up to three test lines.
// The run goes step by step (sometimes aborted midway), or through "Исполнить до конца" with
// "Прервать исполнение" clicked from the event pump at the step limit, restarting between test
// lines, for at most 2000 steps; sometimes the procedure is first shown from the procedures
// menu and run alone, and the way back to the main scheme is taken at the end. After every
// step the counts of the data module must be within their tables.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzSupport.h"
#include "RandomScheme.h"
#include "core/blocks/TestData.h"
#include "core/files/SchemeFile.h"
#include "core/procs/ProcHeader.h"
#include "core/run/Engine.h"
#include "core/run/RecordingView.h"
#include "core/run/Startup.h"

namespace {

constexpr long StepLimit = 2000;

// Counts the steps of a run to the end (one event pump per step) and aborts at the limit.
class FuzzView : public RecordingView {
 public:
  void ProcessEvents() override {
    fuzzscheme::CheckCounts(*Data);
    if (++Steps >= StepLimit && Target && Target->Running()) Target->AbortCommand();
  }
  Engine* Target = nullptr;
  long Steps = 0;
  SchemeData* Data = nullptr;
};

void Install(SchemeData& d, const fuzzscheme::RandomScheme& s) {
  d.Section = 2;
  SetWorkingFiles(d, std::filesystem::current_path());
  d.Blocks = s.Main.Blocks;
  d.LastBlRow = s.Main.Rows;
  d.LastBlCol = s.Main.Cols;
  if (s.HasProc) {
    ProcEntry& proc = d.ProcTable[0];
    proc.File = "fuzz_proc.prc";
    proc.Header = s.Proc.Blocks.Cell(1, 1).Text;
    fuzzscheme::Require(!WriteScheme(proc.File, s.Proc.Blocks, s.Proc.Rows, s.Proc.Cols), "procedure file written");
    ProcHeading heading;
    AnalProcHeader(d, proc.Header, heading);
    proc.Name = heading.Name;
    d.ProcCount = 1;
  }
  d.TestCount = static_cast<int>(s.TestLines.size());
  for (size_t k = 0; k < s.TestLines.size(); ++k) d.TestLines[k] = s.TestLines[k];
  d.TestNo = 1;
  if (d.TestCount > 0) ParseTestLine(d, d.TestLines[0]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzscheme::WriteTableFiles("");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzscheme;
  const bool toEnd = size > 0 && data[0] >= 192;
  const bool procedureAlone = size > 1 && data[1] % 4 == 0;
  const long abortAt = size > 3 && data[2] % 8 == 0 ? data[3] : -1;
  const RandomScheme s = SchemeFromBytes(data, size);
  FuzzView view;
  SchemeData d(view);
  view.Data = &d;
  Install(d, s);
  CheckCounts(d);

  Engine engine(d, view);
  view.Target = &engine;
  engine.ShowIntroduction();
  engine.StartDemonstration();
  if (procedureAlone && d.ProcCount > 0) {
    d.CurProc = 1;
    engine.EnterCurProcedure();
    CheckCounts(d);
  }
  engine.RunProgram();
  while (engine.Running() && view.Steps < StepLimit) {
    if (d.CurRow == 0) {
      engine.RunProgram();  // the next test line
    } else if (toEnd) {
      engine.ToEndCommand();
    } else {
      engine.NextBlockCommand();
      if (++view.Steps == abortAt) engine.AbortCommand();
    }
    CheckCounts(d);
  }
  if (engine.Running()) engine.AbortCommand();
  if (d.InProcedure) engine.ReturnToMainScheme();  // a procedure shown from the menu
  CheckCounts(d);
  return 0;
}

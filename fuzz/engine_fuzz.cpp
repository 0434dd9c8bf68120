// Runs the engine over a random scheme made from the bytes (fuzz/SchemeBytes.h): a main grid
// filled in directly, an optional procedure written as a scheme file, up to three test lines.
// The run goes step by step, or through "Исполнить до конца" with "Прервать исполнение"
// clicked from the event pump at the step limit, restarting between test lines, for at most
// 2000 steps. After every step the counts of the data module must be within their tables.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzSupport.h"
#include "SchemeBytes.h"
#include "app/Engine.h"
#include "app/RecordingView.h"
#include "app/Startup.h"
#include "blocks/ProcHeader.h"
#include "blocks/TestData.h"
#include "model/WriteUtilsB.h"

namespace {

constexpr long StepLimit = 2000;

// Counts the steps of a run to the end (one event pump per step) and aborts at the limit.
class FuzzView : public RecordingView {
 public:
  explicit FuzzView(DataBlSch& d) : RecordingView(d), d_(d) {}
  void ProcessEvents() override {
    fuzzscheme::CheckCounts(d_);
    if (++Steps >= StepLimit && Target && Target->Running()) Target->AbortCommand();
  }
  Engine* Target = nullptr;
  long Steps = 0;

 private:
  DataBlSch& d_;
};

void Install(DataBlSch& d, const fuzzscheme::RandomScheme& s) {
  d.Section = 2;
  SetWorkingFiles(d, std::filesystem::current_path().string());
  d.Blocks = s.Main.Blocks;
  d.LastBlRow = s.Main.Rows;
  d.LastBlCol = s.Main.Cols;
  if (s.HasProc) {
    ProcEntry& proc = d.ProcTable[0];
    proc.File = "fuzz_proc.prc";
    proc.Header = s.Proc.Blocks.Cell(1, 1).Text;
    WriteScheme(proc.File, s.Proc.Blocks, s.Proc.Rows, s.Proc.Cols);
    AnalProcHeader(d, proc.Header);
    proc.Name = d.ProcName;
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
  const RandomScheme s = SchemeFromBytes(data, size);
  DataBlSch d;
  FuzzView view(d);
  d.Errors = &view;
  Install(d, s);
  CheckCounts(d);

  Engine engine(d, view);
  view.Target = &engine;
  engine.ShowIntroduction();
  engine.StartDemonstration();
  engine.RunProgram();
  while (engine.Running() && view.Steps < StepLimit) {
    if (d.CurRow == 0) {
      engine.RunProgram();  // the next test line
    } else if (toEnd) {
      engine.ToEndCommand();
    } else {
      engine.NextBlockCommand();
      ++view.Steps;
    }
    CheckCounts(d);
  }
  return 0;
}

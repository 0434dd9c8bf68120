// The runner's whole start-up on a task file, as schemerun makes it: the first line of the
// input is the test data line, the rest is the task file, written into the working folder; then
// the start-up, " Начать ", "Исполнить алгоритм" and steps until the run ends or a limit. The
// task file must come out as it went in, and the run must leave no working file behind.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "TestSupport.h"
#include "core/run/HeadlessRun.h"

namespace {

constexpr long StepLimit = 300;

bool NoWorkingFileLeft() {
  for (const char* name :
       {"$$HelpSch.txt", "$$BmpTFile.bmp", "$ProcHlp1.prc", "$ProcHlp2.prc", "$ProcHlp3.prc", "$ProcHlp4.prc"})
    if (std::filesystem::exists(std::filesystem::symlink_status(name))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzscheme;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = input.find('\n');
  const std::string task = lineEnd == std::string::npos ? input : input.substr(lineEnd + 1);
  WriteInputFile("fuzz_task.txt", reinterpret_cast<const uint8_t*>(task.data()), task.size());
  HeadlessRun run;
  run.TaskFile = "fuzz_task.txt";
  if (lineEnd != std::string::npos) run.TestLines = {input.substr(0, lineEnd)};
  run.WorkingDir = std::filesystem::current_path();
  run.MaxSteps = StepLimit;
  KeptLog nothing;
  RecordingView view(nothing, EventKinds::None());
  (void)RunHeadless(run, view);
  Require(FileBytes("fuzz_task.txt") == task, "task file kept");
  Require(NoWorkingFileLeft(), "no working file left");
  return 0;
}

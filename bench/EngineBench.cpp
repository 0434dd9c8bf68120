// Whole headless runs: a "ДЛЯ" loop S := S + I*I for I = 1..N through the engine, with the
// recording view keeping every event, and with a view that shows nothing (the engine then
// composes no text).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "core/model/Text1251.h"
#include "core/run/HeadlessRun.h"

namespace {

std::filesystem::path WriteLoopTask(const std::filesystem::path& dir, long n) {
  std::filesystem::path task = dir / "loop.task";
  std::ofstream f(task, std::ios::binary);
  const char* lines[] = {"#LastBlRow = 8",
                         "#LastBlCol = 2",
                         "1\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
                         "7\\ Цел  I;  Вещ  S;\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
                         "5\\ S := 0\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
                         nullptr,
                         "5\\ S := S + I*I\\ 0\\ 1\\\\  21\\ \\ 0\\ 0\\\\",
                         "16\\ 3;L;\\ 0\\ 1\\\\  20\\ \\ 0\\ 0\\\\",
                         "4\\ S\\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
                         "2\\ \\ 0\\ 0\\\\  0\\ \\ 0\\ 0\\\\",
                         "!"};
  for (const char* l : lines) {
    std::string line = l ? l : "15\\ 3;L;I;1;" + std::to_string(n) + ";1\\ 0\\ 1\\\\  19\\ \\ 0\\ 0\\\\";
    f << Cp1251(line) << "\r\n";
  }
  return task;
}

void RunLoop(benchmark::State& state, bool record) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "schemebench";
  std::filesystem::create_directories(dir);
  long n = state.range(0);
  HeadlessRun run;
  run.TaskFile = WriteLoopTask(dir, n);
  run.WorkingDir = dir;
  run.MaxSteps = 10 * n + 100;
  for (auto _ : state) {
    KeptLog log;
    RecordingView view(log, record ? EventKinds::All() : EventKinds::None());
    benchmark::DoNotOptimize(RunHeadless(run, view));
  }
  // Each iteration executes the head, the body and the end of the loop.
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(3 * n), benchmark::Counter::kIsIterationInvariantRate);
  std::filesystem::remove_all(dir);
}

void BM_ForLoopRecorded(benchmark::State& state) { RunLoop(state, true); }
void BM_ForLoopNotKept(benchmark::State& state) { RunLoop(state, false); }

}  // namespace

BENCHMARK(BM_ForLoopRecorded)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForLoopNotKept)->Arg(10000)->Unit(benchmark::kMillisecond);
// The million-turn loop that bench/run.sh sets against the same loop in Lua; one turn a sample.
BENCHMARK(BM_ForLoopNotKept)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Soak: 10 000 random schemes (tests/RandomScheme.h, bytes from a seeded generator) written as
// task files and run headless to the step limit, as the runner program does. None may crash
// or hang (a watchdog aborts a run that takes longer than a few seconds and names it), and the
// process may not grow: resident memory and open files are measured after a warm-up and again
// at the end. Under the sanitizers the runs are fewer and memory is not compared (their
// allocator keeps freed memory on purpose); LeakSanitizer checks for leaks there instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "RandomScheme.h"
#include "TestSupport.h"
#include "core/files/TextFile.h"
#include "core/run/HeadlessRun.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

constexpr int Runs = Sanitized ? 500 : 10000;
constexpr int WarmUpRuns = Runs / 10;
constexpr long StepLimit = 2000;
constexpr long GrowthToleranceKb = 2048;
constexpr auto RunTimeLimit = std::chrono::seconds(10);

long ResidentKb() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long OpenFiles() {
  long n = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd"); it != std::filesystem::directory_iterator();
       ++it)
    ++n;
  return n;
}

// The bytes of run `index`: its own generator, so that one run can be repeated alone.
std::vector<uint8_t> RunBytes(int index) {
  std::mt19937 gen(static_cast<uint32_t>(index) * 2654435761u + 17);
  std::vector<uint8_t> bytes(gen() % 3000);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(gen());
  return bytes;
}

void RunOne(int index, const std::string& dir) {
  std::vector<uint8_t> bytes = RunBytes(index);
  fuzzscheme::RandomScheme s = fuzzscheme::SchemeFromBytes(bytes.data(), bytes.size());
  HeadlessRun run;
  run.TaskFile = dir + "soak.task";
  run.TestLines = s.TestLines;
  run.WorkingDir = dir;
  run.MaxSteps = StepLimit;
  fuzzscheme::WriteInputLines(run.TaskFile, fuzzscheme::TaskLines(s));
  KeptLog nothing;
  RecordingView view(nothing, EventKinds::None());
  (void)RunHeadless(run, view);
}

// Aborts the process when one run takes too long, naming the run.
class Watchdog {
 public:
  Watchdog()
      : thread_([this] {
          while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            auto started = std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(started_.load()));
            if (std::chrono::steady_clock::now() - started > RunTimeLimit) {
              std::fprintf(stderr, "soak run %d did not end within its time\n", index_.load());
              std::abort();
            }
          }
        }) {}
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  void Start(int index) {
    index_ = index;
    started_ = std::chrono::steady_clock::now().time_since_epoch().count();
  }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> index_{0};
  std::atomic<std::chrono::steady_clock::rep> started_{std::chrono::steady_clock::now().time_since_epoch().count()};
  std::thread thread_;  // last: started once the counters are there
};

}  // namespace

TEST(Soak, RandomSchemesRunWithoutCrashHangOrGrowth) {
  TempDir tmp;
  const std::string dir = Cp1251(tmp.Path()) + "/";
  fuzzscheme::WriteTableFiles(dir);
  CurrentDirScope inDir(tmp.Path());  // procedure files and table files are found here

  Watchdog watchdog;
  long residentBefore = 0, filesBefore = 0;
  for (int i = 0; i < Runs; ++i) {
    if (i == WarmUpRuns) {
      residentBefore = ResidentKb();
      filesBefore = OpenFiles();
    }
    watchdog.Start(i);
    RunOne(i, dir);
  }
  const long residentAfter = ResidentKb(), filesAfter = OpenFiles();

  RecordProperty("resident_kb_after_warm_up", static_cast<int>(residentBefore));
  RecordProperty("resident_kb_at_end", static_cast<int>(residentAfter));
  EXPECT_EQ(filesAfter, filesBefore);
  if (!Sanitized) {
    EXPECT_LE(residentAfter - residentBefore, GrowthToleranceKb)
        << "resident " << residentBefore << " kB after the warm-up, " << residentAfter << " kB at the end";
  }
}

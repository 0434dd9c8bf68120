// A file a person wants back is replaced whole or not at all: a write that fails half-way (a
// full disk, a size limit) leaves the old content, a link bearing the name is replaced rather
// than written through, and no temporary file is left behind either way.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "TestSupport.h"
#include "core/edit/LearnerScheme.h"
#include "core/files/ReplacedFile.h"

namespace {

namespace fs = std::filesystem;

// Files may grow to `bytes` at most until the end of the scope, as under `ulimit -f`; a write
// past the limit fails instead of ending the process.
class FileSizeLimitScope {
 public:
  explicit FileSizeLimitScope(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimitScope() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimitScope(const FileSizeLimitScope&) = delete;
  FileSizeLimitScope& operator=(const FileSizeLimitScope&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int);
};

size_t EntriesIn(const TempDir& dir) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path())) ++n;
  return n;
}

}  // namespace

TEST(ReplacedFile, NewContentReplacesTheOldWhole) {
  TempDir dir;
  dir.Write("kept.task", "old");
  EXPECT_FALSE(ReplaceFile(dir.File("kept.task"), "new content"));
  EXPECT_EQ(dir.Read("kept.task"), "new content");
  EXPECT_FALSE(ReplaceFile(dir.File("fresh.task"), "first"));
  EXPECT_EQ(dir.Read("fresh.task"), "first");
  EXPECT_EQ(EntriesIn(dir), 2u);
}

TEST(ReplacedFile, AWriteThatFailsHalfWayKeepsTheOldContent) {
  TempDir dir;
  dir.Write("kept.task", "the learner's work");
  {
    FileSizeLimitScope limit(8);
    EXPECT_TRUE(ReplaceFile(dir.File("kept.task"), std::string(100, 'x')));
  }
  EXPECT_EQ(dir.Read("kept.task"), "the learner's work");
  EXPECT_EQ(EntriesIn(dir), 1u);
}

TEST(ReplacedFile, ALinkBearingTheNameIsReplacedNotWrittenThrough) {
  TempDir dir;
  dir.Write("elsewhere.txt", "someone else's");
  fs::create_symlink(dir.File("elsewhere.txt"), dir.File("kept.task"));
  EXPECT_FALSE(ReplaceFile(dir.File("kept.task"), "mine"));
  EXPECT_FALSE(fs::is_symlink(dir.File("kept.task")));
  EXPECT_EQ(dir.Read("kept.task"), "mine");
  EXPECT_EQ(dir.Read("elsewhere.txt"), "someone else's");
}

TEST(ReplacedFile, ANameThatCannotBeTakenFailsAndLeavesNothing) {
  TempDir dir;
  fs::create_directory(dir.File("folder"));
  EXPECT_TRUE(ReplaceFile(dir.File("folder"), "text"));
  EXPECT_TRUE(fs::is_directory(dir.File("folder")));
  EXPECT_TRUE(ReplaceFile(dir.File("missing/kept.task"), "text"));
  EXPECT_EQ(EntriesIn(dir), 1u);
}

TEST(ReplacedFile, TheKeptSchemeSurvivesAFailedWrite) {
  TempDir dir;
  const LearnerScheme small{{{BlockKind::Begin, "", "", {}, {}, {}}, {BlockKind::End, "", "", {}, {}, {}}}, {}};
  ASSERT_FALSE(WriteLearnerScheme(dir.File("kept.task"), small));
  const std::string kept = dir.Read("kept.task");
  LearnerScheme larger = small;
  larger.Main.insert(larger.Main.begin() + 1, {BlockKind::Assign, "S := S + I"_cp, "", {}, {}, {}});
  {
    FileSizeLimitScope limit(kept.size());
    EXPECT_TRUE(WriteLearnerScheme(dir.File("kept.task"), larger));
  }
  EXPECT_EQ(dir.Read("kept.task"), kept);
}

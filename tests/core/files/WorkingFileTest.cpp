// A working file is written as a new file of the program's own: another name of the old file
// keeps the old content, and a name that cannot be taken is a failed write, not a crash.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "core/files/WorkingFile.h"

namespace {

namespace fs = std::filesystem;

TEST(WorkingFile, HardLinkedOldFileKeepsItsContentUnderItsOtherName) {
  TempDir dir;
  const fs::path name = dir.File("$$HelpSch.txt");
  dir.Write("mine.txt", "the user's own");
  fs::create_hard_link(dir.File("mine.txt"), name);
  ASSERT_FALSE(WriteWorkingFile(name, "new"));
  EXPECT_EQ(dir.Read("$$HelpSch.txt"), "new");
  EXPECT_EQ(dir.Read("mine.txt"), "the user's own");
  EXPECT_FALSE(RemoveWorkingFile(name));
  EXPECT_EQ(dir.Read("mine.txt"), "the user's own");
}

TEST(WorkingFile, NameHeldByAFolderFailsAndKeepsTheFolder) {
  TempDir dir;
  const fs::path name = dir.File("$$HelpSch.txt");
  fs::create_directory(name);
  EXPECT_TRUE(WriteWorkingFile(name, "new"));
  EXPECT_TRUE(RemoveWorkingFile(name));
  EXPECT_TRUE(fs::is_directory(name));
}

TEST(WorkingFile, MissingFileIsRemovedWithoutComplaint) {
  TempDir dir;
  EXPECT_FALSE(RemoveWorkingFile(dir.File("none.txt")));
}

}  // namespace

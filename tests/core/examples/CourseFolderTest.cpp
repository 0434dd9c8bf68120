// The course is read from a folder of worked-example files: what bears the extension but is no
// regular file (a folder, a pipe) is passed over, neither listed nor refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TestSupport.h"
#include "core/examples/Course.h"

TEST(CourseFolder, OnlyRegularFilesAreExamples) {
  TempDir dir;
  std::ofstream(dir.File("1-good.example"))
      << "section 1\nproblem \"x\"\ntest A(цел) = 1; -> A(цел) = 1;\nscheme 2 1\n1 1 begin\n2 1 end\n";
  std::filesystem::create_directory(dir.File("2-folder.example"));
  mkfifo(dir.File("3-pipe.example").c_str(), 0600);
  const Course course = LoadCourse(dir.Path());
  ASSERT_EQ(course.Examples.size(), 1u) << (course.Refusals.empty() ? "" : Utf8(course.Refusals[0]));
  EXPECT_EQ(course.Examples[0].File.filename(), "1-good.example");
  EXPECT_TRUE(course.Refusals.empty());
}

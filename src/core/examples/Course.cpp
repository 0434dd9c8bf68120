/*
 * Walks the folder tree for example files, loads each in path order, and keeps the loaded examples
 * and the messages of refused files apart.
 */
#include "core/examples/Course.h"

#include <algorithm>

#include "core/examples/ExampleFile.h"

Course LoadCourse(const std::filesystem::path& folder) {
  Course course;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // An error while walking ends the walk with the files found so far; entries whose type cannot be
  // read are skipped.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().extension() == ExampleFileExtension && it->is_regular_file(ec)) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    CourseEntry entry{file, WorkedExample{}};
    std::string error;
    // LoadExampleFile returns true on failure and leaves its message in error.
    if (LoadExampleFile(file, entry.Example, error))
      course.Refusals.push_back(error);
    else
      course.Examples.push_back(std::move(entry));
  }
  // The sort is stable, so examples within a section keep the path order from the earlier sort.
  std::stable_sort(course.Examples.begin(), course.Examples.end(),
                   [](const CourseEntry& a, const CourseEntry& b) { return a.Example.Section < b.Example.Section; });
  return course;
}

std::filesystem::path FindCourseFolder(const std::filesystem::path& programDir) {
  // The build-tree place is tried before the installed one.
  for (const char* place : {"../course", "../share/schemedemo/course"}) {
    std::filesystem::path folder = (programDir / place).lexically_normal();
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return folder;
  }
  return {};
}

// The course: every worked-example file of a folder and its subfolders, in the order of the
// sections and, within a section, of the file names; and where the course folder lies.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/model/WorkedExample.h"

struct CourseEntry {
  std::filesystem::path File;
  WorkedExample Example;
};

struct Course {
  std::vector<CourseEntry> Examples;
  std::vector<std::string> Refusals;  // the reader's message for each file it refused (Windows-1251)
};

Course LoadCourse(const std::filesystem::path& folder);

// The course folder for a program in `programDir`: beside the build tree ("../course") when the
// program runs where it was built, or "../share/schemedemo/course" under the prefix it is
// installed into. Empty when neither exists.
std::filesystem::path FindCourseFolder(const std::filesystem::path& programDir);

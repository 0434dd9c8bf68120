// The learner's own scheme for a worked example: the main scheme's steps and, in the section of
// procedures, each procedure's. It is kept in a task file, the form the engine reads, so that a
// kept scheme can be opened again, run, or handed to someone as it is.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/edit/SchemeTree.h"
#include "core/examples/WorkedExample.h"

struct LearnerScheme {
  StepList Main;
  std::vector<StepList> Procedures;  // each from its header block to its end block
  bool operator==(const LearnerScheme&) const = default;
};

// Puts the schemes, laid out, in place of the example's own. Returns true (failed, the example
// unchanged) when a scheme does not fit the grid.
[[nodiscard]] bool PutLearnerScheme(const LearnerScheme& scheme, WorkedExample& example);

// Replaces the task file whole (never writing through a link). Returns true (failed), the old
// file unchanged, when a scheme does not fit the grid or the file cannot be written.
[[nodiscard]] bool WriteLearnerScheme(const std::filesystem::path& file, const LearnerScheme& scheme);

// Reads a task file into the steps of its schemes, cutting it into files of `scratchFolder` as a
// run does. Returns why it cannot be used (Windows-1251), or an empty text when `scheme` holds it.
std::string ReadLearnerScheme(const std::filesystem::path& file, const std::filesystem::path& scratchFolder,
                              LearnerScheme& scheme);

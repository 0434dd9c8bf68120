// The learner's own scheme for a worked example: the main scheme's steps and, in the section of
// procedures, each procedure's. It goes to the engine laid out as a worked example's schemes,
// and it is kept in a task file, so that a kept scheme can be opened again, run, or handed to
// someone as it is.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/edit/SchemeTree.h"
#include "core/model/WorkedExample.h"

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

// Reads a task file into the steps of its schemes, each read as a run reads it. Returns why it
// cannot be used (Windows-1251, naming the file), or an empty text when `scheme` holds it; then
// `asWritten`, when given, holds the schemes' grids as the file has them, in place of its own.
std::string ReadLearnerScheme(const std::filesystem::path& file, LearnerScheme& scheme,
                              WorkedExample* asWritten = nullptr);

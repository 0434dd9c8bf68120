// "Контрольный тест" for a learner's scheme: it is run on every test line of the worked example
// without windows, next to the correct scheme on the same data. For each line: whether it
// passed, the expected and the obtained output values, the messages of the learner's run, the
// loop it was most likely caught in when it did not end, and where it first departs from the
// correct run (Departure.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/edit/LearnerScheme.h"
#include "core/model/WorkedExample.h"
#include "core/run/Departure.h"
#include "core/run/OutputCheck.h"
#include "core/run/WatchedRun.h"

struct PlacedMessage {
  std::string Text;                 // Windows-1251
  std::optional<BlockPlace> Block;  // the block being executed; none before the run began
};

struct ControlTestResult {
  std::string TestLine;
  std::vector<OutputCheck> Outputs;
  std::vector<PlacedMessage> Messages;  // the learner's run's error messages
  bool StepLimitReached = false;
  std::optional<BlockPlace> Loop;  // the loop a run that reached the step limit was caught in
  std::optional<Departure> FirstDeparture;
  bool Passed() const;
  // The learner's block the report names first: where the run stopped with a message, the
  // loop it did not leave, the condition where it parted from the correct run, or the block
  // of its first wrong value.
  std::optional<BlockPlace> NamedBlock() const;
};

struct ControlTest {
  WorkedExample Learner{}, Correct{};  // the schemes run, as they are in memory
  std::vector<std::string> TestLines;  // Windows-1251
  std::filesystem::path WorkingDir;    // where the runs keep their working files
  std::filesystem::path TableDir;      // where the table files of the test lines lie
  long MaxSteps = 100000;
};

// The control test of a worked example, its runs keeping their working files in `folder`: the
// example's schemes as the correct ones (and as the learner's until the caller sets those), its
// test lines, its table folder. True (failed) when the folder is not there.
[[nodiscard]] bool PrepareControlTest(const WorkedExample& example, const std::filesystem::path& folder,
                                      ControlTest& test);
// The same for a learner's scheme, laid out, in place of the example's schemes. True (failed)
// also when the learner's scheme does not fit the grid.
[[nodiscard]] bool PrepareControlTest(const WorkedExample& example, const LearnerScheme& scheme,
                                      const std::filesystem::path& folder, ControlTest& test);

std::vector<ControlTestResult> RunControlTest(const ControlTest& test);

// The block to show the learner after the report: the one named first for the first test
// line that failed.
std::optional<BlockPlace> BlockToShow(const std::vector<ControlTestResult>& results);

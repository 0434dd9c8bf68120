/*
 * Runs a control test through WatchRun, once for the correct scheme and once for the learner's
 * scheme on each test line, and collects a ControlTestResult per line. The calls go in order:
 * PrepareControlTest fills a ControlTest, RunControlTest produces the results, and BlockToShow
 * picks the block the learner is shown. Both schemes run with the same WatchSettings, so they
 * share the working folder, the table folder and the step limit.
 */
#include "core/run/ControlCheck.h"

#include <algorithm>

#include "core/model/Text1251.h"

// A line passes only when the learner's run gave no message, stopped before the step limit and
// matched every output. An empty Outputs list counts as matching.
bool ControlTestResult::Passed() const {
  return Messages.empty() && !StepLimitReached &&
         std::all_of(Outputs.begin(), Outputs.end(), [](const OutputCheck& o) { return o.Holds(); });
}

// Priority goes first to the block of the first message, then to the endless loop, then to the
// departure's condition, and last to the departure's block. The result can be empty even for a
// failed line, for example when the first message came before any block.
std::optional<BlockPlace> ControlTestResult::NamedBlock() const {
  if (!Messages.empty()) return Messages.front().Block;
  if (StepLimitReached) return Loop;
  if (!FirstDeparture) return std::nullopt;
  return FirstDeparture->Condition ? FirstDeparture->Condition : FirstDeparture->Block;
}

bool PrepareControlTest(const WorkedExample& example, const std::filesystem::path& folder, ControlTest& test) {
  std::error_code ec;
  // A missing folder, or one whose check fails, returns true and leaves `test` unchanged.
  if (!std::filesystem::is_directory(folder, ec)) return true;
  test.Correct = example;
  test.Learner = example;
  test.TestLines.clear();
  for (const std::string& line : example.TestLines) test.TestLines.push_back(Cp1251(line));
  test.WorkingDir = folder;
  test.TableDir = example.TableDir;
  return false;
}

bool PrepareControlTest(const WorkedExample& example, const LearnerScheme& scheme, const std::filesystem::path& folder,
                        ControlTest& test) {
  // Because || short-circuits, PutLearnerScheme writes over test.Learner only after the example
  // part has succeeded.
  return PrepareControlTest(example, folder, test) || PutLearnerScheme(scheme, test.Learner);
}

std::vector<ControlTestResult> RunControlTest(const ControlTest& test) {
  const WatchSettings settings{test.WorkingDir, test.TableDir, test.MaxSteps};
  std::vector<ControlTestResult> results;
  for (const std::string& line : test.TestLines) {
    const WatchedRun correct = WatchRun(test.Correct, line, settings);
    const WatchedRun learner = WatchRun(test.Learner, line, settings);
    ControlTestResult result;
    result.TestLine = line;
    // A run that did not end has no outputs to check.
    if (learner.Ended()) result.Outputs = learner.Outputs;
    // A negative Place means the message has no block. Any other value indexes the learner run's
    // Places.
    for (const RunMessage& m : learner.Messages)
      result.Messages.push_back(
          {m.Text, m.Place < 0 ? std::nullopt : std::optional(learner.Places[static_cast<size_t>(m.Place)])});
    result.StepLimitReached = learner.StepLimitReached;
    if (learner.StepLimitReached) result.Loop = EndlessLoop(learner);
    result.FirstDeparture = FindDeparture(learner, correct);
    results.push_back(std::move(result));
  }
  return results;
}

std::optional<BlockPlace> BlockToShow(const std::vector<ControlTestResult>& results) {
  // Only the first failing line counts, so later failures never change which block is shown.
  auto failed = std::find_if(results.begin(), results.end(), [](const ControlTestResult& r) { return !r.Passed(); });
  return failed == results.end() ? std::nullopt : failed->NamedBlock();
}

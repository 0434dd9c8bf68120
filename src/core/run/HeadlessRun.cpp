/*
 * Runs the engine without windows. It installs a worked example or task file in the working
 * directory, shows the introduction and starts the demonstration. Then it repeats the next-block
 * command until the run ends, the log fails, a stop is requested or the step limit is hit. The
 * working files are removed on every path. Events go to the RecordingView, whose lines the
 * one-argument RunHeadless returns.
 */
#include "core/run/HeadlessRun.h"

#include "core/run/Engine.h"
#include "core/run/Startup.h"

void AddFurtherTestLines(SchemeData& d, const std::vector<std::string>& lines) {
  if (lines.size() < 2) return;
  d.TestCount = static_cast<int>(std::min<size_t>(lines.size(), MaxTestLines));
  for (size_t k = 1; k < static_cast<size_t>(d.TestCount); ++k) d.TestLines[k] = lines[k];
}

namespace {

RunEnd RunToTheEnd(Engine& engine, const SchemeData& d, const RecordingView& view, const HeadlessRun& run) {
  engine.RunProgram();
  // A failed log or a stop request is checked before anything else. A test line that waits for the
  // next is resumed with RunProgram without counting a step.
  for (long step = 0;;) {
    if (view.OutputFailed()) return RunEnd::OutputFailed;
    if (run.StopRequested && *run.StopRequested) return RunEnd::Stopped;
    if (engine.WaitsForNextTest()) {
      engine.RunProgram();
      continue;
    }
    // A run also stops where no cell is current (a procedure that cannot be entered).
    if (!engine.Running() || d.CurRow == 0) return RunEnd::Ended;
    // step counts calls to NextBlockCommand; with MaxSteps 0, StepLimit comes before any block is
    // stepped.
    if (step++ == run.MaxSteps) return RunEnd::StepLimit;
    engine.NextBlockCommand();
  }
}

}  // namespace

RunEnd RunHeadless(const HeadlessRun& run, RecordingView& view) {
  SchemeData d(view);
  const bool notInstalled = run.Example ? ActivateExample(d, *run.Example, run.WorkingDir)
                                        : ActivateTaskFile(d, run.TestLines.empty() ? std::string() : run.TestLines[0],
                                                           run.TaskFile, run.WorkingDir);
  if (notInstalled) {
    CleanUpWorkingFiles(d, run.Example != nullptr);
    return RunEnd::NotInstalled;
  }
  if (!run.Example) AddFurtherTestLines(d, run.TestLines);

  Engine engine(d, view);
  engine.ShowIntroduction();
  engine.StartDemonstration();
  const RunEnd end = RunToTheEnd(engine, d, view, run);
  // AtEnd sees the data before CleanUpWorkingFiles removes the files.
  if (run.AtEnd) run.AtEnd(d);
  CleanUpWorkingFiles(d, run.Example != nullptr);
  return end;
}

std::vector<std::string> RunHeadless(const HeadlessRun& run) {
  RecordingView view;
  (void)RunHeadless(run, view);
  return view.Lines();
}

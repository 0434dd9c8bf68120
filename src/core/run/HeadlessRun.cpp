#include "core/run/HeadlessRun.h"

#include "core/run/Engine.h"
#include "core/run/Startup.h"

std::vector<std::string> RunHeadless(const HeadlessRun& run) {
  RecordingView view(run.Record);
  SchemeData d(view);
  if (run.Example)
    ActivateExample(d, *run.Example, run.WorkingDir);
  else
    ActivateTaskFile(d, run.TestLine, run.TaskFile, run.WorkingDir);

  Engine engine(d, view);
  engine.ShowIntroduction();
  engine.StartDemonstration();
  engine.RunProgram();
  // A run also ends when a test line that is not the last has ended (no current cell).
  for (long step = 0; step < run.MaxSteps && engine.Running() && d.CurRow != 0; ++step) engine.NextBlockCommand();
  CleanUpWorkingFiles(d, run.Example != nullptr);
  return view.Lines();
}

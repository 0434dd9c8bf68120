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
  // A test line that is not the last ends with no current cell; "Исполнить алгоритм" then
  // runs the next one.
  for (long step = 0; step < run.MaxSteps && engine.Running(); ++step) {
    if (d.CurRow == 0) engine.RunProgram();
    engine.NextBlockCommand();
  }
  CleanUpWorkingFiles(d, run.Example != nullptr);
  return view.Lines();
}

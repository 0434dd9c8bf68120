// "Контрольный тест" for a learner's scheme: it is run on every test line of the worked example
// without windows, next to the correct scheme on the same data. For each line: whether it
// passed, the expected and the obtained output values, the messages of the learner's run, and
// the first step where the learner's run departs from the correct one.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct OutputCheck {
  std::string Name;
  std::string Expected, Obtained;  // as the memory views show values; "..." when undefined
  bool Holds() const { return Expected == Obtained; }
};

// The first value the learner's run gives differently from the correct run: the learner's
// block that gave it (0, 0 when the learner's run ended before giving it) and the two values.
struct Departure {
  int Row = 0, Col = 0;
  std::string Name;
  std::string Expected, Obtained;  // empty when that run gave no such value
};

struct ControlTestResult {
  std::string TestLine;
  std::vector<OutputCheck> Outputs;
  std::vector<std::string> Messages;  // the learner's run's error messages
  std::optional<Departure> FirstDeparture;
  bool Passed() const;
};

struct ControlTest {
  std::string LearnerTaskFile, CorrectTaskFile;  // task files (paths in the file system's bytes)
  std::vector<std::string> TestLines;            // Windows-1251
  std::string WorkingDir;                        // where the runs keep their working files
  std::string TableDir;                          // where the table files of the test lines lie
  long MaxSteps = 100000;
};

std::vector<ControlTestResult> RunControlTest(const ControlTest& test);

// The results as the learner reads them, one paragraph a test line (Windows-1251 lines).
std::vector<std::string> ControlTestReport(const std::vector<ControlTestResult>& results);

// The results as the learner reads them, one paragraph a test line (Windows-1251 lines).
std::vector<std::string> ControlTestReport(const std::vector<ControlTestResult>& results);

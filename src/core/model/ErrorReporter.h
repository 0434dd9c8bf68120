// Every modal error message of the core goes through this interface: the windows show a
// message box with the error icon and one OK button; tests and the headless runner record.
#pragma once

#include <string>
#include <vector>

class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // `text` is Windows-1251 with carriage returns as line breaks.
  virtual void ShowError(const std::string& text) = 0;
};

// Keeps every message in order; used by tests and the headless runner.
class RecordingReporter : public ErrorReporter {
 public:
  void ShowError(const std::string& text) override { Messages.push_back(text); }
  std::vector<std::string> Messages;
};

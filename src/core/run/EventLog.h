// Where the recording view sends the lines of the event log, one line at a time as the events
// happen: kept in memory (tests), or written out as they come (the runner's LogWriter). Each
// log says the form its lines are composed in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/run/LogForm.h"

class EventLog {
 public:
  virtual ~EventLog() = default;
  // One line in the log's form, fields already escaped, without its line end.
  virtual void Write(std::string_view line) = 0;
  // Whether a line could not be written; the run then ends.
  virtual bool Failed() const { return false; }
  // The form of the lines: Windows-1251 unless the log says otherwise.
  virtual const LogForm& Form() const { return Cp1251LogForm; }
};

// Keeps every line in order (Windows-1251).
class KeptLog : public EventLog {
 public:
  void Write(std::string_view line) override { Lines.emplace_back(line); }
  std::vector<std::string> Lines;
};

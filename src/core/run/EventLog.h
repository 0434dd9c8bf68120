// Where the recording view sends the lines of the event log, one line at a time as the events
// happen: kept in memory (tests), or written out as they come (the runner's LogWriter).
#pragma once

#include <string>
#include <string_view>
#include <vector>

class EventLog {
 public:
  virtual ~EventLog() = default;
  // One line, Windows-1251, fields already escaped, without its line end.
  virtual void Write(std::string_view line) = 0;
  // Whether a line could not be written; the run then ends.
  virtual bool Failed() const { return false; }
};

// Keeps every line in order.
class KeptLog : public EventLog {
 public:
  void Write(std::string_view line) override { Lines.emplace_back(line); }
  std::vector<std::string> Lines;
};

// Where the recording view sends the lines of the event log, one line at a time as the events
// happen: kept in memory (tests), or written out as they come (the runner's LogWriter). The view
// composes each line in the log's own text, in the log's form, and tells the log when it is whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/run/LogForm.h"
#include "core/run/LogText.h"

class EventLog {
 public:
  explicit EventLog(const LogForm& form) : text_(form) {}
  virtual ~EventLog() = default;
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Where the next line is composed, after the lines the log has not yet taken away.
  LogText& Text() { return text_; }
  // The line composed last in Text() is whole (its fields escaped, without its line end).
  virtual void EndLine() = 0;
  // Whether a line could not be written; the run then ends.
  virtual bool Failed() const { return false; }

 protected:
  LogText text_;
};

// Keeps every line in order, Windows-1251 unless another form is given.
class KeptLog : public EventLog {
 public:
  explicit KeptLog(const LogForm& form = Cp1251LogForm) : EventLog(form) {}
  void EndLine() override {
    Lines.emplace_back(text_.LastLine());
    text_.Clear();
  }
  std::vector<std::string> Lines;
};

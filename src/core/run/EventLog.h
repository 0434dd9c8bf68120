// Where the recording view sends the lines of the event log, one line at a time as the events
// happen: kept in memory (tests), or written out as they come (the runner's LogWriter). The view
// composes each line in the log's own text, in the log's form, and tells the log when it is
// whole; the log takes the lines it has been given once they fill its measure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/run/LogForm.h"
#include "core/run/LogText.h"

class EventLog {
 public:
  // The log takes its lines whenever they hold `takeAt` bytes or more.
  EventLog(const LogForm& form, size_t takeAt) : text_(form), takeAt_(takeAt) {}
  virtual ~EventLog() = default;
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Where the next line is composed, after the lines the log has not yet taken away.
  LogText& Text() { return text_; }
  // The line composed last in Text() is whole.
  void EndLine() {
    if (text_.Text().size() >= takeAt_) TakeLines();
  }
  // Whether a line could not be written; the run then ends.
  virtual bool Failed() const { return false; }

 protected:
  // Takes the lines of Text() and clears it.
  virtual void TakeLines() = 0;

  LogText text_;

 private:
  size_t takeAt_;
};

// Keeps every line in order, without its line end, Windows-1251 unless another form is given.
class KeptLog : public EventLog {
 public:
  explicit KeptLog(const LogForm& form = Cp1251LogForm) : EventLog(form, 0) {}
  std::vector<std::string> Lines;

 private:
  void TakeLines() override {
    const std::string_view line = text_.Text();
    Lines.emplace_back(line.substr(0, line.size() - 1));
    text_.Clear();
  }
};

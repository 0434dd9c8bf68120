// The event log as the page receives it: the lines of the recording view in UTF-8, exactly as
// the command-line runner writes them, handed over in whole lines whenever they fill a buffer's
// worth and at the end of every command, so that memory stays the same however long a run.
#pragma once

#include <functional>
#include <string_view>

#include "core/run/EventLog.h"

class PageLog : public EventLog {
 public:
  using Receiver = std::function<void(std::string_view utf8Lines)>;
  explicit PageLog(Receiver receiver);
  ~PageLog() override = default;

  // Hands over the lines not yet handed over.
  void Flush() { TakeLines(); }

 private:
  void TakeLines() override;

  Receiver receiver_;
};

// The event log written to a stream as it happens, in UTF-8, one line a line: lines gather in
// the log's text, which is written out whenever it holds a buffer's worth, so memory stays the
// same however long the run. The first write error is kept and nothing more is written.
#pragma once

#include <cstdio>
#include <string>

#include "core/run/EventLog.h"

class LogWriter : public EventLog {
 public:
  // Writes to `out`, on which nothing has been done yet.
  explicit LogWriter(std::FILE* out);
  ~LogWriter() override;

  bool Failed() const override { return error_ != 0; }

  // Writes out what the text holds and flushes the stream; true when that or an earlier
  // write failed.
  [[nodiscard]] bool Flush();
  // The system's text for the first write error.
  std::string ErrorText() const;

 private:
  void TakeLines() override;

  std::FILE* out_;
  int error_ = 0;  // errno of the first failed write
};

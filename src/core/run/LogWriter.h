// The event log written to a stream as it happens, in UTF-8, one line a line: lines gather in a
// buffer of fixed size that is written out whenever it fills, so memory stays the same however
// long the run. The first write error is kept and nothing more is written.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/run/EventLog.h"

class LogWriter : public EventLog {
 public:
  explicit LogWriter(std::FILE* out);
  ~LogWriter() override;
  LogWriter(const LogWriter&) = delete;
  LogWriter& operator=(const LogWriter&) = delete;

  void Write(std::string_view line) override;
  bool Failed() const override { return error_ != 0; }
  const LogForm& Form() const override { return Utf8LogForm; }

  // Writes out what the buffer holds and flushes the stream; true when that or an earlier
  // write failed.
  [[nodiscard]] bool Flush();
  // The system's text for the first write error.
  std::string ErrorText() const;

 private:
  void WriteOut();
  void Send(std::string_view bytes);

  std::FILE* out_;
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  int error_ = 0;  // errno of the first failed write
};

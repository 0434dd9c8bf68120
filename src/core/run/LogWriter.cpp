#include "core/run/LogWriter.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr size_t BufferSize = 1 << 18;

}  // namespace

// The stream keeps no buffer of its own: it would only copy the log's text again and split
// each write in two, and every write to the system costs more than the copy.
LogWriter::LogWriter(std::FILE* out) : EventLog(Utf8LogForm, BufferSize), out_(out) {
  std::setvbuf(out_, nullptr, _IONBF, 0);
}

LogWriter::~LogWriter() { (void)Flush(); }

void LogWriter::TakeLines() {
  const std::string_view text = text_.Text();
  if (!text.empty() && !Failed() && std::fwrite(text.data(), 1, text.size(), out_) != text.size())
    error_ = errno ? errno : EIO;
  text_.Clear();
}

bool LogWriter::Flush() {
  TakeLines();
  if (!Failed() && std::fflush(out_) != 0) error_ = errno ? errno : EIO;
  return Failed();
}

std::string LogWriter::ErrorText() const { return std::strerror(error_); }

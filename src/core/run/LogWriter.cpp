#include "core/run/LogWriter.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr size_t BufferSize = 1 << 18;

}  // namespace

LogWriter::LogWriter(std::FILE* out) : EventLog(Utf8LogForm, BufferSize), out_(out) {}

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

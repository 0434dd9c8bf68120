#include "core/run/LogWriter.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr size_t BufferSize = 1 << 16;

}  // namespace

LogWriter::LogWriter(std::FILE* out) : out_(out), buffer_(new char[BufferSize]) {}

LogWriter::~LogWriter() { (void)Flush(); }

void LogWriter::Write(std::string_view line) {
  if (Failed()) return;
  if (BufferSize - used_ <= line.size()) WriteOut();
  if (line.size() >= BufferSize) {  // a line longer than the buffer goes out straight
    Send(line);
    Send("\n");
    return;
  }
  std::memcpy(buffer_.get() + used_, line.data(), line.size());
  used_ += line.size();
  buffer_[used_++] = '\n';
}

void LogWriter::WriteOut() {
  Send({buffer_.get(), used_});
  used_ = 0;
}

void LogWriter::Send(std::string_view bytes) {
  if (!bytes.empty() && !Failed() && std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size())
    error_ = errno ? errno : EIO;
}

bool LogWriter::Flush() {
  WriteOut();
  if (!Failed() && std::fflush(out_) != 0) error_ = errno ? errno : EIO;
  return Failed();
}

std::string LogWriter::ErrorText() const { return std::strerror(error_); }

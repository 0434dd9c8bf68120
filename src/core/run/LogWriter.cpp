#include "core/run/LogWriter.h"

#include <cerrno>
#include <cstring>

#include "core/model/Text1251.h"

namespace {

constexpr size_t BufferSize = 1 << 16;

}  // namespace

LogWriter::LogWriter(std::FILE* out) : out_(out), buffer_(new char[BufferSize]) {}

LogWriter::~LogWriter() { (void)Flush(); }

void LogWriter::Write(std::string_view line) {
  // A line longer than the buffer can hold goes out in pieces.
  constexpr size_t Piece = (BufferSize - 2) / 3;
  do {
    if (Failed()) return;
    const std::string_view piece = line.substr(0, Piece);
    if (BufferSize - used_ < Utf8Room(piece.size()) + 1) WriteOut();
    used_ = static_cast<size_t>(WriteUtf8(buffer_.get() + used_, piece) - buffer_.get());
    line.remove_prefix(piece.size());
  } while (!line.empty());
  buffer_[used_++] = '\n';
}

void LogWriter::WriteOut() {
  if (used_ > 0 && !Failed() && std::fwrite(buffer_.get(), 1, used_, out_) != used_) error_ = errno ? errno : EIO;
  used_ = 0;
}

bool LogWriter::Flush() {
  WriteOut();
  if (!Failed() && std::fflush(out_) != 0) error_ = errno ? errno : EIO;
  return Failed();
}

std::string LogWriter::ErrorText() const { return std::strerror(error_); }

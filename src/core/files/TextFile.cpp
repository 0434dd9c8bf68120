#include "core/files/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/FileMessages.h"
#include "core/files/WorkingFile.h"
#include "core/model/Text1251.h"

namespace M = FileMessages;

std::string ShownPath(const std::filesystem::path& path) { return Cp1251(path.native()); }
std::filesystem::path PathOfText(const std::string& cp1251) { return Utf8(cp1251); }

TextFileReader::TextFileReader(const std::filesystem::path& path, ErrorReporter& er) : path_(path), er_(er) {
  // Not blocking, so that opening a pipe without a writer returns at once.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    notRegular_ = !S_ISDIR(st.st_mode);  // a folder is reported as a file that cannot be found
    close(fd);
    return;
  }
  file_ = fdopen(fd, "rb");
  if (!file_) close(fd);
}

TextFileReader::~TextFileReader() {
  if (file_) std::fclose(file_);
}

void TextFileReader::ReportOpenFailure() const {
  const std::string shown = ShownPath(path_);
  er_.ShowError(notRegular_ ? M::NotARegularFile(shown) : M::CannotFindFile(shown));
}

bool TextFileReader::Eof() {
  if (!file_ || refused_) return true;
  int c = std::fgetc(file_);
  if (c == EOF) return true;
  std::ungetc(c, file_);
  return false;
}

std::string TextFileReader::ReadLine() {
  std::string line;
  if (!file_ || refused_) return line;
  int c;
  while ((c = std::fgetc(file_)) != EOF) {
    if (c == '\n') break;
    if (c == '\r') {
      int next = std::fgetc(file_);
      if (next != '\n' && next != EOF) std::ungetc(next, file_);
      break;
    }
    if (line.size() == MaxLineLength) {
      refused_ = true;
      er_.ShowError(M::LineTooLong(ShownPath(path_), MaxLineLength));
      return {};
    }
    line += static_cast<char>(c);
  }
  return line;
}

bool WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return WriteWorkingFile(path, bytes);
}

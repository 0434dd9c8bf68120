/*
 * Reads Windows-1251 text files line by line through a C stream or whole into a string, and writes
 * lines ending in CR LF, either as a fresh working file or by replacing a user's file. Both
 * readers open through OpenRegularFile, which refuses anything but a regular file before a byte is
 * read. After ReadLine refuses an over-long line, Eof and ReadLine treat the file as ended.
 */
#include "core/files/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/files/FileMessages.h"
#include "core/files/ReplacedFile.h"
#include "core/files/WorkingFile.h"
#include "core/model/Text1251.h"

namespace M = FileMessages;

std::string ShownPath(const std::filesystem::path& path) { return Cp1251(path.native()); }
std::filesystem::path PathOfText(const std::string& cp1251) { return Utf8(cp1251); }

namespace {

// Opens a regular file for reading; -1 otherwise, with `found` telling what bears the name.
// Not blocking, so that opening a pipe without a writer returns at once.
int OpenRegularFile(const std::filesystem::path& path, WholeFile& found, off_t& size) {
  found = WholeFile::Unreadable;
  // O_NONBLOCK keeps open from waiting on a pipe without a writer. The type is then checked by
  // fstat on the open descriptor itself, not on the name.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    found = S_ISDIR(st.st_mode) ? WholeFile::Folder : WholeFile::NotRegular;
    close(fd);
    return -1;
  }
  found = WholeFile::Read;
  size = st.st_size;
  return fd;
}

}  // namespace

TextFileReader::TextFileReader(const std::filesystem::path& path, ErrorReporter& er) : path_(path), er_(er) {
  WholeFile found{};
  off_t size = 0;
  int fd = OpenRegularFile(path, found, size);
  notRegular_ = found == WholeFile::NotRegular;  // a folder is reported as a file that cannot be found
  if (fd < 0) return;
  // From here the stream owns fd and the destructor's fclose closes it. Without a stream, fd is
  // closed here and IsOpen stays false.
  file_ = fdopen(fd, "rb");
  if (!file_) close(fd);
}

WholeFile ReadWholeFile(const std::filesystem::path& path, size_t maxBytes, std::string& bytes) {
  WholeFile found{};
  off_t size = 0;
  int fd = OpenRegularFile(path, found, size);
  if (fd < 0) return found;
  bytes.clear();
  // The file is read as it is now: it may have grown since its size was asked.
  char buffer[65536];
  // The fstat size is checked before the first read and the string before each later one, so a
  // file already over maxBytes is never read. EINTR retries the read.
  while (found == WholeFile::Read) {
    if (static_cast<unsigned long long>(size) > maxBytes || bytes.size() > maxBytes) {
      found = WholeFile::TooLarge;
      break;
    }
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n > 0)
      bytes.append(buffer, static_cast<size_t>(n));
    else if (errno != EINTR)
      found = WholeFile::Unreadable;
  }
  close(fd);
  if (found != WholeFile::Read) bytes.clear();
  return found;
}

TextFileReader::~TextFileReader() {
  if (file_) std::fclose(file_);
}

void TextFileReader::ReportOpenFailure() const {
  const std::string shown = ShownPath(path_);
  er_.ShowError(notRegular_ ? M::NotARegularFile(shown) : M::CannotFindFile(shown));
}

bool TextFileReader::Eof() {
  // Peeks one byte and puts it back, so a last line without a line break is still read before the
  // end is reported.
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
    // CR LF, LF and a lone CR each end a line: "a\r\nb" gives "a", then "b".
    if (c == '\r') {
      int next = std::fgetc(file_);
      if (next != '\n' && next != EOF) std::ungetc(next, file_);
      break;
    }
    // The length is checked before appending, so a line of exactly MaxLineLength bytes is kept and
    // only the byte after that is refused.
    if (line.size() == MaxLineLength) {
      refused_ = true;
      er_.ShowError(M::LineTooLong(ShownPath(path_), MaxLineLength));
      return {};
    }
    line += static_cast<char>(c);
  }
  return line;
}

namespace {

std::string TextFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}

}  // namespace

bool WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  return WriteWorkingFile(path, TextFileBytes(lines));
}

bool ReplaceTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  return ReplaceFile(path, TextFileBytes(lines));
}

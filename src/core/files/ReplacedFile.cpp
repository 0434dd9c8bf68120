#include "core/files/ReplacedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/files/WorkingFile.h"

namespace {

// Creates a hidden temporary file beside `path`, exclusively and never through a link, with the
// permissions a new file gets; -1 when none can be made. `temporary` receives its name.
int CreateTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temporary) {
  const std::string stem = "._" + path.filename().string() + "." + std::to_string(getpid()) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path.parent_path() / (stem + std::to_string(attempt));
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Whether the file holds all of `bytes` on the disk: written, synced and closed.
bool Completed(int fd, std::string_view bytes) {
  const bool written = !WriteAllBytes(fd, bytes) && fsync(fd) == 0;
  return close(fd) == 0 && written;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  if (!path.has_filename()) return true;
  std::filesystem::path temporary;
  int fd = CreateTemporaryBeside(path, temporary);
  if (fd < 0) return true;
  if (Completed(fd, bytes) && rename(temporary.c_str(), path.c_str()) == 0) return false;
  unlink(temporary.c_str());
  return true;
}

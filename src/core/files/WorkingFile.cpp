/*
 * Creates and removes the program's working files by descriptor calls, never through a symbolic
 * link, and compares two paths by the file they reach.
 */
#include "core/files/WorkingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool WriteAllBytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A write that returns 0, or an error other than EINTR, means the file takes no more. A
    // partial write goes on with the rest.
    if (n <= 0) return true;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return false;
}

bool RemoveWorkingFile(const std::filesystem::path& path) { return unlink(path.c_str()) != 0 && errno != ENOENT; }

bool WriteWorkingFile(const std::filesystem::path& path, std::string_view bytes) {
  RemoveWorkingFile(path);  // what cannot be removed makes the exclusive creation fail
  // O_EXCL with O_NOFOLLOW fails if anything still bears the name, a link included, so only a file
  // this call created is written.
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return true;
  const bool written = !WriteAllBytes(fd, bytes);
  const bool closed = close(fd) == 0;
  if (written && closed) return false;
  unlink(path.c_str());  // created exclusively above: the file is this program's own
  return true;
}

bool SameFile(const std::filesystem::path& path, const std::filesystem::path& file) {
  struct stat a {
  }, b{};
  if (stat(path.c_str(), &a) != 0 || stat(file.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/*
 * Takes an exclusive non-blocking flock on ".NAME.lock" beside the file and keeps its descriptor
 * in fd_ while the lock lasts.
 */
#include "core/files/WriterLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

bool WriterLock::Take(const std::filesystem::path& file) {
  Release();
  const std::filesystem::path lockFile = file.parent_path() / ("." + file.filename().string() + ".lock");
  int fd = open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // Only EWOULDBLOCK means another holder; any other failure counts as no conflict.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    return held;
  }
  fd_ = fd;
  return false;
}

void WriterLock::Release() {
  if (fd_ < 0) return;
  close(fd_);  // closing the descriptor ends the lock
  fd_ = -1;
}

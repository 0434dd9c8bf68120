/*
 * Claims a folder by an exclusive non-blocking flock on a descriptor of the folder itself, kept in
 * fd_.
 */
#include "core/model/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

FolderClaim FolderLock::Take(const std::filesystem::path& folder) {
  Release();
  if (folder.empty()) return FolderClaim::Gone;
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Only a missing folder, or a path part that is not a folder, is Gone. Any other open failure
  // gives Taken with no lock held.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FolderClaim::Gone : FolderClaim::Taken;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(fd);
    return FolderClaim::InUse;
  }
  fd_ = fd;
  return FolderClaim::Taken;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  close(fd_);  // closing the last descriptor of the folder ends its lock
  fd_ = -1;
}

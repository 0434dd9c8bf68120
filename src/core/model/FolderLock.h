// An advisory lock on a folder, held from Take until Release or the end of the object: the
// second program that wants the same folder for its working files finds it taken. The lock is
// on the folder itself, so nothing is left behind however the program ends.
#pragma once

#include <filesystem>
#include <utility>

enum class FolderClaim {
  Taken,  // the folder is this program's (or cannot be locked at all, which no other program can either)
  InUse,  // another program holds it
  Gone,   // the folder does not exist (any more)
};

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock() { Release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // The lock goes with the data module that holds it.
  FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FolderLock& operator=(FolderLock&& other) noexcept {
    if (this != &other) {
      Release();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }

  FolderClaim Take(const std::filesystem::path& folder);
  void Release();

 private:
  int fd_ = -1;
};

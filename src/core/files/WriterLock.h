// One writer for a file a program keeps up to date (the learner's kept scheme): the program
// that writes it holds an advisory lock on a lock file beside it, ".NAME.lock", so that a second
// program finds the file taken instead of overwriting the first one's work. The lock file stays
// (it is empty); the lock ends with the program, however it ends.
#pragma once

#include <filesystem>
#include <utility>

class WriterLock {
 public:
  WriterLock() = default;
  ~WriterLock() { Release(); }
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;

  // Takes the lock for `file`, giving up one held before. Returns true when another program
  // holds it. Where no lock file can be made (a folder that cannot be written) the file cannot
  // be written either: that is no conflict, and false is returned.
  [[nodiscard]] bool Take(const std::filesystem::path& file);
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Line-by-line reading and writing of Windows-1251 text files. Paths are Windows-1251 as
// everywhere in the core and are converted to the system's encoding when a file is opened.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class TextFileReader {
 public:
  explicit TextFileReader(const std::string& path);
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  [[nodiscard]] bool IsOpen() const { return file_ != nullptr; }
  [[nodiscard]] bool Eof();
  // The next line without its line break (CR LF, LF or CR).
  std::string ReadLine();

 private:
  std::FILE* file_ = nullptr;
};

// Creates or overwrites the file and writes the lines, each followed by CR LF.
// Returns true (failed) when the file cannot be written.
bool WriteTextFile(const std::string& path, const std::vector<std::string>& lines);

[[nodiscard]] bool FileExists(const std::string& path);
void DeleteFileIfExists(const std::string& path);

// The path as the operating system wants it (UTF-8).
std::string SystemPath(const std::string& path);

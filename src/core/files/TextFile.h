// Line-by-line reading and writing of Windows-1251 text files. A path is the file system's own
// bytes from where it is found to where the file is opened; it becomes Windows-1251 text only
// to be shown in a message (ShownPath). A file named in a text (a table file of a test line) is
// turned into a path by PathOfText.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/LineSource.h"
#include "core/model/ErrorReporter.h"

// No line of any file the program reads can be this long; a longer one is refused, so that a
// file without line breaks is not read into memory whole.
inline constexpr size_t MaxLineLength = 65536;

class TextFileReader : public LineSource {
 public:
  // Opens a regular file only: a device or a pipe would be read forever. Messages go to `er`.
  TextFileReader(const std::filesystem::path& path, ErrorReporter& er);
  ~TextFileReader() override;
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  [[nodiscard]] bool IsOpen() const { return file_ != nullptr; }
  // Shows why the file could not be opened: missing (or a folder), or not a regular file.
  void ReportOpenFailure() const;

  // True at the end of the file, and from a refused over-long line on.
  [[nodiscard]] bool Eof() override;
  // The next line without its line break (CR LF, LF or CR). A line longer than MaxLineLength
  // is refused: the message is shown once, the line comes back empty and the file ends there.
  std::string ReadLine() override;
  // True once an over-long line was refused: the reader must fail rather than go on.
  [[nodiscard]] bool Refused() const override { return refused_; }

 private:
  std::filesystem::path path_;
  ErrorReporter& er_;
  std::FILE* file_ = nullptr;
  bool notRegular_ = false;
  bool refused_ = false;
};

// What reading a whole file found.
enum class WholeFile {
  Read,        // the bytes are the file's
  Unreadable,  // nothing of that name can be opened, or reading it failed
  Folder,      // the name is a folder's
  NotRegular,  // a device, a pipe or a socket: it could be read forever, or never end
  TooLarge,    // larger than was asked for: nothing was read
};

// Reads a regular file whole, at most `maxBytes` of it, into `bytes`.
WholeFile ReadWholeFile(const std::filesystem::path& path, size_t maxBytes, std::string& bytes);

// Creates the file afresh as the program's own (WorkingFile.h: a link or file of that name is
// replaced, never written through) and writes the lines, each followed by CR LF.
// Returns true (failed) when the file cannot be written.
[[nodiscard]] bool WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Replaces a file a person wants back with the lines, each followed by CR LF, whole or not at
// all (ReplacedFile.h). Returns true (failed), the old file unchanged, when it cannot.
[[nodiscard]] bool ReplaceTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

// The path as a message shows it: Windows-1251, "?" for what the code page lacks.
std::string ShownPath(const std::filesystem::path& path);
// The file named by a Windows-1251 text.
std::filesystem::path PathOfText(const std::string& cp1251);

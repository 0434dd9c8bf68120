// Helpers shared by the core tests: UTF-8 literals to the core's Windows-1251, a fresh data
// module with a recording reporter, and a temporary directory for files.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/model/SchemeData.h"
#include "core/model/ErrorReporter.h"
#include "core/model/Text1251.h"

// A UTF-8 literal as the core holds it.
inline std::string W(const std::string& utf8) { return Cp1251(utf8); }

// Recorded messages back in UTF-8, for readable failures.
inline std::vector<std::string> Utf8Messages(const RecordingReporter& r) {
  std::vector<std::string> out;
  for (const std::string& m : r.Messages) out.push_back(Utf8(m));
  return out;
}

// A data module wired to a recording reporter.
struct Fixture {
  RecordingReporter errors;
  SchemeData d{errors};
  std::vector<std::string> Messages() const { return Utf8Messages(errors); }
};

// A directory of its own under the system's temporary directory, removed at the end.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("schemetest_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string Path() const { return path_.string(); }
  // The path of a file in the directory (the name is ASCII or UTF-8, returned in the core's code page).
  std::string File(const std::string& name) const { return W((path_ / name).string()); }
  // Writes the file's bytes exactly; `utf8Content` is converted to Windows-1251.
  std::string Write(const std::string& name, const std::string& utf8Content) const {
    std::ofstream f(path_ / name, std::ios::binary);
    std::string bytes = W(utf8Content);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return File(name);
  }
  std::string Read(const std::string& name) const {
    std::ifstream f(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

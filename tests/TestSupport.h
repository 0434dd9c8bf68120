// Helpers shared by the tests: UTF-8 literals to the core's Windows-1251, a fresh data module
// with a recording reporter and declared entries, readable forms of lists, a temporary directory
// for files, test inputs kept as readable text turned into the program's own file form, and
// guards for the process-wide settings a test changes for a while.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "StoreEntries.h"
#include "core/model/ErrorReporter.h"
#include "core/model/Number.h"
#include "core/model/SchemeData.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"

// Windows-1251 lines back in UTF-8, for readable failures.
inline std::vector<std::string> Utf8Lines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) out.push_back(Utf8(l));
  return out;
}

inline std::vector<std::string> Utf8Messages(const RecordingReporter& r) { return Utf8Lines(r.Messages); }

// A data module wired to a recording reporter, and the entries of its stores (StoreEntries.h).
struct Fixture {
  RecordingReporter errors;
  SchemeData d{errors};
  std::vector<std::string> Messages() const { return Utf8Messages(errors); }

  VarElem& Var(const std::string& name, ElemType typ, Real value = UndefValue) { return AddVar(d, name, typ, value); }
  VectElem& Vect(const std::string& name, ElemType typ, int len) { return AddVect(d, name, typ, len); }
  VectElem& Vect(const std::string& name, ElemType typ, std::initializer_list<Real> values) {
    return AddVect(d, name, typ, values);
  }
  MatrElem& Matr(const std::string& name, ElemType typ, int rows, int cols) {
    return AddMatr(d, name, typ, rows, cols);
  }
  MatrElem& Matr(const std::string& name, ElemType typ, std::initializer_list<std::initializer_list<Real>> rows) {
    return AddMatr(d, name, typ, rows);
  }
};

// The items of an input/output list or of a call's actual parameters as «kind:num», with
// «[index1|index2]» where an index is written, separated by blanks.
template <size_t N>
std::string ListItems(const std::array<InOutElem, N>& list, int count) {
  std::string out;
  for (int k = 0; k < count; ++k) {
    const InOutElem& e = list[static_cast<size_t>(k)];
    out += (k ? " " : "") + std::to_string(ToUnderlying(e.Kind)) + ":" + std::to_string(e.Num);
    if (!e.Index1.empty() || !e.Index2.empty()) out += "[" + e.Index1 + "|" + e.Index2 + "]";
  }
  return out;
}

// "P1, P2, .. Pn": the numbered items with `suffix` after each and the separator between them.
inline std::string Numbered(const std::string& prefix, int n, const std::string& suffix = "",
                            const std::string& separator = ", ") {
  std::string s;
  for (int k = 1; k <= n; ++k) s += (k > 1 ? separator : "") + prefix + std::to_string(k) + suffix;
  return s;
}

// The bytes of a file, empty when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Text kept readable in the source tree (UTF-8, LF line ends) in the form of the program's own
// files: Windows-1251 with CR LF line ends.
inline std::string ProgramFileText(const std::string& utf8) {
  std::string out;
  for (char c : Cp1251(utf8)) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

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
  // The path of a file in the directory, as the file system's own bytes.
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // Writes the file's bytes exactly; `utf8Content` is converted to Windows-1251.
  std::string Write(const std::string& name, const std::string& utf8Content) const {
    return WriteBytes(name, Cp1251(utf8Content));
  }
  // Writes UTF-8 text with LF line ends as the program writes its files (see ProgramFileText).
  std::string WriteProgramFile(const std::string& name, const std::string& utf8Text) const {
    return WriteBytes(name, ProgramFileText(utf8Text));
  }
  std::string Read(const std::string& name) const { return FileBytes(path_ / name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::string WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream f(path_ / name, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return File(name);
  }

  std::filesystem::path path_;
};

// Makes `dir` the current directory until the end of the scope, however the scope is left, so
// that a failed assertion does not leave the tests that follow in the wrong directory.
class CurrentDirScope {
 public:
  explicit CurrentDirScope(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~CurrentDirScope() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
  }
  CurrentDirScope(const CurrentDirScope&) = delete;
  CurrentDirScope& operator=(const CurrentDirScope&) = delete;

 private:
  std::filesystem::path previous_;
};

// Makes `program` the one the process serves until the end of the scope.
class ServedProgramScope {
 public:
  explicit ServedProgramScope(Program program) : previous_(ServedProgram()) { SetServedProgram(program); }
  ~ServedProgramScope() { SetServedProgram(previous_); }
  ServedProgramScope(const ServedProgramScope&) = delete;
  ServedProgramScope& operator=(const ServedProgramScope&) = delete;

 private:
  Program previous_;
};

// Makes `separator` the regional decimal separator until the end of the scope.
class DecimalSeparatorScope {
 public:
  explicit DecimalSeparatorScope(char separator) : previous_(DecimalSeparator()) { SetDecimalSeparator(separator); }
  ~DecimalSeparatorScope() { SetDecimalSeparator(previous_); }
  DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
  DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

 private:
  char previous_;
};

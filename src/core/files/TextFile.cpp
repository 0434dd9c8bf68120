#include "core/files/TextFile.h"

#include <filesystem>

#include "core/model/Text1251.h"

std::string SystemPath(const std::string& path) { return Utf8(path); }

TextFileReader::TextFileReader(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(SystemPath(path), ec)) return;
  file_ = std::fopen(SystemPath(path).c_str(), "rb");
}

TextFileReader::~TextFileReader() {
  if (file_) std::fclose(file_);
}

bool TextFileReader::Eof() {
  if (!file_) return true;
  int c = std::fgetc(file_);
  if (c == EOF) return true;
  std::ungetc(c, file_);
  return false;
}

std::string TextFileReader::ReadLine() {
  std::string line;
  if (!file_) return line;
  int c;
  while ((c = std::fgetc(file_)) != EOF) {
    if (c == '\n') break;
    if (c == '\r') {
      int next = std::fgetc(file_);
      if (next != '\n' && next != EOF) std::ungetc(next, file_);
      break;
    }
    line += static_cast<char>(c);
  }
  return line;
}

bool WriteTextFile(const std::string& path, const std::vector<std::string>& lines) {
  std::FILE* f = std::fopen(SystemPath(path).c_str(), "wb");
  if (!f) return true;
  bool ok = true;
  for (const std::string& l : lines) {
    ok = ok && std::fwrite(l.data(), 1, l.size(), f) == l.size();
    ok = ok && std::fwrite("\r\n", 1, 2, f) == 2;
  }
  const bool closed = std::fclose(f) == 0;
  return !(closed && ok);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(SystemPath(path), ec);
}

void DeleteFileIfExists(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(SystemPath(path), ec);
}

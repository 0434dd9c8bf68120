// The trace picture beside the scheme, as the switch between a caller and a procedure needs
// it. The window layer implements it over its bitmap; the core never holds the picture.
#pragma once

#include <cstdint>
#include <filesystem>

class TraceStorage {
 public:
  virtual ~TraceStorage() = default;
  // Writes the picture to `path` as a standard bitmap file, a working file made afresh
  // (core/files/WorkingFile.h).
  virtual void SaveToFile(const std::filesystem::path& path) = 0;
  // Replaces the picture by the bitmap file at `path`; a file that cannot be read leaves the
  // picture as it is.
  virtual void LoadFromFile(const std::filesystem::path& path) = 0;
  // Fills the whole picture with `color` (0xRRGGBB).
  virtual void Clear(uint32_t color) = 0;
};

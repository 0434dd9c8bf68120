// The trace picture beside the scheme, as the switch between a caller and a procedure needs
// it. The window layer implements it over its bitmap; the core never holds the picture.
#pragma once

#include <cstdint>
#include <string>

class TraceStorage {
 public:
  virtual ~TraceStorage() = default;
  // Writes the picture to `path` (Windows-1251) as a standard bitmap file.
  virtual void SaveToFile(const std::string& path) = 0;
  // Replaces the picture by the bitmap file at `path`; a file that cannot be read leaves the
  // picture as it is.
  virtual void LoadFromFile(const std::string& path) = 0;
  // Fills the whole picture with `color` (0xRRGGBB).
  virtual void Clear(uint32_t color) = 0;
};

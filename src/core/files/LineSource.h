// Where the line readers take their lines from: a text file, or lines already in memory.
#pragma once

#include <string>
#include <vector>

class LineSource {
 public:
  virtual ~LineSource() = default;
  // True when no line is left.
  [[nodiscard]] virtual bool Eof() = 0;
  // The next line without its line break; empty when none is left.
  virtual std::string ReadLine() = 0;
  // True once a line was refused: the reader must fail rather than go on.
  [[nodiscard]] virtual bool Refused() const { return false; }
};

// Lines held in memory, read in their order.
class LineList : public LineSource {
 public:
  explicit LineList(const std::vector<std::string>& lines) : lines_(lines) {}
  [[nodiscard]] bool Eof() override { return next_ == lines_.size(); }
  std::string ReadLine() override { return Eof() ? std::string() : lines_[next_++]; }

 private:
  const std::vector<std::string>& lines_;
  size_t next_ = 0;
};

#include "model/WriteUtilsB.h"

#include <vector>

#include "model/TextFile.h"

std::string SchemeRowLine(const BlockGrid& grid, int row, int cols) {
  std::string line;
  for (int c = 1; c <= cols; ++c) {
    const BlockElem& b = grid.Cell(row, c);
    line += std::to_string(b.Kind) + "\\ " + b.Text + "\\ " + std::to_string(b.Arrow) + "\\ " +
            std::to_string(b.Level) + "\\\\  ";
  }
  return line;
}

bool WriteScheme(const std::string& path, const BlockGrid& grid, int rows, int cols) {
  std::vector<std::string> lines = {"#LastBlRow = " + std::to_string(rows), "#LastBlCol = " + std::to_string(cols)};
  // The header records rows and cols as they were given, while the row lines stop at MaxRows and
  // the cells at MaxCols.
  for (int r = 1; r <= rows && r <= MaxRows; ++r) lines.push_back(SchemeRowLine(grid, r, std::min(cols, MaxCols)));
  return WriteTextFile(path, lines);
}

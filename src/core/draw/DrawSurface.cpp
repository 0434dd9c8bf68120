#include "core/draw/DrawSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// How many pixels row `row` of a rounded figure `rows` high is indented at each side: a pixel
// belongs to the figure when its centre lies inside. Rows are measured from the nearer edge, so
// that the figure is symmetric top to bottom and left to right whatever the rounding.
int RowIndent(int row, int rows, double cornerA, double cornerB) {
  double fromEdge = std::min(row, rows - 1 - row) + 0.5;
  double dy = std::max(0.0, cornerB - fromEdge);
  double dx = cornerA * std::sqrt(std::max(0.0, 1 - (dy / cornerB) * (dy / cornerB)));
  return std::max(0, static_cast<int>(std::ceil(cornerA - dx - 0.5)));
}

}  // namespace

// The figure is laid out pixel by pixel, row by row; its outline is the pixels of each row that
// the rows above and below do not cover, and the rest is filled with the brush.
void DrawSurface::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  int rows = bottom - top, columns = right - left;
  if (rows <= 0 || columns <= 0) return;
  double cornerA = std::min(cornerWidth, columns) / 2.0, cornerB = std::min(cornerHeight, rows) / 2.0;
  std::vector<int> indent(static_cast<size_t>(rows));
  for (int row = 0; row < rows; ++row)
    indent[static_cast<size_t>(row)] = cornerB > 0 ? RowIndent(row, rows, cornerA, cornerB) : 0;
  auto at = [&](int row) { return indent[static_cast<size_t>(row)]; };
  for (int row = 0; row < rows; ++row) {
    int first = left + at(row), last = right - 1 - at(row);
    int y = top + row;
    if (row == 0 || row == rows - 1) {
      FillRect(first, y, last + 1, y + 1, pen_);
      continue;
    }
    int inner = std::max({at(row - 1), at(row + 1), at(row) + 1});
    int edge = std::min(inner - at(row), (last - first + 1) / 2);
    FillRect(first, y, first + edge, y + 1, pen_);
    FillRect(first + edge, y, last + 1 - edge, y + 1, brush_);
    FillRect(last + 1 - edge, y, last + 1, y + 1, pen_);
  }
}

void DrawSurface::Ellipse(int left, int top, int right, int bottom) {
  RoundRect(left, top, right, bottom, right - left, bottom - top);
}

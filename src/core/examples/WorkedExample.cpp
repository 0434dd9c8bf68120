/*
 * Writes an example's schemes as task-file lines. TaskFileLines emits the main scheme, then each
 * procedure in order, then "!". AppendScheme writes a scheme's two size headers and one line per
 * row, looking up each grid place in the cell list.
 */
#include "core/examples/WorkedExample.h"

#include "core/model/Text1251.h"

namespace {

const ExampleCell* FindCell(const ExampleScheme& scheme, int row, int col) {
  // Linear search: when two cells share a place, the first listed wins, and listed cells outside
  // Rows × Cols are never looked up.
  for (const ExampleCell& cell : scheme.Cells)
    if (cell.Row == row && cell.Col == col) return &cell;
  return nullptr;
}

std::string CellText(const ExampleCell* cell) {
  // An unlisted cell is written with the same four fields as a listed one, all zero and with empty
  // text.
  if (!cell) return "0\\ \\ 0\\ 0\\\\";
  return std::to_string(static_cast<int>(cell->Kind)) + "\\ " + Cp1251(cell->Text) + "\\ " + std::to_string(static_cast<int>(cell->Arrow)) + "\\ " +
         std::to_string(cell->Level) + "\\\\";
}

void AppendScheme(std::vector<std::string>& lines, const ExampleScheme& scheme) {
  lines.push_back("#LastBlRow = " + std::to_string(scheme.Rows));
  lines.push_back("#LastBlCol = " + std::to_string(scheme.Cols));
  for (int r = 1; r <= scheme.Rows; ++r) {
    std::string line;
    for (int c = 1; c <= scheme.Cols; ++c) {
      line += CellText(FindCell(scheme, r, c));
      if (c < scheme.Cols) line += "  ";
    }
    lines.push_back(line);
  }
}

}  // namespace

std::vector<std::string> TaskFileLines(const WorkedExample& ex) {
  std::vector<std::string> lines;
  AppendScheme(lines, ex.Main);
  for (const ExampleScheme& proc : ex.Procedures) AppendScheme(lines, proc);
  lines.push_back("!");
  return lines;
}

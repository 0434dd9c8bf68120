#include "core/examples/WorkedExample.h"

#include "core/model/Text1251.h"

std::vector<std::string> TaskFileLines(const WorkedExample& ex) {
  std::vector<std::string> lines = {"#LastBlRow = " + std::to_string(ex.Rows),
                                    "#LastBlCol = " + std::to_string(ex.Cols)};
  for (int r = 1; r <= ex.Rows; ++r) {
    std::string line;
    for (int c = 1; c <= ex.Cols; ++c) {
      int kind = 0, arrow = 0;
      std::string text;
      for (const ExampleCell& cell : ex.Cells)
        if (cell.Row == r && cell.Col == c) {
          kind = cell.Kind;
          arrow = cell.Arrow;
          text = Cp1251(cell.Text);
        }
      line += std::to_string(kind) + "\\ " + text + "\\ " + std::to_string(arrow) + "\\ 0\\\\";
      if (c < ex.Cols) line += "  ";
    }
    lines.push_back(line);
  }
  lines.push_back("!");
  return lines;
}

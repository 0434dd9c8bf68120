/*
 * Builds engine grids from the cells written out in compiled-in example sources.
 */
#include "core/model/WorkedExample.h"

#include "core/model/Text1251.h"

SchemeGrid SchemeOfCells(int rows, int cols, const std::vector<ExampleCell>& cells) {
  SchemeGrid scheme{{}, rows, cols};
  for (const ExampleCell& c : cells)
    scheme.Blocks.Cell(c.Row, c.Col) = {c.Kind, Cp1251(c.Text), c.Arrow, static_cast<uint8_t>(c.Level)};
  return scheme;
}

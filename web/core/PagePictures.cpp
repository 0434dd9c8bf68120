/*
 * Sizes the page's scheme picture and draws it tile by tile: each used cell gets a tile shifted by
 * the one-pixel margin and filled with the background before its block, with the chosen cell in
 * the current colour; trace text is turned into Windows-1251 before it is drawn.
 */
#include "PagePictures.h"

#include <algorithm>

#include "core/draw/BlockShapes.h"
#include "core/draw/DrawStyle.h"
#include "core/draw/TraceLine.h"
#include "core/model/Text1251.h"

namespace {

// Clamped so that a negative or oversized last block never sizes or walks the picture beyond the
// grid.
int Columns(const SchemeData& d) { return std::clamp(d.LastBlCol, 0, MaxCols); }
int Rows(const SchemeData& d) { return std::clamp(d.LastBlRow, 0, MaxRows); }

}  // namespace

// One pixel of margin on the left and on the top, as the tiles are placed on the desktop.
int SchemePictureWidth(const SchemeData& d) { return CellWidth * Columns(d) + 1; }
int SchemePictureHeight(const SchemeData& d) { return CellHeight * Rows(d) + 1; }

void DrawSchemePicture(CanvasSurface& c, SchemeData& d, int currentRow, int currentCol) {
  c.FillRect(0, 0, SchemePictureWidth(d), SchemePictureHeight(d), d.BackColor);
  for (int col = 1; col <= Columns(d); ++col) {
    for (int row = 1; row <= Rows(d); ++row) {
      const BlockElem& cell = d.Blocks.Cell(row, col);
      if (cell.Kind == BlockKind::None) continue;  // its tile is the background
      // For example, the cell at row 2, column 3 starts at x = 2·CellWidth + 1, y = CellHeight +
      // 1.
      c.BeginTile(CellWidth * (col - 1) + 1, CellHeight * (row - 1) + 1, CellWidth, CellHeight);
      c.FillRect(0, 0, CellWidth, CellHeight, d.BackColor);
      DrawBlock(c, cell, row == currentRow && col == currentCol ? CurrentColor : WhiteColor, d);
      c.EndTile();
    }
  }
}

void DrawTracePicture(CanvasSurface& c, const SchemeData& d, int y, Colour colour, std::string_view utf8, bool title) {
  DrawTraceLine(c, d.BackColor, y, colour, Cp1251(utf8), title);
}

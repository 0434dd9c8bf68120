#include "ui/draw/SchemePicture.h"

#include <algorithm>

#include "ui/draw/BlockShapes.h"
#include "ui/draw/Canvas.h"
#include "ui/draw/DrawStyle.h"
#include "ui/draw/TileCache.h"

QImage NewBitmap(int width, int height, qreal ratio) {
  QImage bitmap(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
  bitmap.setDevicePixelRatio(ratio);
  return bitmap;
}

void ClearBitmap(QImage& bitmap, QColor back) { bitmap.fill(back); }

void ClearPaintBox(QPainter& paintBox, QSize size, QColor back) { paintBox.fillRect(QRect(QPoint(0, 0), size), back); }

QImage DrawTile(const BlockElem& cell, QColor fill, SchemeData& d, qreal ratio) {
  QImage tile = NewBitmap(CellWidth, CellHeight, ratio);
  ClearBitmap(tile, ToQColor(d.BackColor));
  QPainter painter(&tile);
  Canvas canvas(painter);
  DrawBlock(canvas, cell, fill, d);
  return tile;
}

namespace {

// Draws cell (row, col) of Blocks into `scheme` at its place. A tile whose top lies 70 or more
// pixels above the paint box, or at or below its bottom, is skipped.
void DrawCell(QImage& scheme, int paintBoxHeight, SchemeData& d, TileCache& tiles, int row, int col, QColor fill) {
  int y = CellHeight * (row - 1) + 1 - d.ScrollY;
  int x = CellWidth * (col - 1) + 1 - d.ScrollX;
  if (y <= -CellHeight || y >= paintBoxHeight) return;
  QImage tile = tiles.Tile(d.Blocks.Cell(row, col), fill, d, scheme.devicePixelRatio());
  QPainter painter(&scheme);
  painter.drawImage(QPoint(x, y), tile);
}

}  // namespace

void DrawWholeScheme(QImage& scheme, int paintBoxHeight, SchemeData& d, TileCache& tiles) {
  ClearBitmap(scheme, ToQColor(d.BackColor));
  for (int col = 1; col <= d.LastBlCol && col <= MaxCols; ++col) {
    for (int row = 1; row <= d.LastBlRow && row <= MaxRows; ++row) {
      if (d.Blocks.Cell(row, col).Kind == bkNone) continue;  // its tile is the background just filled
      QColor fill = row == d.CurRow && col == d.CurCol ? CurrentColor : WhiteColor;
      DrawCell(scheme, paintBoxHeight, d, tiles, row, col, fill);
    }
  }
}

QSize SchemeExtent(const SchemeData& d) {
  const int cols = std::min(d.LastBlCol, MaxCols), rows = std::min(d.LastBlRow, MaxRows);
  return QSize(std::max(0, CellWidth * cols + 1 - d.ScrollX), std::max(0, CellHeight * rows + 1 - d.ScrollY));
}

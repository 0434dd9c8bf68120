/*
 * Draws the scheme's block grid into a device-pixel-ratio-aware image. Each visible cell is
 * painted into its own CellWidth by CellHeight tile by DrawBlock, then copied into the scheme
 * image at its scrolled position. The current cell gets CurrentColor and the others WhiteColor.
 * SchemeExtent gives the size the scrolled grid covers.
 */
#include "draw/SchemePicture.h"

#include <algorithm>

#include "draw/BlockShapes.h"
#include "draw/Canvas.h"
#include "draw/DrawStyle.h"

// The backing store has physical pixels, so 100×50 at ratio 1.5 gives 150×75 pixels. Setting the
// ratio lets painters keep using logical coordinates.
QImage NewBitmap(int width, int height, qreal ratio) {
  QImage bitmap(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
  bitmap.setDevicePixelRatio(ratio);
  return bitmap;
}

void ClearBitmap(QImage& bitmap, QColor back) { bitmap.fill(back); }

void ClearPaintBox(QPainter& paintBox, QSize size, QColor back) { paintBox.fillRect(QRect(QPoint(0, 0), size), back); }

QImage DrawTile(const BlockElem& cell, QColor fill, DataBlSch& d, qreal ratio) {
  QImage tile = NewBitmap(CellWidth, CellHeight, ratio);
  ClearBitmap(tile, ToQColor(d.BackColor));
  QPainter painter(&tile);
  Canvas canvas(painter);
  DrawBlock(canvas, cell, fill, d);
  return tile;
}

// Row and col are 1-based. For example, row 3 with ScrollY 20 is drawn at y = 2·CellHeight + 1 −
// 20. Rows wholly above or below the paint box are skipped before a tile is made; columns are not
// tested.
void DrawPictureH(QImage& scheme, int paintBoxHeight, DataBlSch& d, int row, int col, QColor fill) {
  int y = CellHeight * (row - 1) + 1 - d.ScrollY;
  int x = CellWidth * (col - 1) + 1 - d.ScrollX;
  if (y <= -CellHeight || y >= paintBoxHeight) return;
  QImage tile = DrawTile(d.Blocks.Cell(row, col), fill, d, scheme.devicePixelRatio());
  QPainter painter(&scheme);
  painter.drawImage(QPoint(x, y), tile);
}

void DrawWholeSchemeH(QImage& scheme, int paintBoxHeight, DataBlSch& d) {
  ClearBitmap(scheme, ToQColor(d.BackColor));
  for (int col = 1; col <= d.LastBlCol && col <= MaxCols; ++col) {
    for (int row = 1; row <= d.LastBlRow && row <= MaxRows; ++row) {
      QColor fill = row == d.CurRow && col == d.CurCol ? CurrentColor : WhiteColor;
      DrawPictureH(scheme, paintBoxHeight, d, row, col, fill);
    }
  }
}

// Logical size of the grid, capped at MaxRows and MaxCols, minus the scroll offset and clamped at
// 0 once it is scrolled past.
QSize SchemeExtent(const DataBlSch& d) {
  const int cols = std::min(d.LastBlCol, MaxCols), rows = std::min(d.LastBlRow, MaxRows);
  return QSize(std::max(0, CellWidth * cols + 1 - d.ScrollX), std::max(0, CellHeight * rows + 1 - d.ScrollY));
}

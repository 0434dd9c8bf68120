#include "ui/draw/SchemePicture.h"

#include <algorithm>

#include "ui/draw/BlockShapes.h"
#include "ui/draw/Canvas.h"
#include "ui/draw/DrawStyle.h"
#include "core/model/RecentMemo.h"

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

// What the tile of a cell depends on, for the kinds drawn from the cell alone (a procedure's
// cells also show what the procedure's header and call say).
struct TileKey {
  BlockElem Cell;
  QRgb Fill = 0;
  QRgb Back = 0;
  qreal Ratio = 1;
  bool operator==(const TileKey&) const = default;
};

bool DrawnFromCellAlone(int kind) { return kind != bkProcCall && kind != bkProcBegin && kind != bkProcEnd; }

// The tiles drawn last are kept: every step redraws the whole scheme, and the tiles' texts are
// most of its cost. A kept tile is the bitmap DrawTile made for the same cell and colours.
QImage Tile(const BlockElem& cell, QColor fill, SchemeData& d, qreal ratio) {
  if (!DrawnFromCellAlone(cell.Kind)) return DrawTile(cell, fill, d, ratio);
  thread_local RecentMemo<TileKey, QImage, 48> tiles;
  const TileKey key{cell, fill.rgba(), ToQColor(d.BackColor).rgba(), ratio};
  return tiles.Get(key, [&] { return key; }, [&](const TileKey&) { return DrawTile(cell, fill, d, ratio); });
}

}  // namespace

void DrawCell(QImage& scheme, int paintBoxHeight, SchemeData& d, int row, int col, QColor fill) {
  int y = CellHeight * (row - 1) + 1 - d.ScrollY;
  int x = CellWidth * (col - 1) + 1 - d.ScrollX;
  if (y <= -CellHeight || y >= paintBoxHeight) return;
  QImage tile = Tile(d.Blocks.Cell(row, col), fill, d, scheme.devicePixelRatio());
  QPainter painter(&scheme);
  painter.drawImage(QPoint(x, y), tile);
}

void DrawWholeScheme(QImage& scheme, int paintBoxHeight, SchemeData& d) {
  ClearBitmap(scheme, ToQColor(d.BackColor));
  for (int col = 1; col <= d.LastBlCol && col <= MaxCols; ++col) {
    for (int row = 1; row <= d.LastBlRow && row <= MaxRows; ++row) {
      if (d.Blocks.Cell(row, col).Kind == bkNone) continue;  // its tile is the background just filled
      QColor fill = row == d.CurRow && col == d.CurCol ? CurrentColor : WhiteColor;
      DrawCell(scheme, paintBoxHeight, d, row, col, fill);
    }
  }
}

QSize SchemeExtent(const SchemeData& d) {
  const int cols = std::min(d.LastBlCol, MaxCols), rows = std::min(d.LastBlRow, MaxRows);
  return QSize(std::max(0, CellWidth * cols + 1 - d.ScrollX), std::max(0, CellHeight * rows + 1 - d.ScrollY));
}

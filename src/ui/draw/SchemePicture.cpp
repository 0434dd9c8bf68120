/*
 * Keeps the scheme picture as a list of tiles, one for each used block cell whose tile reaches
 * into the paint box, and paints them on demand. Redraw builds the list and draws a tile at once
 * only when DrawnFromCellAlone rejects its kind; Pixels draws any other tile afresh each time it
 * is painted. Redraw walks the old and the new lists in step, so the region it returns holds only
 * tiles that appeared, vanished or changed. When the background colour changed, the region is the
 * whole picture. Paint fills the background and then draws the tiles that meet the asked area.
 */
#include "ui/draw/SchemePicture.h"

#include "core/draw/BlockShapes.h"
#include "core/draw/DrawStyle.h"
#include "ui/draw/PainterSurface.h"
#include "ui/draw/QtDrawStyle.h"

QImage NewBitmap(int width, int height, qreal ratio) {
  // The image is sized in device pixels: 180 logical pixels at a ratio of 1.5 give 270.
  QImage bitmap(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
  bitmap.setDevicePixelRatio(ratio);
  return bitmap;
}

void ClearBitmap(QImage& bitmap, QColor back) { bitmap.fill(back); }

void ClearPaintBox(QPainter& paintBox, QSize size, QColor back) { paintBox.fillRect(QRect(QPoint(0, 0), size), back); }

namespace {

// A tile cleared to `back` and drawn by `draw`.
template <typename Drawing>
QImage NewTile(QColor back, qreal ratio, Drawing draw) {
  QImage tile = NewBitmap(CellWidth, CellHeight, ratio);
  ClearBitmap(tile, back);
  QPainter painter(&tile);
  PainterSurface surface(painter);
  draw(surface);
  return tile;
}

QRect TileRect(QPoint place) { return QRect(place, QSize(CellWidth, CellHeight)); }

// Tiles are listed by column, then by row: by their places from left to right, then downwards.
bool Before(QPoint a, QPoint b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); }

}  // namespace

QImage DrawTile(const BlockElem& cell, QColor fill, const SchemeData& d, qreal ratio) {
  return NewTile(ToQColor(d.BackColor), ratio, [&](DrawSurface& c) { DrawBlock(c, cell, FromQColor(fill), d); });
}

void SchemePicture::Create(QSize size, qreal ratio, QColor back) {
  size_ = size;
  ratio_ = ratio;
  Clear(back);
}

void SchemePicture::Destroy() {
  size_ = QSize();
  tiles_.clear();
}

void SchemePicture::Clear(QColor back) {
  back_ = back;
  tiles_.clear();
}

QRegion SchemePicture::Redraw(const SchemeData& d, int paintBoxHeight) {
  std::vector<Tile> shown;
  // Columns in the outer loop and rows in the inner loop list the tiles in the order that Before
  // and Difference expect.
  for (int col = 1; col <= d.LastBlCol && col <= MaxCols; ++col) {
    for (int row = 1; row <= d.LastBlRow && row <= MaxRows; ++row) {
      const BlockElem& cell = d.Blocks.Cell(row, col);
      if (cell.Kind == BlockKind::None) continue;  // its tile is the background
      // With no scroll, the cell in row 1 and column 2 lands at (181, 1), one pixel in from the
      // left and top of its grid slot.
      const QPoint place(CellWidth * (col - 1) + 1 - d.ScrollX, CellHeight * (row - 1) + 1 - d.ScrollY);
      // A top at -70 or above means the tile's last row is above row 0, so it cannot be seen.
      if (place.y() <= -CellHeight || place.y() >= paintBoxHeight) continue;
      const QColor fill = row == d.CurRow && col == d.CurCol ? ToQColor(CurrentColor) : ToQColor(WhiteColor);
      shown.push_back({place, cell, fill, DrawnFromCellAlone(cell.Kind) ? QImage() : DrawTile(cell, fill, d, ratio_)});
    }
  }
  const QColor back = ToQColor(d.BackColor);
  const QRect whole(QPoint(0, 0), size_);
  // A new background changes every pixel of the picture, so the whole rectangle is reported.
  const QRegion changed = back == back_ ? Difference(shown) & whole : QRegion(whole);
  back_ = back;
  tiles_ = std::move(shown);
  return changed;
}

// The places of the tiles that are not in both lists alike.
QRegion SchemePicture::Difference(const std::vector<Tile>& shown) const {
  QRegion changed;
  // Both lists are sorted the same way, so one merge-like pass pairs the tiles that share a place.
  auto was = tiles_.begin(), is = shown.begin();
  while (was != tiles_.end() || is != shown.end()) {
    // An old place that comes first is missing from the new list: that tile vanished.
    if (is == shown.end() || (was != tiles_.end() && Before(was->Place, is->Place))) {
      changed += TileRect((was++)->Place);
    } else if (was == tiles_.end() || Before(is->Place, was->Place)) {
      // A new place that comes first is a tile that appeared.
      changed += TileRect((is++)->Place);
    } else {
      // At the same place, the tile counts as changed only when some field differs, the drawn
      // image included.
      if (!(*was == *is)) changed += TileRect(is->Place);
      ++was;
      ++is;
    }
  }
  return changed;
}

QImage SchemePicture::Pixels(const Tile& tile) const {
  // A tile that Redraw already drew is used as it is.
  if (!tile.Drawn.isNull()) return tile.Drawn;
  return NewTile(back_, ratio_,
                 [&](DrawSurface& c) { DrawCellBlock(c, tile.Cell, FromQColor(tile.Fill), FromQColor(back_)); });
}

void SchemePicture::Paint(QPainter& painter, QPoint at, const QRegion& area) const {
  const QRect whole(at, size_);
  painter.save();
  // Clipping to the area within the picture keeps the background fill from reaching anywhere else.
  painter.setClipRegion(area & whole, Qt::IntersectClip);
  painter.fillRect(whole, back_);
  for (const Tile& tile : tiles_) {
    const QRect place = TileRect(at + tile.Place);
    if (area.intersects(place)) painter.drawImage(place.topLeft(), Pixels(tile));
  }
  painter.restore();
}

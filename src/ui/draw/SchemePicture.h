// The scheme picture: every cell of the grid is a 180 by 70 tile, drawn into a tile bitmap
// and copied to its place less the scroll offsets. The window paints the picture into its
// paint box at (PicLeft, 0).
//
// The picture keeps no bitmap of its own. A redraw takes which tile lies where and in which
// colours; painting draws the tiles it is asked for afresh, straight into the paint box. So the
// picture costs no memory beyond the cells it shows, and since a redraw tells which tiles look
// different, a step of a run paints again only the tiles it changed.
//
// Bitmaps carry the screen's device-pixel ratio: their sizes and all coordinates are logical
// pixels, so a picture is as sharp as the screen allows and keeps its layout.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <vector>

#include "core/model/SchemeData.h"

// A bitmap of `width` by `height` logical pixels at `ratio` device pixels per pixel.
QImage NewBitmap(int width, int height, qreal ratio);

// Fills the whole bitmap with `back`.
void ClearBitmap(QImage& bitmap, QColor back);

// Fills the paint box's whole area with `back`.
void ClearPaintBox(QPainter& paintBox, QSize size, QColor back);

// The tile of a cell drawn on its own, cleared to BackColor first.
QImage DrawTile(const BlockElem& cell, QColor fill, const SchemeData& d, qreal ratio);

class SchemePicture {
 public:
  // A picture of `size` at `ratio` device pixels per pixel, showing nothing but `back`.
  void Create(QSize size, qreal ratio, QColor back);

  // No picture until created again.
  void Destroy();

  bool IsNull() const { return size_.isEmpty(); }
  QSize Size() const { return size_; }
  QColor Back() const { return back_; }

  // Whether the picture shows nothing but its background.
  bool Blank() const { return tiles_.empty(); }

  // Shows nothing but `back`.
  void Clear(QColor back);

  // Takes every used cell of `d` on d.BackColor, the cell (CurRow, CurCol) in the current
  // colour. A tile whose top lies 70 or more pixels above the paint box, or at or below its
  // bottom, is left out. Returns the part of the picture that looks different now.
  QRegion Redraw(const SchemeData& d, int paintBoxHeight);

  // Paints the part of the picture that lies in `area`, with the picture's top left corner at
  // `at`; nothing outside the picture's own rectangle is touched.
  void Paint(QPainter& painter, QPoint at, const QRegion& area) const;

 private:
  // A tile at its place in the picture. A tile drawn from its cell alone is drawn when it is
  // painted; any other is kept as the redraw drew it.
  struct Tile {
    QPoint Place;
    BlockElem Cell;
    QColor Fill;
    QImage Drawn;
    bool operator==(const Tile&) const = default;
  };

  QImage Pixels(const Tile& tile) const;
  QRegion Difference(const std::vector<Tile>& shown) const;

  QSize size_;
  qreal ratio_ = 1;
  QColor back_;
  std::vector<Tile> tiles_;  // by column, then by row
};

// The tiles of the scheme picture drawn last. Every step of a run redraws the whole scheme, and
// drawing the tiles' texts is most of its cost, so a redraw takes a kept tile where it can. A
// kept tile is exactly the bitmap DrawTile makes for the same cell, colours and pixel ratio.
// The owner of a scheme picture owns its cache.
#pragma once

#include <QColor>
#include <QImage>
#include <array>

#include "core/model/SchemeData.h"

class TileCache {
 public:
  // The tile of `cell` with `fill` on d.BackColor at `ratio` device pixels per pixel: a kept
  // one, or one drawn now and kept in place of the tile used longest ago. The cells of a
  // procedure's header, end and call also show what the procedure says, so they are drawn
  // every time.
  QImage Tile(const BlockElem& cell, QColor fill, SchemeData& d, qreal ratio);

 private:
  static constexpr size_t Capacity = 48;

  // What a tile drawn from its cell alone depends on.
  struct TileKey {
    BlockElem Cell;
    QRgb Fill = 0;
    QRgb Back = 0;
    qreal Ratio = 1;
    bool operator==(const TileKey&) const = default;
  };

  struct KeptTile {
    TileKey Key;
    QImage Tile;
    unsigned long long LastUse = 0;  // the use counter at its last use; 0 while the place is empty
  };

  std::array<KeptTile, Capacity> kept_{};
  unsigned long long uses_ = 0;
};

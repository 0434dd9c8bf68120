/*
 * Keeps up to 48 drawn tiles keyed by cell, colours and ratio, and replaces the least recently
 * used on a miss.
 */
#include "ui/draw/TileCache.h"

#include "ui/draw/DrawStyle.h"
#include "ui/draw/SchemePicture.h"

namespace {

bool DrawnFromCellAlone(int kind) { return kind != bkProcCall && kind != bkProcBegin && kind != bkProcEnd; }

}  // namespace

QImage TileCache::Tile(const BlockElem& cell, QColor fill, SchemeData& d, qreal ratio) {
  if (!DrawnFromCellAlone(cell.Kind)) return DrawTile(cell, fill, d, ratio);
  const TileKey key{cell, fill.rgba(), ToQColor(d.BackColor).rgba(), ratio};
  ++uses_;
  KeptTile* oldest = &kept_[0];
  for (KeptTile& k : kept_) {
    if (k.LastUse != 0 && k.Key == key) {
      k.LastUse = uses_;
      return k.Tile;
    }
    // Empty places have LastUse 0, below any used place, so they are filled before a kept tile is
    // replaced.
    if (k.LastUse < oldest->LastUse) oldest = &k;
  }
  *oldest = KeptTile{key, DrawTile(cell, fill, d, ratio), uses_};
  return oldest->Tile;
}

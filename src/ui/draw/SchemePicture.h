// The scheme picture: every cell of the grid is a 180 by 70 tile, drawn into a tile bitmap
// and copied into the scheme bitmap at its place less the scroll offsets. The window copies
// the scheme bitmap to its paint box at (PicLeft, 0).
//
// Bitmaps carry the screen's device-pixel ratio: their sizes and all coordinates are logical
// pixels, so a picture is as sharp as the screen allows and keeps its layout.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include "core/model/SchemeData.h"

class TileCache;

// A bitmap of `width` by `height` logical pixels at `ratio` device pixels per pixel.
QImage NewBitmap(int width, int height, qreal ratio);

// Fills the whole bitmap with `back`.
void ClearBitmap(QImage& bitmap, QColor back);

// Fills the paint box's whole area with `back`.
void ClearPaintBox(QPainter& paintBox, QSize size, QColor back);

// The tile of a cell drawn on its own, cleared to BackColor first.
QImage DrawTile(const BlockElem& cell, QColor fill, SchemeData& d, qreal ratio);

// Clears `scheme` and draws every used cell, the cell (CurRow, CurCol) in the current colour,
// taking kept tiles from `tiles`. A tile whose top lies 70 or more pixels above the paint box,
// or at or below its bottom, is skipped.
void DrawWholeScheme(QImage& scheme, int paintBoxHeight, SchemeData& d, TileCache& tiles);

// The part of the scheme bitmap, from its top left corner, that the tiles of the used cells
// reach at the current scroll offsets; DrawWholeScheme leaves the rest background.
QSize SchemeExtent(const SchemeData& d);

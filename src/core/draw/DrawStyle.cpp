/*
 * Builds the drawing fonts, converting point sizes to pixels at 96 dots per inch.
 */
#include "core/draw/DrawStyle.h"

#include <cmath>

// For example, 8 points gives 8 * 96 / 72 = 10.67, which rounds to 11.
int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

FontSpec KeywordFont() { return {"Arial", PointsToPixels(8), true, true}; }

FontSpec ContentFont() { return {"Arial", PointsToPixels(8), true, false}; }

FontSpec ContentFontOfSize(int pixels) {
  FontSpec f = ContentFont();
  f.Pixels = pixels;
  return f;
}

FontSpec TraceFont(bool title) { return {"Times New Roman", PointsToPixels(10), true, title}; }

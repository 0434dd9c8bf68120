/*
 * Builds the bold, fully hinted drawing fonts, sized in pixels from point sizes at 96 dots per
 * inch, and turns packed 0xRRGGBB values into colours.
 */
#include "ui/draw/DrawStyle.h"

#include <cmath>

namespace {

QFont DrawingFont(const char* family, int points, bool underline) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(PointsToPixels(points));
  f.setBold(true);
  f.setUnderline(underline);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

}  // namespace

QColor ToQColor(uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// The value is rounded to the nearest pixel: 8 points give 10.67 and so 11 pixels, and 10 points
// give 13.33 and so 13.
int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// Keyword and content fonts differ only in the underline.
QFont KeywordFont() { return DrawingFont("Arial", 8, true); }

QFont ContentFont() { return DrawingFont("Arial", 8, false); }

QFont ContentFontOfSize(int pixels) {
  QFont f = ContentFont();
  f.setPixelSize(pixels);
  return f;
}

QFont TraceFont(bool title) { return DrawingFont("Times New Roman", 10, title); }

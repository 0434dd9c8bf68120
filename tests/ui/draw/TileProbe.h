// Helpers of the drawing tests: cells, tiles drawn on their own, and pixel probes in logical
// coordinates.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <string>

#include "TestSupport.h"
#include "core/draw/DrawStyle.h"
#include "ui/QtText.h"
#include "ui/draw/QtDrawStyle.h"
#include "ui/draw/SchemePicture.h"

inline BlockElem MakeCell(BlockKind kind, const char* utf8Text = "", ArrowKind arrow = ArrowKind::Straight,
                          int level = 0) {
  BlockElem e;
  e.Kind = kind;
  e.Text = Cp1251(utf8Text);
  e.Arrow = arrow;
  e.Level = static_cast<uint8_t>(level);
  return e;
}

inline const QColor BackTestColor = ToQColor(MainBackColor);

// The colour of logical pixel (x, y): its top-left device pixel.
inline QColor PixelAt(const QImage& img, int x, int y) {
  qreal r = img.devicePixelRatio();
  return img.pixelColor(qRound(x * r), qRound(y * r));
}

inline bool IsBlack(const QImage& img, int x, int y) { return PixelAt(img, x, y) == ToQColor(BlackColor); }

// Every device pixel of logical pixel (x, y) has the colour.
inline bool WholePixelIs(const QImage& img, int x, int y, QColor colour) {
  int r = qRound(img.devicePixelRatio());
  for (int dy = 0; dy < r; ++dy)
    for (int dx = 0; dx < r; ++dx)
      if (img.pixelColor(x * r + dx, y * r + dy) != colour) return false;
  return true;
}

// Number of device pixels of the colour in the logical rectangle [x0, x1) x [y0, y1).
inline int CountColour(const QImage& img, int x0, int y0, int x1, int y1, QColor colour) {
  qreal r = img.devicePixelRatio();
  int n = 0;
  for (int y = qRound(y0 * r); y < qRound(y1 * r); ++y)
    for (int x = qRound(x0 * r); x < qRound(x1 * r); ++x)
      if (img.pixelColor(x, y) == colour) ++n;
  return n;
}

// Whether a pixel shows maroon text ink, whole or blended with a light fill.
inline bool IsMaroonInk(QColor c) { return c.red() >= 100 && c.green() <= c.red() - 50 && c.blue() <= c.red() - 50; }

// First and last logical column in [x0, x1) whose pixels in rows [y0, y1) are not all `plain`;
// -1, -1 when there is none.
inline std::pair<int, int> InkColumns(const QImage& img, int x0, int y0, int x1, int y1, QColor plain) {
  int first = -1, last = -1;
  for (int x = x0; x < x1; ++x) {
    for (int y = y0; y < y1; ++y) {
      if (PixelAt(img, x, y) != plain) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

// First and last logical column in [x0, x1) with maroon ink in rows [y0, y1); -1, -1 when none.
inline std::pair<int, int> MaroonColumns(const QImage& img, int x0, int y0, int x1, int y1) {
  int first = -1, last = -1;
  for (int x = x0; x < x1; ++x) {
    for (int y = y0; y < y1; ++y) {
      if (IsMaroonInk(PixelAt(img, x, y))) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

// First logical row in [y0, y1) with maroon ink in columns [x0, x1); -1 when none.
inline int FirstMaroonRow(const QImage& img, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (IsMaroonInk(PixelAt(img, x, y))) return y;
  return -1;
}

// The number of bands of rows in [y0, y1) with maroon ink in columns [x0, x1): the lines of a text.
inline int MaroonBands(const QImage& img, int x0, int y0, int x1, int y1) {
  int bands = 0;
  bool inBand = false;
  for (int y = y0; y < y1; ++y) {
    const bool ink = FirstMaroonRow(img, x0, y, x1, y + 1) == y;
    if (ink && !inBand) ++bands;
    inBand = ink;
  }
  return bands;
}

// A text exactly `width` pixels wide in the content font, of capitals and full stops,
// so that its ink starts at the capitals' height.
inline QString TextOfWidth(int width) {
  QFontMetrics fm(ToQFont(ContentFont()));
  const QString chars = QStringLiteral("BAXYZ.");
  QString base;
  while (fm.horizontalAdvance(base + "B") <= width - 15) base += "B";
  std::vector<QString> tails{QString()};
  for (int length = 1; length <= 4; ++length) {
    std::vector<QString> longer;
    for (const QString& t : tails)
      for (QChar c : chars) longer.push_back(t + c);
    for (const QString& t : longer)
      if (fm.horizontalAdvance(base + t) == width) return base + t;
    tails = longer;
  }
  return {};
}

inline bool HasMaroonInk(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (IsMaroonInk(img.pixelColor(x, y))) return true;
  return false;
}

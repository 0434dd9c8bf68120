/*
 * Converts the core's packed colours and font descriptions to Qt's, and colours back again.
 */
#include "ui/draw/QtDrawStyle.h"

QColor ToQColor(Colour rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// The mask drops the alpha byte that QColor::rgb returns at the top.
Colour FromQColor(QColor colour) { return static_cast<Colour>(colour.rgb() & 0xFFFFFF); }

QFont ToQFont(const FontSpec& spec) {
  QFont f(QString::fromLatin1(spec.Family.data(), static_cast<qsizetype>(spec.Family.size())));
  f.setPixelSize(spec.Pixels);
  f.setBold(spec.Bold);
  f.setUnderline(spec.Underline);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

// Fonts and colours of the scheme and trace pictures. Sizes given in points are the pixel
// sizes they had at 96 dots per inch; the drawing fonts use full hinting so that every glyph
// advance is a whole pixel and text widths come out the same wherever they are measured.
#pragma once

#include <QColor>
#include <QFont>
#include <cstdint>

inline constexpr int CellWidth = 180;
inline constexpr int CellHeight = 70;

inline const QColor WhiteColor{255, 255, 255};
inline const QColor CurrentColor{0, 255, 0};  // lime: the block being executed
inline const QColor BlackColor{0, 0, 0};
inline const QColor MaroonColor{128, 0, 0};  // block contents

// A colour of the data module (0xRRGGBB).
QColor ToQColor(uint32_t rgb);

// The pixel size of a font size in points at 96 dots per inch (8 -> 11, 9 -> 12, 10 -> 13).
int PointsToPixels(int points);

// "Arial" 8: the fixed words of a symbol, bold underlined.
QFont KeywordFont();
// "Arial" 8 bold: block contents and labels.
QFont ContentFont();
// The same in a smaller size, in pixels, for a text that would not fit otherwise.
QFont ContentFontOfSize(int pixels);
// "Times New Roman" 10 bold, underlined for a title: the trace lines.
QFont TraceFont(bool title);

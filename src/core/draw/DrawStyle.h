// Sizes, colours and fonts of the scheme and trace pictures. Font sizes given in points are the
// pixel sizes they had at 96 dots per inch; the side that draws renders the drawing fonts so that
// every glyph advance is a whole pixel and text widths come out the same wherever measured.
#pragma once

#include "core/draw/DrawSurface.h"

inline constexpr int CellWidth = 180;
inline constexpr int CellHeight = 70;

inline constexpr Colour WhiteColor = 0xFFFFFF;
inline constexpr Colour CurrentColor = 0x00FF00;  // lime: the block being executed
inline constexpr Colour BlackColor = 0x000000;
inline constexpr Colour MaroonColor = 0x800000;  // block contents

// The pixel size of a font size in points at 96 dots per inch (8 -> 11, 9 -> 12, 10 -> 13).
int PointsToPixels(int points);

// "Arial" 8: the fixed words of a symbol, bold underlined.
FontSpec KeywordFont();
// "Arial" 8 bold: block contents and labels.
FontSpec ContentFont();
// The same in a smaller size, in pixels, for a text that would not fit otherwise.
FontSpec ContentFontOfSize(int pixels);
// "Times New Roman" 10 bold, underlined for a title: the trace lines.
FontSpec TraceFont(bool title);

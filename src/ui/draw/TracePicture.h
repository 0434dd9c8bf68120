// The trace panel's picture: a band of 70 pixels for every scheme row, level with the row's
// tile, into which the execution engine writes what each block did. The picture is kept in
// strips, and only the strips that a band or a line reaches are touched, so rows the trace
// never writes in hold no pixels.
#pragma once

#include <QColor>
#include <string>

#include "ui/draw/StripBitmap.h"

// Fills the band of scheme row `row`, (0, 70·(row − 1))–(width, 70·row), with `back`.
void ClearTraceBand(StripBitmap& trace, QColor back, int width, int row);

// Writes a Windows-1251 text at (2, y) in "Times New Roman" 10 bold, on `back`.
void DrawTraceText(StripBitmap& trace, QColor back, int y, QColor colour, const std::string& text);

// The same, underlined.
void DrawTraceTitle(StripBitmap& trace, QColor back, int y, QColor colour, const std::string& text);

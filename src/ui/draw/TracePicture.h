// The trace panel's picture: a band of 70 pixels for every scheme row, level with the row's
// tile, into which the execution engine writes what each block did. The picture is kept in
// strips that keep the lines written into them rather than pixels, and only the strips that a
// band or a line reaches are touched. Each function returns the part of the picture it changed.
#pragma once

#include <QColor>
#include <QRect>
#include <string>

#include "ui/draw/StripPicture.h"

// Fills the band of scheme row `row`, (0, 70·(row − 1))–(width, 70·row), with `back`.
QRect ClearTraceBand(StripPicture& trace, QColor back, int width, int row);

// Writes a Windows-1251 text at (2, y) in "Times New Roman" 10 bold, on `back`.
QRect DrawTraceText(StripPicture& trace, QColor back, int y, QColor colour, const std::string& text);

// The same, underlined.
QRect DrawTraceTitle(StripPicture& trace, QColor back, int y, QColor colour, const std::string& text);

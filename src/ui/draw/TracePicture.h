// The trace panel's picture: a band of 70 pixels for every scheme row, level with the row's
// tile, into which the execution engine writes what each block did.
#pragma once

#include <QColor>
#include <QImage>

#include <string>

#include "ui/draw/StripBitmap.h"

// Fills the band of scheme row `row`, (0, 70·(row − 1))–(width, 70·row), with `back`.
void ClearTraceBand(QImage& trace, QColor back, int width, int row);

// Writes a Windows-1251 text at (2, y) in "Times New Roman" 10 bold, on `back`.
void DrawTraceText(QImage& trace, QColor back, int y, QColor colour, const std::string& text);

// The same, underlined.
void DrawTraceTitle(QImage& trace, QColor back, int y, QColor colour, const std::string& text);

// The same on a trace kept in strips: only the strips that the band or the line reaches are
// touched, so rows the trace never writes in hold no pixels.
void ClearTraceBand(StripBitmap& trace, QColor back, int width, int row);
void DrawTraceText(StripBitmap& trace, QColor back, int y, QColor colour, const std::string& text);
void DrawTraceTitle(StripBitmap& trace, QColor back, int y, QColor colour, const std::string& text);

/*
 * Paints the trace picture: text lines written at x = 2 in the trace or title font, and clearing
 * of one CellHeight band per 1-based row.
 */
#include "draw/TracePicture.h"

#include <QPainter>

#include "draw/Canvas.h"
#include "draw/DrawStyle.h"
#include "draw/ShapeParts.h"

namespace {

// The title flag only chooses the font passed to TraceFont; back sets the brush behind the text.
void WriteTrace(QImage& trace, QColor back, int y, QColor colour, const std::string& text, bool title) {
  QPainter painter(&trace);
  Canvas canvas(painter);
  canvas.SetBrush(back);
  canvas.SetFont(TraceFont(title), colour);
  canvas.TextOut(2, y, ShownText(text));
}

}  // namespace

// Row 1 covers y from 0 to CellHeight − 1, and row n starts at CellHeight·(n − 1).
void ClearTraceBand(QImage& trace, QColor back, int width, int row) {
  QPainter painter(&trace);
  painter.fillRect(QRect(0, CellHeight * (row - 1), width, CellHeight), back);
}

void DrawTraceText(QImage& trace, QColor back, int y, QColor colour, const std::string& text) {
  WriteTrace(trace, back, y, colour, text, false);
}

void DrawTraceTitle(QImage& trace, QColor back, int y, QColor colour, const std::string& text) {
  WriteTrace(trace, back, y, colour, text, true);
}

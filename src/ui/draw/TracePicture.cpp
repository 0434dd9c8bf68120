#include "ui/draw/TracePicture.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/QtText.h"
#include "ui/draw/Canvas.h"
#include "ui/draw/DrawStyle.h"

namespace {

// Writes the line into one bitmap: a strip of the trace, `y` counted from the strip's top.
void WriteTrace(QImage& trace, QColor back, int y, QColor colour, const std::string& text, bool title) {
  QPainter painter(&trace);
  Canvas canvas(painter);
  canvas.SetBrush(back);
  canvas.SetFont(TraceFont(title), colour);
  canvas.TextOut(2, y, FromCp1251(text));
}

// A line covers the rows [y, y + the font's height); the margin takes in any ink just outside.
constexpr int LineMargin = 2;

void WriteTrace(StripBitmap& trace, QColor back, int y, QColor colour, const std::string& text, bool title) {
  const int height = QFontMetrics(TraceFont(title)).height();
  trace.Draw(y - LineMargin, height + 2 * LineMargin,
             [&](QImage& strip, int top) { WriteTrace(strip, back, y - top, colour, text, title); });
}

}  // namespace

void ClearTraceBand(StripBitmap& trace, QColor back, int width, int row) {
  trace.Fill(QRect(0, CellHeight * (row - 1), width, CellHeight), back);
}

void DrawTraceText(StripBitmap& trace, QColor back, int y, QColor colour, const std::string& text) {
  WriteTrace(trace, back, y, colour, text, false);
}

void DrawTraceTitle(StripBitmap& trace, QColor back, int y, QColor colour, const std::string& text) {
  WriteTrace(trace, back, y, colour, text, true);
}

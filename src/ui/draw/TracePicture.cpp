#include "ui/draw/TracePicture.h"

#include <QFontMetrics>
#include <QPainter>

#include "core/draw/DrawStyle.h"
#include "core/draw/TraceLine.h"
#include "ui/draw/PainterSurface.h"
#include "ui/draw/QtDrawStyle.h"

namespace {

// Writes the line into one bitmap: a strip of the trace, `y` counted from the strip's top.
void WriteTrace(QImage& trace, QColor back, int y, QColor colour, const std::string& text, bool title) {
  QPainter painter(&trace);
  PainterSurface surface(painter);
  DrawTraceLine(surface, FromQColor(back), y, FromQColor(colour), text, title);
}

// A line covers the rows [y, y + the font's height); the margin takes in any ink just outside.
constexpr int LineMargin = 2;

QRect WriteTrace(StripPicture& trace, QColor back, int y, QColor colour, const std::string& text, bool title) {
  const QRect line(0, y - LineMargin, trace.Size().width(),
                   QFontMetrics(ToQFont(TraceFont(title))).height() + 2 * LineMargin);
  trace.Draw(line.top(), line.height(),
             [=](QImage& strip, int top) { WriteTrace(strip, back, y - top, colour, text, title); });
  return line;
}

}  // namespace

QRect ClearTraceBand(StripPicture& trace, QColor back, int width, int row) {
  const QRect band(0, CellHeight * (row - 1), width, CellHeight);
  trace.Fill(band, back);
  return band;
}

QRect DrawTraceText(StripPicture& trace, QColor back, int y, QColor colour, const std::string& text) {
  return WriteTrace(trace, back, y, colour, text, false);
}

QRect DrawTraceTitle(StripPicture& trace, QColor back, int y, QColor colour, const std::string& text) {
  return WriteTrace(trace, back, y, colour, text, true);
}

/*
 * Draws the core's shapes and text through a QPainter. Pen and brush colours arrive through UsePen
 * and UseBrush, and fonts through SetFont, which also renews the metrics used to measure and place
 * text. Horizontal and vertical lines and fills are painted as whole-pixel rectangles, while
 * slanted lines, outlines and polygons pass through At and Box, which move each point half a pixel
 * unless the pen is cosmetic. Text is drawn opaque: first a box of the brush colour the size of
 * the text, then the glyphs in the text colour.
 */
#include "ui/draw/PainterSurface.h"

#include <QPolygonF>
#include <cmath>

#include "ui/QtText.h"
#include "ui/draw/QtDrawStyle.h"

PainterSurface::PainterSurface(QPainter& painter)
    : painter_(painter), cosmetic_(painter.device()->devicePixelRatioF() == 1.0), metrics_(painter.font()) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  // The surface starts with black outlines and a white fill.
  SetPen(0x000000);
  SetBrush(0xFFFFFF);
}

void PainterSurface::UsePen(Colour colour) {
  // Width 0 is Qt's cosmetic pen of one device pixel; width 1 is one logical pixel, which grows
  // with the ratio.
  QPen pen(ToQColor(colour), cosmetic_ ? 0 : 1);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
}

void PainterSurface::UseBrush(Colour colour) { painter_.setBrush(ToQColor(colour)); }

void PainterSurface::SetFont(const FontSpec& font, Colour colour) {
  const QFont f = ToQFont(font);
  painter_.setFont(f);
  metrics_ = QFontMetrics(f);
  textColour_ = ToQColor(colour);
}

// Outlines pass through the centres of the logical pixels when they are wider than a device
// pixel; a cosmetic pen already paints the pixel right of and below a point.
QPointF PainterSurface::At(int x, int y) const { return cosmetic_ ? QPointF(x, y) : QPointF(x + 0.5, y + 0.5); }

// The outline of (left, top)-(right, bottom) runs through its first and last pixels.
QRectF PainterSurface::Box(int left, int top, int right, int bottom) const {
  // For (0, 0)-(10, 5) the corners are (0, 0) and (9, 4), so the outline covers columns 0 to 9 and
  // rows 0 to 4.
  return QRectF(At(left, top), At(right - 1, bottom - 1));
}

void PainterSurface::Line(int x1, int y1, int x2, int y2) {
  // A line from a point to itself covers no pixel once its end point is left out.
  if (x1 == x2 && y1 == y2) return;
  QColor colour = painter_.pen().color();
  if (x1 == x2) {
    // Vertical and horizontal lines are whole logical pixels, the end point left out.
    int from = y1 < y2 ? y1 : y2 + 1;
    // From (3, 8) to (3, 2): `from` is 3 and the height 6, so rows 3 to 8 are filled, keeping the
    // start and leaving out the end.
    painter_.fillRect(QRect(x1, from, 1, std::abs(y2 - y1)), colour);
  } else if (y1 == y2) {
    int from = x1 < x2 ? x1 : x2 + 1;
    painter_.fillRect(QRect(from, y1, std::abs(x2 - x1), 1), colour);
  } else {
    QPen pen = painter_.pen();
    // A flat cap stops the stroke at the end point, where the square cap set by UsePen would reach
    // half a pen width beyond it.
    pen.setCapStyle(Qt::FlatCap);
    // The painter's state is saved so that the surface's pen comes back unchanged afterwards.
    painter_.save();
    painter_.setPen(pen);
    painter_.drawLine(At(x1, y1), At(x2, y2));
    painter_.restore();
  }
}

void PainterSurface::Rectangle(int left, int top, int right, int bottom) {
  painter_.drawRect(Box(left, top, right, bottom));
}

void PainterSurface::Polygon(std::initializer_list<Point> points) {
  QPolygonF poly;
  for (const Point& p : points) poly << At(p.X, p.Y);
  painter_.drawPolygon(poly);
}

void PainterSurface::FillRect(int left, int top, int right, int bottom, Colour colour) {
  painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(colour));
}

int PainterSurface::TextWidth(std::string_view text) const { return metrics_.horizontalAdvance(FromCp1251(text)); }

void PainterSurface::DrawText(int x, int y, const QString& text) {
  // The box is as wide as the text's advance and as tall as a line, in the brush colour.
  painter_.fillRect(QRect(x, y, metrics_.horizontalAdvance(text), metrics_.height()), ToQColor(Brush()));
  QPen pen = painter_.pen();
  painter_.setPen(textColour_);
  // drawText places its baseline at the given y, so adding the ascent puts the top of the line at
  // y.
  painter_.drawText(QPoint(x, y + metrics_.ascent()), text);
  painter_.setPen(pen);
}

void PainterSurface::TextOut(int x, int y, std::string_view text) { DrawText(x, y, FromCp1251(text)); }

void PainterSurface::TextRect(int left, int top, int right, int bottom, int x, int y, std::string_view text) {
  FillRect(left, top, right, bottom, Brush());
  painter_.save();
  // Intersecting keeps any clip the painter already has, so the text never spreads beyond either
  // one.
  painter_.setClipRect(QRect(left, top, right - left, bottom - top), Qt::IntersectClip);
  TextOut(x, y, text);
  painter_.restore();
}

#include "ui/draw/Canvas.h"

#include <QPolygonF>
#include <algorithm>
#include <vector>

Canvas::Canvas(QPainter& painter)
    : painter_(painter), cosmetic_(painter.device()->devicePixelRatioF() == 1.0), metrics_(painter.font()) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  SetPen(Qt::black);
  SetBrush(Qt::white);
}

void Canvas::SetPen(QColor colour) {
  QPen pen(colour, cosmetic_ ? 0 : 1);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
}

void Canvas::SetBrush(QColor colour) {
  brush_ = colour;
  painter_.setBrush(colour);
}

void Canvas::SetFont(const QFont& font, QColor colour) {
  painter_.setFont(font);
  metrics_ = QFontMetrics(font);
  textColour_ = colour;
}

// Outlines pass through the centres of the logical pixels when they are wider than a device
// pixel; a cosmetic pen already paints the pixel right of and below a point.
QPointF Canvas::At(int x, int y) const { return cosmetic_ ? QPointF(x, y) : QPointF(x + 0.5, y + 0.5); }

// The outline of (left, top)-(right, bottom) runs through its first and last pixels.
QRectF Canvas::Box(int left, int top, int right, int bottom) const {
  return QRectF(At(left, top), At(right - 1, bottom - 1));
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return;
  QColor colour = painter_.pen().color();
  if (x1 == x2) {
    // Vertical and horizontal lines are whole logical pixels, the end point left out.
    int from = y1 < y2 ? y1 : y2 + 1;
    painter_.fillRect(QRect(x1, from, 1, std::abs(y2 - y1)), colour);
  } else if (y1 == y2) {
    int from = x1 < x2 ? x1 : x2 + 1;
    painter_.fillRect(QRect(from, y1, std::abs(x2 - x1), 1), colour);
  } else {
    QPen pen = painter_.pen();
    pen.setCapStyle(Qt::FlatCap);
    painter_.save();
    painter_.setPen(pen);
    painter_.drawLine(At(x1, y1), At(x2, y2));
    painter_.restore();
  }
}

void Canvas::Rectangle(int left, int top, int right, int bottom) { painter_.drawRect(Box(left, top, right, bottom)); }

void Canvas::Ellipse(int left, int top, int right, int bottom) { painter_.drawEllipse(Box(left, top, right, bottom)); }

void Canvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  QRectF box = Box(left, top, right, bottom);
  qreal rx = std::min<qreal>(cornerWidth / 2.0, box.width() / 2);
  qreal ry = std::min<qreal>(cornerHeight / 2.0, box.height() / 2);
  painter_.drawRoundedRect(box, rx, ry, Qt::AbsoluteSize);
}

void Canvas::Polygon(std::initializer_list<QPoint> points) {
  QPolygonF poly;
  for (const QPoint& p : points) poly << At(p.x(), p.y());
  painter_.drawPolygon(poly);
}

void Canvas::FillRect(int left, int top, int right, int bottom, QColor colour) {
  painter_.fillRect(QRect(left, top, right - left, bottom - top), colour);
}

int Canvas::TextWidth(const QString& text) const { return metrics_.horizontalAdvance(text); }

void Canvas::TextOut(int x, int y, const QString& text) {
  painter_.fillRect(QRect(x, y, TextWidth(text), metrics_.height()), brush_);
  QPen pen = painter_.pen();
  painter_.setPen(textColour_);
  painter_.drawText(QPoint(x, y + metrics_.ascent()), text);
  painter_.setPen(pen);
}

void Canvas::TextRect(int left, int top, int right, int bottom, int x, int y, const QString& text) {
  FillRect(left, top, right, bottom, brush_);
  painter_.save();
  painter_.setClipRect(QRect(left, top, right - left, bottom - top), Qt::IntersectClip);
  TextOut(x, y, text);
  painter_.restore();
}

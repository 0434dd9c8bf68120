#include "ui/draw/Canvas.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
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

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  RoundRect(left, top, right, bottom, right - left, bottom - top);
}

namespace {

// How many pixels row `row` of a rounded figure `rows` high is indented at each side: a pixel
// belongs to the figure when its centre lies inside. Rows are measured from the nearer edge, so
// that the figure is symmetric top to bottom and left to right whatever the rounding.
int RowIndent(int row, int rows, double cornerA, double cornerB) {
  double fromEdge = std::min(row, rows - 1 - row) + 0.5;
  double dy = std::max(0.0, cornerB - fromEdge);
  double dx = cornerA * std::sqrt(std::max(0.0, 1 - (dy / cornerB) * (dy / cornerB)));
  return std::max(0, static_cast<int>(std::ceil(cornerA - dx - 0.5)));
}

}  // namespace

// The figure is laid out pixel by pixel, row by row; its outline is the pixels of each row that
// the rows above and below do not cover, and the rest is filled with the brush.
void Canvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  int rows = bottom - top, columns = right - left;
  if (rows <= 0 || columns <= 0) return;
  double cornerA = std::min(cornerWidth, columns) / 2.0, cornerB = std::min(cornerHeight, rows) / 2.0;
  std::vector<int> indent(rows);
  for (int row = 0; row < rows; ++row) indent[row] = cornerB > 0 ? RowIndent(row, rows, cornerA, cornerB) : 0;
  QColor pen = painter_.pen().color();
  for (int row = 0; row < rows; ++row) {
    int first = left + indent[row], last = right - 1 - indent[row];
    int y = top + row;
    if (row == 0 || row == rows - 1) {
      FillRect(first, y, last + 1, y + 1, pen);
      continue;
    }
    int inner = std::max({indent[row - 1], indent[row + 1], indent[row] + 1});
    int edge = std::min(inner - indent[row], (last - first + 1) / 2);
    FillRect(first, y, first + edge, y + 1, pen);
    FillRect(first + edge, y, last + 1 - edge, y + 1, brush_);
    FillRect(last + 1 - edge, y, last + 1, y + 1, pen);
  }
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

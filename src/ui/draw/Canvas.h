// A drawing surface with the conventions the block shapes are written in: integer logical
// coordinates, rectangles and ellipses given as (left, top)-(right, bottom) with the right
// and bottom edges excluded, lines that omit their end point, text placed by the top of its
// line and drawn opaque on the brush colour, and clipped text that first fills its rectangle.
//
// Nothing is antialiased. At a device-pixel ratio of 1 the outlines are one-pixel cosmetic
// lines on whole pixels; at a higher ratio they are one logical pixel wide and centred on the
// logical pixels, so that a picture keeps its geometry and stays sharp. Rounded rectangles and
// ellipses are laid out in whole logical pixels, the same at every ratio.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <initializer_list>

class Canvas {
 public:
  // `painter` is active on the target; its device-pixel ratio decides the outline mode.
  explicit Canvas(QPainter& painter);

  void SetPen(QColor colour);
  void SetBrush(QColor colour);
  // The font and its text colour.
  void SetFont(const QFont& font, QColor colour);

  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int left, int top, int right, int bottom);
  void Ellipse(int left, int top, int right, int bottom);
  // Corners are quarters of an ellipse `cornerWidth` by `cornerHeight`, limited to the rectangle.
  void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
  void Polygon(std::initializer_list<QPoint> points);
  void FillRect(int left, int top, int right, int bottom, QColor colour);

  int TextWidth(const QString& text) const;
  // The height of a line of text in the current font.
  int TextHeight() const { return metrics_.height(); }
  // Text whose line starts at (x, y), on a box of the brush colour.
  void TextOut(int x, int y, const QString& text);
  // Fills (left, top)-(right, bottom) with the brush colour and draws the text from (x, y),
  // cut at the rectangle's edges.
  void TextRect(int left, int top, int right, int bottom, int x, int y, const QString& text);

 private:
  QPointF At(int x, int y) const;
  QRectF Box(int left, int top, int right, int bottom) const;

  QPainter& painter_;
  bool cosmetic_;  // ratio 1: cosmetic pen on whole pixels
  QColor brush_ = Qt::white;
  QColor textColour_ = Qt::black;
  QFontMetrics metrics_;
};

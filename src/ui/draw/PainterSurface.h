// The drawing surface on Qt's painter. Nothing is antialiased. At a device-pixel ratio of 1 the
// outlines are one-pixel cosmetic lines on whole pixels; at a higher ratio they are one logical
// pixel wide and centred on the logical pixels, so that a picture keeps its geometry and stays
// sharp.
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include "core/draw/DrawSurface.h"

class PainterSurface : public DrawSurface {
 public:
  // `painter` is active on the target; its device-pixel ratio decides the outline mode.
  explicit PainterSurface(QPainter& painter);

  void SetFont(const FontSpec& font, Colour colour) override;

  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Polygon(std::initializer_list<Point> points) override;
  void FillRect(int left, int top, int right, int bottom, Colour colour) override;

  int TextWidth(std::string_view text) const override;
  int TextHeight() const override { return metrics_.height(); }
  void TextOut(int x, int y, std::string_view text) override;
  void TextRect(int left, int top, int right, int bottom, int x, int y, std::string_view text) override;

 protected:
  void UsePen(Colour colour) override;
  void UseBrush(Colour colour) override;

 private:
  QPointF At(int x, int y) const;
  QRectF Box(int left, int top, int right, int bottom) const;
  void DrawText(int x, int y, const QString& text);

  QPainter& painter_;
  bool cosmetic_;  // ratio 1: cosmetic pen on whole pixels
  QColor textColour_ = Qt::black;
  QFontMetrics metrics_;
};

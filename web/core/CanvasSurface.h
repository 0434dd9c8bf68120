// The drawing surface of the page: every shape and text goes to the page's canvas, through the
// drawing object the page hands the module as `Module.drawing` (web/page/CanvasDrawing.ts), in
// logical pixels; the page scales its canvas to the screen's pixels. Texts are measured by the
// canvas in the fonts it draws with.
#pragma once

#include "core/draw/DrawSurface.h"

class CanvasSurface : public DrawSurface {
 public:
  CanvasSurface();

  // Until EndTile, drawing goes into the tile whose top left corner is at (x, y) of the canvas,
  // cut at its edges.
  void BeginTile(int x, int y, int width, int height);
  void EndTile();

  void SetFont(const FontSpec& font, Colour colour) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Polygon(std::initializer_list<Point> points) override;
  void FillRect(int left, int top, int right, int bottom, Colour colour) override;
  int TextWidth(std::string_view text) const override;
  int TextHeight() const override;
  void TextOut(int x, int y, std::string_view text) override;
  void TextRect(int left, int top, int right, int bottom, int x, int y, std::string_view text) override;

 protected:
  void UsePen(Colour colour) override;
  void UseBrush(Colour colour) override;
};

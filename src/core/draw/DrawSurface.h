// The surface the scheme and trace pictures are drawn on, as the core describes them: lines,
// rectangles, polygons, filled boxes and texts in boxes, in integer logical coordinates. The
// side that shows the picture (a painter on the desktop, a canvas in the page) implements it and
// measures its texts.
//
// The conventions: rectangles are given as (left, top)-(right, bottom) with the right and bottom
// edges excluded; lines omit their end point; a text is placed by the top of its line and drawn
// opaque on the brush colour; a clipped text first fills its rectangle. Texts are Windows-1251.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

// A colour as 0xRRGGBB.
using Colour = uint32_t;

struct Point {
  int X = 0, Y = 0;
};

// A drawing font: its family, its size in pixels, and its style.
struct FontSpec {
  std::string_view Family;
  int Pixels = 0;
  bool Bold = false;
  bool Underline = false;
  bool operator==(const FontSpec&) const = default;
};

class DrawSurface {
 public:
  virtual ~DrawSurface() = default;

  // The colour of outlines and lines, and of the brush that fills figures and text boxes.
  void SetPen(Colour colour) {
    pen_ = colour;
    UsePen(colour);
  }
  void SetBrush(Colour colour) {
    brush_ = colour;
    UseBrush(colour);
  }
  Colour Pen() const { return pen_; }
  Colour Brush() const { return brush_; }

  // The font and its text colour.
  virtual void SetFont(const FontSpec& font, Colour colour) = 0;

  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void Polygon(std::initializer_list<Point> points) = 0;
  virtual void FillRect(int left, int top, int right, int bottom, Colour colour) = 0;

  virtual int TextWidth(std::string_view text) const = 0;
  // The height of a line of text in the current font.
  virtual int TextHeight() const = 0;
  // Text whose line starts at (x, y), on a box of the brush colour.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // Fills (left, top)-(right, bottom) with the brush colour and draws the text from (x, y), cut at
  // the rectangle's edges.
  virtual void TextRect(int left, int top, int right, int bottom, int x, int y, std::string_view text) = 0;

  // Corners are quarters of an ellipse `cornerWidth` by `cornerHeight`, limited to the rectangle.
  // Rounded figures are laid out here in whole pixels from filled boxes, so that every surface
  // draws them alike, at every device-pixel ratio.
  void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
  void Ellipse(int left, int top, int right, int bottom);

 protected:
  virtual void UsePen(Colour colour) = 0;
  virtual void UseBrush(Colour colour) = 0;

 private:
  Colour pen_ = 0x000000;
  Colour brush_ = 0xFFFFFF;
};

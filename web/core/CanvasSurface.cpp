/*
 * Implements the drawing surface for a web page by forwarding every call through an EM_JS bridge
 * to the page's drawing object. Colours and coordinates cross as plain integers. Text is converted
 * with Utf8 on each call and passed with its byte length. TextRect combines a fill, a clip, one
 * text and an unclip, and leans on the brush state that the pen and brush calls keep.
 */
#include "CanvasSurface.h"

#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "core/model/Text1251.h"

namespace {

// Each call hands its arguments to the page's drawing object; texts cross in UTF-8.
EM_JS(void, CanvasPen, (unsigned colour), { Module["drawing"].pen(colour); });
EM_JS(void, CanvasBrush, (unsigned colour), { Module["drawing"].brush(colour); });
EM_JS(void, CanvasFont, (const char* family, int pixels, int bold, int underline, unsigned colour),
      { Module["drawing"].font(UTF8ToString(family), pixels, bold != 0, underline != 0, colour); });
EM_JS(void, CanvasLine, (int x1, int y1, int x2, int y2), { Module["drawing"].line(x1, y1, x2, y2); });
EM_JS(void, CanvasRectangle, (int left, int top, int right, int bottom),
      { Module["drawing"].rectangle(left, top, right, bottom); });
// xy >> 2 turns the byte address into an index into HEAP32, and 2 * count ints are read as x, y
// pairs.
EM_JS(void, CanvasPolygon, (const int* xy, int count),
      { Module["drawing"].polygon(Array.from(HEAP32.subarray(xy >> 2, (xy >> 2) + 2 * count))); });
EM_JS(void, CanvasFillRect, (int left, int top, int right, int bottom, unsigned colour),
      { Module["drawing"].fillRect(left, top, right, bottom, colour); });
// The byte length bounds the read, so the count must be of UTF-8 bytes, not of characters.
EM_JS(int, CanvasTextWidth, (const char* text, int size),
      { return Module["drawing"].textWidth(UTF8ToString(text, size)); });
EM_JS(int, CanvasTextHeight, (), { return Module["drawing"].textHeight(); });
EM_JS(void, CanvasText, (int x, int y, const char* text, int size),
      { Module["drawing"].text(x, y, UTF8ToString(text, size)); });
EM_JS(void, CanvasClip, (int left, int top, int right, int bottom),
      { Module["drawing"].clip(left, top, right, bottom); });
EM_JS(void, CanvasUnclip, (), { Module["drawing"].unclip(); });
EM_JS(void, CanvasBeginTile, (int x, int y, int width, int height),
      { Module["drawing"].beginTile(x, y, width, height); });
EM_JS(void, CanvasEndTile, (), { Module["drawing"].endTile(); });

}  // namespace

// The pen and brush are set at construction so the first shape drawn has defined colours.
CanvasSurface::CanvasSurface() {
  SetPen(0x000000);
  SetBrush(0xFFFFFF);
}

void CanvasSurface::BeginTile(int x, int y, int width, int height) { CanvasBeginTile(x, y, width, height); }

void CanvasSurface::EndTile() { CanvasEndTile(); }

void CanvasSurface::UsePen(Colour colour) { CanvasPen(colour); }

void CanvasSurface::UseBrush(Colour colour) { CanvasBrush(colour); }

void CanvasSurface::SetFont(const FontSpec& font, Colour colour) {
  // The copy gives UTF8ToString a zero-terminated string, since without a length it reads up to
  // the first zero byte.
  const std::string family(font.Family);
  CanvasFont(family.c_str(), font.Pixels, font.Bold, font.Underline, colour);
}

void CanvasSurface::Line(int x1, int y1, int x2, int y2) { CanvasLine(x1, y1, x2, y2); }

void CanvasSurface::Rectangle(int left, int top, int right, int bottom) { CanvasRectangle(left, top, right, bottom); }

void CanvasSurface::Polygon(std::initializer_list<Point> points) {
  std::vector<int> xy;
  xy.reserve(2 * points.size());
  // The points are flattened as x1, y1, x2, y2…; for example, three points give six ints with a
  // count of 3.
  for (const Point& p : points) xy.insert(xy.end(), {p.X, p.Y});
  CanvasPolygon(xy.data(), static_cast<int>(points.size()));
}

void CanvasSurface::FillRect(int left, int top, int right, int bottom, Colour colour) {
  CanvasFillRect(left, top, right, bottom, colour);
}

// Width is measured on the same UTF-8 text that TextOut draws, so the measurement and the drawing
// agree.
int CanvasSurface::TextWidth(std::string_view text) const {
  const std::string utf8 = Utf8(text);
  return CanvasTextWidth(utf8.data(), static_cast<int>(utf8.size()));
}

int CanvasSurface::TextHeight() const { return CanvasTextHeight(); }

void CanvasSurface::TextOut(int x, int y, std::string_view text) {
  const std::string utf8 = Utf8(text);
  CanvasText(x, y, utf8.data(), static_cast<int>(utf8.size()));
}

// The fill uses the current brush and is done before the clip. The clip keeps text drawn from (x,
// y) inside the rectangle, and the unclip stops later drawing from being cut.
void CanvasSurface::TextRect(int left, int top, int right, int bottom, int x, int y, std::string_view text) {
  FillRect(left, top, right, bottom, Brush());
  CanvasClip(left, top, right, bottom);
  TextOut(x, y, text);
  CanvasUnclip();
}

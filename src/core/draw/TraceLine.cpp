/*
 * Sets the background brush, then the trace font in its colour, before writing the text at x = 2.
 */
#include "core/draw/TraceLine.h"

#include "core/draw/DrawStyle.h"

void DrawTraceLine(DrawSurface& c, Colour back, int y, Colour colour, std::string_view text, bool title) {
  c.SetBrush(back);
  c.SetFont(TraceFont(title), colour);
  c.TextOut(2, y, text);
}

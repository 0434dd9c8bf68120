// The pieces the block shapes are made of: flow lines, arrow heads, the lower part of a block
// tile, the loop lines of the left margin, and the placing of texts in a 180 by 70 tile.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/draw/DrawSurface.h"
#include "core/model/SchemeData.h"

enum class ArrowDirection { Down = 1, Up = 2, Right = 3, Left = 4 };

// A line from (x1, y1) to (x2, y2) in the current pen, without its end point.
void DrawLine(DrawSurface& c, int x1, int y1, int x2, int y2);

// A black arrow head with its tip at (x, y), 9 pixels long and 4 wide, and a tail line behind
// it; leaves a black pen and a white brush.
void DrawArrow(DrawSurface& c, ArrowDirection direction, int x, int y);

// The lower part of a block tile by the cell's arrow code: straight down, a join point (the
// other branch arriving from the right on the lower line), the end of a side branch (down to
// the lower line and out to the left), or nothing.
void DrawOutFlow(DrawSurface& c, ArrowKind arrow);

// Lines down the left margin at x = 2, 5, 8 for the first min(n, 3) enclosing loops.
void DrawLevelLines(DrawSurface& c, int n);

// The x of the loop's own return line for a loop at `level`: 2, 5, 8, the third for deeper ones.
int ReturnLineX(int level);

// Text in the current font centred across the tile, its line starting at y.
void CentreText(DrawSurface& c, int y, std::string_view text);

// The text broken at its blanks into lines of at most `width` pixels in the surface's current
// font; a word wider than that is a line of its own.
std::vector<std::string> BrokenLines(const DrawSurface& c, std::string_view text, int width);

// Where a content text goes: centred on one line while it is at most `Limit` wide, otherwise
// drawn from (X, Y) and cut at the rectangle.
struct FitRule {
  int Limit;
  int Left, Top, Right, Bottom;
  int X, Y;
  int CentredY;
};
void FitText(DrawSurface& c, const FitRule& rule, std::string_view text);

// A label ("да", "нет") in bold black on the background colour; the brush is `fill` afterwards.
void DrawLabel(DrawSurface& c, int x, int y, std::string_view text, Colour back, Colour fill);

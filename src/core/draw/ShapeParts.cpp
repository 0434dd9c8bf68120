#include "core/draw/ShapeParts.h"

#include "core/draw/DrawStyle.h"
#include "core/model/SchemeData.h"

namespace {
constexpr int CentreX = 90;
constexpr int LowerLine = 60;
constexpr int MarginLines[] = {2, 5, 8};
constexpr int HeadLength = 9;

// A black head with its tip at (x, y), its base HeadLength pixels back along (backX, backY) and
// ±2 pixels wide. It is laid out pixel by pixel: k pixels behind the tip it reaches round(2k / 9)
// to either side of the flow line, the pixels of the triangle's edges from the tip to the base
// corners, so that it is symmetric about the line at any device-pixel ratio.
void DrawHead(DrawSurface& c, int x, int y, int backX, int backY) {
  for (int k = 0; k <= HeadLength; ++k) {
    int half = (4 * k + HeadLength) / (2 * HeadLength);
    int px = x + backX * k, py = y + backY * k;
    if (backY != 0)
      c.FillRect(px - half, py, px + half + 1, py + 1, BlackColor);
    else
      c.FillRect(px, py - half, px + 1, py + half + 1, BlackColor);
  }
}

}  // namespace

void DrawLine(DrawSurface& c, int x1, int y1, int x2, int y2) { c.Line(x1, y1, x2, y2); }

void DrawArrow(DrawSurface& c, ArrowDirection direction, int x, int y) {
  c.SetPen(BlackColor);
  switch (direction) {
    case ArrowDirection::Down:
      DrawHead(c, x, y, 0, -1);
      DrawLine(c, x, y, x, y - 21);
      break;
    case ArrowDirection::Up:
      DrawHead(c, x, y, 0, 1);
      DrawLine(c, x, y, x, y + 21);
      break;
    case ArrowDirection::Right:
      DrawHead(c, x, y, -1, 0);
      DrawLine(c, x - 11, y, x, y);
      break;
    case ArrowDirection::Left:
      DrawHead(c, x, y, 1, 0);
      DrawLine(c, x + 21, y, x, y);
      break;
  }
  c.SetBrush(WhiteColor);
}

namespace {

// The join point: the flow goes down, the other branch arrives from the right on the lower line.
void DrawJoinRight(DrawSurface& c) {
  DrawLine(c, CentreX, CellHeight + 1, CentreX, 49);
  DrawArrow(c, ArrowDirection::Down, CentreX, CellHeight);
  DrawHead(c, CentreX, LowerLine, 1, 0);
  DrawLine(c, CentreX, LowerLine, CellWidth, LowerLine);
}

// The end of a side branch: down to the lower line and out to the left.
void DrawExitLeft(DrawSurface& c) {
  c.SetPen(BlackColor);
  DrawLine(c, CentreX, LowerLine, CentreX, 50);
  DrawLine(c, 0, LowerLine, CentreX, LowerLine);
}

}  // namespace

void DrawOutFlow(DrawSurface& c, ArrowKind arrow) {
  switch (arrow) {
    case ArrowKind::Straight:
      DrawArrow(c, ArrowDirection::Down, CentreX, CellHeight);
      break;
    case ArrowKind::Join:
      DrawJoinRight(c);
      break;
    case ArrowKind::BranchEnd:
      DrawExitLeft(c);
      break;
    default:
      break;
  }
}

void DrawLevelLines(DrawSurface& c, int n) {
  c.SetPen(BlackColor);
  for (int i = 0; i < n && i < MaxMarginLines; ++i) DrawLine(c, MarginLines[i], 0, MarginLines[i], CellHeight);
}

int ReturnLineX(int level) { return level <= MaxMarginLines ? 3 * level - 1 : MarginLines[MaxMarginLines - 1]; }

void CentreText(DrawSurface& c, int y, std::string_view text) {
  c.TextOut((CellWidth - c.TextWidth(text)) / 2, y, text);
}

std::vector<std::string> BrokenLines(const DrawSurface& c, std::string_view text, int width) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (true) {
    size_t blank = text.find(' ', from);
    std::string_view word = text.substr(from, blank == std::string_view::npos ? std::string_view::npos : blank - from);
    if (!lines.empty() && c.TextWidth(lines.back() + ' ' + std::string(word)) <= width)
      (lines.back() += ' ') += word;
    else
      lines.emplace_back(word);
    if (blank == std::string_view::npos) return lines;
    from = blank + 1;
  }
}

void FitText(DrawSurface& c, const FitRule& rule, std::string_view text) {
  if (c.TextWidth(text) > rule.Limit) {
    c.TextRect(rule.Left, rule.Top, rule.Right, rule.Bottom, rule.X, rule.Y, text);
  } else {
    CentreText(c, rule.CentredY, text);
  }
}

void DrawLabel(DrawSurface& c, int x, int y, std::string_view text, Colour back, Colour fill) {
  c.SetFont(ContentFont(), BlackColor);
  c.SetBrush(back);
  c.TextOut(x, y, text);
  c.SetBrush(fill);
}

// The tiles as the core describes them to a drawing surface: what any surface, on the desktop
// or in the page, is asked to draw, measured with a surface of fixed-width characters.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "TestSupport.h"
#include "core/draw/BlockShapes.h"
#include "core/draw/DrawStyle.h"
#include "core/draw/ShapeParts.h"
#include "core/draw/TraceLine.h"

namespace {

// Every character is `Advance` pixels wide; records the filled pixels and the texts drawn.
class RecordingSurface : public DrawSurface {
 public:
  static constexpr int Advance = 6;

  struct Text {
    int X, Y;
    std::string Utf8;
    FontSpec Font;
    Colour Ink, Box;
  };

  std::set<std::pair<int, int>> Filled;  // pixels filled in the pen colour
  std::vector<Text> Texts;
  int Outlines = 0;  // lines, rectangles and polygons

  void SetFont(const FontSpec& font, Colour colour) override {
    font_ = font;
    ink_ = colour;
  }
  void Line(int, int, int, int) override { ++Outlines; }
  void Rectangle(int, int, int, int) override { ++Outlines; }
  void Polygon(std::initializer_list<Point>) override { ++Outlines; }
  void FillRect(int left, int top, int right, int bottom, Colour colour) override {
    if (colour != Pen()) return;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) Filled.insert({x, y});
  }
  int TextWidth(std::string_view text) const override { return Advance * static_cast<int>(text.size()); }
  int TextHeight() const override { return 13; }
  void TextOut(int x, int y, std::string_view text) override {
    Texts.push_back({x, y, Utf8(text), font_, ink_, Brush()});
  }
  void TextRect(int, int, int, int, int x, int y, std::string_view text) override { TextOut(x, y, text); }

  const Text* Find(const std::string& utf8) const {
    for (const Text& t : Texts)
      if (t.Utf8 == utf8) return &t;
    return nullptr;
  }

 protected:
  void UsePen(Colour) override {}
  void UseBrush(Colour) override {}

 private:
  FontSpec font_;
  Colour ink_ = 0;
};

BlockElem Cell(BlockKind kind, const char* utf8 = "", ArrowKind arrow = ArrowKind::Straight) {
  BlockElem e;
  e.Kind = kind;
  e.Text = Cp1251(utf8);
  e.Arrow = arrow;
  return e;
}

}  // namespace

// Rounded outlines are filled boxes laid out by the core, so every surface draws the same pixels;
// the outline is symmetric about both middle lines.
TEST(DrawingTest, RoundedFiguresAreWholePixelsSymmetricAboutTheirMiddles) {
  for (auto [left, top, right, bottom] : {std::array{75, 10, 105, 40}, std::array{20, 0, 160, 50}}) {
    RecordingSurface s;
    s.SetPen(BlackColor);
    if (right - left == bottom - top)
      s.Ellipse(left, top, right, bottom);
    else
      s.RoundRect(left, top, right, bottom, 70, 100);
    ASSERT_FALSE(s.Filled.empty());
    EXPECT_EQ(s.Outlines, 0);
    for (auto [x, y] : s.Filled) {
      EXPECT_TRUE(x >= left && x < right && y >= top && y < bottom) << x << "," << y;
      EXPECT_TRUE(s.Filled.count({left + right - 1 - x, y})) << x << "," << y;
      EXPECT_TRUE(s.Filled.count({x, top + bottom - 1 - y})) << x << "," << y;
    }
  }
}

TEST(DrawingTest, TextsBreakAtBlanksWithTheSurfacesWidths) {
  RecordingSurface s;
  using Lines = std::vector<std::string>;
  struct Case {
    const char* text;
    int chars;  // the width in characters
    Lines lines;
  } cases[] = {
      {"AB CD EF", 8, {"AB CD EF"}},
      {"AB CD EF", 5, {"AB CD", "EF"}},
      {"AB CDEFGH", 2, {"AB", "CDEFGH"}},  // a word wider than the line stays whole
      {"AB  CD", 3, {"AB ", "CD"}},        // a doubled blank is an empty word
      {"", 3, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(BrokenLines(s, c.text, c.chars * RecordingSurface::Advance), c.lines) << c.text;
}

// What a tile says and in which font and colours: the page draws exactly these texts.
TEST(DrawingTest, TilesGiveTheirFixedWordsContentsAndLabels) {
  {
    RecordingSurface s;
    DrawCellBlock(s, Cell(BlockKind::Begin), WhiteColor, MainBackColor);
    const auto* begin = s.Find("Начало");
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->Font, KeywordFont());
    EXPECT_EQ(begin->X, (CellWidth - 6 * RecordingSurface::Advance) / 2);
    EXPECT_TRUE(s.Find("схемы алгоритма"));
  }
  {
    RecordingSurface s;
    DrawCellBlock(s, Cell(BlockKind::Fork, "A > B"), CurrentColor, ProcBackColor);
    const auto* cond = s.Find("A > B");
    ASSERT_TRUE(cond);
    EXPECT_EQ(cond->Font, ContentFont());
    EXPECT_EQ(cond->Ink, MaroonColor);
    EXPECT_EQ(cond->Box, CurrentColor);
    for (const char* label : {"да", "нет"}) {
      const auto* t = s.Find(label);
      ASSERT_TRUE(t) << label;
      EXPECT_EQ(t->Box, ProcBackColor) << label;  // written on the background, not the symbol
      EXPECT_EQ(t->Ink, BlackColor) << label;
    }
  }
  {
    RecordingSurface s;
    DrawCellBlock(s, Cell(BlockKind::Assign), WhiteColor, MainBackColor);
    EXPECT_TRUE(s.Find("*  :=  * * * * *"));  // the placeholder of an empty assignment
  }
  {
    RecordingSurface s;
    DrawTraceLine(s, MainBackColor, 7, MaroonColor, "S = 10"_cp, true);
    ASSERT_EQ(s.Texts.size(), 1u);
    EXPECT_EQ(s.Texts[0].X, 2);
    EXPECT_EQ(s.Texts[0].Y, 7);
    EXPECT_EQ(s.Texts[0].Font, TraceFont(true));
    EXPECT_TRUE(s.Texts[0].Font.Underline);
    EXPECT_EQ(s.Texts[0].Box, MainBackColor);
  }
}

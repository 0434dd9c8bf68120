// The shape of every block kind, drawn into a tile of its own.
#include <QtTest>

#include "core/draw/ShapeParts.h"
#include "core/procs/ProcHeader.h"
#include "ui/QtText.h"
#include "ui/draw/PainterSurface.h"
#include "ui/draw/TileProbe.h"

namespace {

struct KindCase {
  const char* name;
  BlockElem cell;
  QPoint outline;  // a pixel of the outline or flow line
  QPoint inside;   // a pixel of the symbol's fill, or (-1, -1) for connectors
  bool content;    // maroon content text
};

std::vector<KindCase> KindCases() {
  return {
      {"begin", MakeCell(BlockKind::Begin), {90, 0}, {30, 25}, false},
      {"end", MakeCell(BlockKind::End), {90, 49}, {30, 25}, false},
      {"input", MakeCell(BlockKind::Input, "A, B"), {100, 0}, {60, 45}, true},
      {"output", MakeCell(BlockKind::Output, "A, B"), {100, 50}, {60, 45}, true},
      {"assign", MakeCell(BlockKind::Assign, "X := 1"), {20, 25}, {30, 45}, true},
      {"tables", MakeCell(BlockKind::TableDecl, "Цел  T[1..5];  Вещ  M[1..2,1..3]"), {90, 1}, {22, 47}, true},
      {"variables", MakeCell(BlockKind::VarDecl, "Цел  A, B;  Вещ  X;"), {90, 0}, {22, 47}, true},
      {"call", MakeCell(BlockKind::ProcCall, "P(Вход: Цел A; Выход: Цел B)"), {27, 20}, {24, 40}, true},
      {"empty place", MakeCell(BlockKind::Empty), {90, 20}, {-1, -1}, false},
      {"fork", MakeCell(BlockKind::Fork, "A > B"), {90, 0}, {40, 25}, true},
      {"fork turn", MakeCell(BlockKind::ForkTurn), {45, 25}, {-1, -1}, false},
      {"fork line", MakeCell(BlockKind::ForkLine), {179, 25}, {-1, -1}, false},
      {"join line", MakeCell(BlockKind::JoinLine), {0, 60}, {-1, -1}, false},
      {"while head", MakeCell(BlockKind::Loop, "1; L; X > 0", ArrowKind::Straight, 1), {90, 0}, {40, 25}, true},
      {"until head", MakeCell(BlockKind::Loop, "2; L; X > 0", ArrowKind::Straight, 1), {90, 10}, {90, 25}, false},
      {"for head", MakeCell(BlockKind::Loop, "3; L; I; 1; N; 1", ArrowKind::Straight, 1), {90, 0}, {25, 25}, false},
      {"while end", MakeCell(BlockKind::LoopEnd, "1; L; X > 0", ArrowKind::Straight, 1), {90, 0}, {90, 15}, false},
      {"until end", MakeCell(BlockKind::LoopEnd, "2; L; X > 0", ArrowKind::Straight, 1), {90, 0}, {40, 25}, true},
      {"procedure begin", MakeCell(BlockKind::ProcBegin), {90, 0}, {30, 25}, true},
      {"procedure end", MakeCell(BlockKind::ProcEnd), {90, 0}, {30, 25}, true},
      {"loop exit turn", MakeCell(BlockKind::LoopExitTurn), {10, 50}, {-1, -1}, false},
      {"loop exit join", MakeCell(BlockKind::LoopExitJoin), {5, 60}, {-1, -1}, false},
      {"loop exit line", MakeCell(BlockKind::LoopExitLine), {10, 69}, {-1, -1}, false},
  };
}

QImage Tile(const BlockElem& cell, QColor fill = ToQColor(WhiteColor), qreal ratio = 1) {
  Fixture f;
  f.d.Heading.Name = "P";
  f.d.Heading.InText = " Цел N;"_cp;
  f.d.Heading.OutText = " Вещ S"_cp;
  return DrawTile(cell, fill, f.d, ratio);
}

bool HasMaroon(const QImage& tile) { return HasMaroonInk(tile); }

// How far a head reaches to either side of its flow line k pixels behind its tip: the pixels of
// the edges from the tip to the base corners 9 pixels back and 2 to the side.
int HeadHalfWidth(int k) { return k <= 2 ? 0 : k <= 6 ? 1 : 2; }

// The black columns of row y in [x0, x1), as a string of '#' and '.'.
QString RowPattern(const QImage& img, int y, int x0, int x1) {
  QString row;
  for (int x = x0; x < x1; ++x) row += WholePixelIs(img, x, y, ToQColor(BlackColor)) ? '#' : '.';
  return row;
}

QString ColumnPattern(const QImage& img, int x, int y0, int y1) {
  QString column;
  for (int y = y0; y < y1; ++y) column += WholePixelIs(img, x, y, ToQColor(BlackColor)) ? '#' : '.';
  return column;
}

QString ExpectedHead(int half, int around) {
  QString pattern(2 * around + 1, '.');
  for (int i = around - half; i <= around + half; ++i) pattern[i] = '#';
  return pattern;
}

struct ClipCase {
  const char* name;
  BlockKind kind;
  const char* prefix;  // loop texts need their type and name before the condition
  int limit;
  int left, right;  // the clip rectangle's columns
  int clippedY;     // where the line of a clipped text starts
  int centredY;     // where the line of a centred text starts
};

}  // namespace

class BlockShapesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyKindDrawsItsSymbolAndTexts() {
    for (const KindCase& c : KindCases()) {
      for (QColor fill : {ToQColor(WhiteColor), ToQColor(CurrentColor)}) {
        QImage tile = Tile(c.cell, fill);
        QVERIFY2(IsBlack(tile, c.outline.x(), c.outline.y()), c.name);
        if (c.inside.x() >= 0) QVERIFY2(PixelAt(tile, c.inside.x(), c.inside.y()) == fill, c.name);
        QVERIFY2(HasMaroon(tile) == c.content, c.name);
      }
    }
  }

  void symbolsAreSharpAtTwiceTheDensity() {
    for (const KindCase& c : KindCases()) {
      QImage tile = Tile(c.cell, ToQColor(CurrentColor), 2);
      QCOMPARE(tile.size(), QSize(360, 140));
      QVERIFY2(IsBlack(tile, c.outline.x(), c.outline.y()), c.name);
      if (c.inside.x() >= 0) QVERIFY2(WholePixelIs(tile, c.inside.x(), c.inside.y(), ToQColor(CurrentColor)), c.name);
      QVERIFY2(HasMaroon(tile) == c.content, c.name);
    }
    // Straight lines cover whole logical pixels, with the same geometry as at ratio 1.
    QImage tile = Tile(MakeCell(BlockKind::Assign, "X := 1"), ToQColor(WhiteColor), 2);
    for (QPoint p : {QPoint(20, 25), QPoint(159, 25), QPoint(90, 49), QPoint(90, 55)})
      QVERIFY(WholePixelIs(tile, p.x(), p.y(), ToQColor(BlackColor)));
    for (QPoint p : {QPoint(19, 25), QPoint(160, 25), QPoint(89, 55), QPoint(91, 55)})
      QVERIFY(WholePixelIs(tile, p.x(), p.y(), BackTestColor));
  }

  void kindsWithoutShapeLeaveTheTileEmpty() {
    for (int kind : {0, 9, 22, 100, 255}) {
      QImage tile = Tile(MakeCell(static_cast<BlockKind>(kind), "X := 1", ArrowKind::Straight, 2));
      QCOMPARE(CountColour(tile, 0, 0, CellWidth, CellHeight, BackTestColor), CellWidth * CellHeight);
    }
  }

  void emptyContentsShowPlaceholders() {
    struct Pair {
      BlockElem empty, explicitText;
    };
    const Pair pairs[] = {
        {MakeCell(BlockKind::Input), MakeCell(BlockKind::Input, "* * * * * * * *")},
        {MakeCell(BlockKind::Output), MakeCell(BlockKind::Output, "* * * * * * * *")},
        {MakeCell(BlockKind::Assign), MakeCell(BlockKind::Assign, "*  :=  * * * * *")},
        {MakeCell(BlockKind::Fork), MakeCell(BlockKind::Fork, "* * * * * * * *")},
        {MakeCell(BlockKind::Loop, "1; L", ArrowKind::Straight, 1),
         MakeCell(BlockKind::Loop, "1; L; * * * * * * * *", ArrowKind::Straight, 1)},
        {MakeCell(BlockKind::LoopEnd, "2; L", ArrowKind::Straight, 1),
         MakeCell(BlockKind::LoopEnd, "2; L; * * * * * * * *", ArrowKind::Straight, 1)},
        {MakeCell(BlockKind::Loop, "3; L", ArrowKind::Straight, 1),
         MakeCell(BlockKind::Loop, "3; L; ***; ***; ***; ***", ArrowKind::Straight, 1)},
    };
    for (const Pair& p : pairs) {
      QImage empty = Tile(p.empty);
      QVERIFY(HasMaroon(empty) || p.empty.Kind == BlockKind::Loop);
      QCOMPARE(empty, Tile(p.explicitText));
    }
    Fixture f;
    QImage noName = DrawTile(MakeCell(BlockKind::ProcEnd), ToQColor(WhiteColor), f.d, 1);
    f.d.Heading.Name = "***";
    QCOMPARE(noName, DrawTile(MakeCell(BlockKind::ProcEnd), ToQColor(WhiteColor), f.d, 1));
    f.d.Heading.Name.clear();
    QImage beginNoName = DrawTile(MakeCell(BlockKind::ProcBegin), ToQColor(WhiteColor), f.d, 1);
    f.d.Heading.Name = "***";
    QCOMPARE(beginNoName, DrawTile(MakeCell(BlockKind::ProcBegin), ToQColor(WhiteColor), f.d, 1));
  }

  void callTextsThatFailShowWhatWasRead() {
    Fixture f;
    QImage empty = DrawTile(MakeCell(BlockKind::ProcCall), ToQColor(WhiteColor), f.d, 1);
    QVERIFY(f.errors.Messages.empty());
    QImage nameOnly = DrawTile(MakeCell(BlockKind::ProcCall, "Proc"), ToQColor(WhiteColor), f.d, 1);
    QVERIFY(nameOnly != empty);

    // A rejected name shows the placeholder and empty lines; a missing ")" shows the name with
    // empty lines. The drawing reports neither: the analysis of the call does.
    QCOMPARE(DrawTile(MakeCell(BlockKind::ProcCall, "Сумма(Вход: Цел A)"), ToQColor(WhiteColor), f.d, 1), empty);
    QCOMPARE(DrawTile(MakeCell(BlockKind::ProcCall, "Proc(Вход: Цел A"), ToQColor(WhiteColor), f.d, 1), nameOnly);
    QVERIFY(f.errors.Messages.empty());
    QVERIFY(DrawTile(MakeCell(BlockKind::ProcCall, "Proc(Вход: Цел A)"), ToQColor(WhiteColor), f.d, 1) != nameOnly);
  }

  void wideContentsAreClippedAtTheirLimits() {
    const ClipCase cases[] = {
        {"input", BlockKind::Input, "", 112, 31, 143, 27, 27},
        {"assign", BlockKind::Assign, "", 136, 22, 158, 19, 19},
        {"fork", BlockKind::Fork, "", 98, 45, 135, 20, 21},
        {"while head", BlockKind::Loop, "1; L; ", 98, 45, 135, 20, 23},
        {"until end", BlockKind::LoopEnd, "2; L; ", 98, 45, 135, 20, 23},
    };
    // How far below the top of its line a capital's ink starts.
    int capTop = FirstMaroonRow(Tile(MakeCell(BlockKind::Assign, "B")), 0, 0, CellWidth, CellHeight) - 19;
    for (const ClipCase& c : cases) {
      for (int width : {c.limit, c.limit + 1, 200}) {
        QString text = TextOfWidth(width);
        QVERIFY2(!text.isEmpty(), c.name);
        BlockElem cell = MakeCell(c.kind, c.prefix, ArrowKind::Straight, 1);
        cell.Text += ToCp1251(text);
        QImage tile = Tile(cell);
        auto [first, last] = MaroonColumns(tile, 0, 0, CellWidth, CellHeight);
        int centred = (CellWidth - width) / 2;
        int top = FirstMaroonRow(tile, 0, 0, CellWidth, CellHeight);
        QCOMPARE(top, (width == c.limit ? c.centredY : c.clippedY) + capTop);
        if (width == c.limit) {
          // Centred: the ink starts at the centred position and keeps within the text's width.
          QVERIFY2(first >= centred && first <= centred + 2, c.name);
          QVERIFY2(last < centred + width, c.name);
        } else {
          // Clipped: the ink starts at the rectangle's left edge and is cut at its right edge.
          QVERIFY2(first >= c.left && first <= c.left + 2, c.name);
          QVERIFY2(last < c.right && last >= c.right - 3, c.name);
        }
      }
    }
  }

  void forHeadLinesAreClippedAbove136() {
    QString wide = TextOfWidth(150);
    BlockElem cell = MakeCell(BlockKind::Loop, "3; L; ", ArrowKind::Straight, 1);
    cell.Text += ToCp1251(wide) + "; 1; N; 1";
    QImage tile = Tile(cell);
    auto [first, last] = InkColumns(tile, 33, 10, 147, 22, ToQColor(WhiteColor));
    QVERIFY(first >= 33 && first <= 35);
    QVERIFY(last < 147);
    QCOMPARE(InkColumns(tile, 147, 12, 152, 22, ToQColor(WhiteColor)).first, -1);
    // The short second line stays centred.
    auto [first2, last2] = InkColumns(tile, 36, 26, 144, 38, ToQColor(WhiteColor));
    QVERIFY(first2 > 40 && last2 < 140);
  }

  void arrowCodesShapeTheLowerPart() {
    QImage straight = Tile(MakeCell(BlockKind::Input, "A", ArrowKind::Straight));
    QVERIFY(IsBlack(straight, 90, 55));
    QVERIFY(IsBlack(straight, 88, 62));  // the arrow head
    QImage join = Tile(MakeCell(BlockKind::Input, "A", ArrowKind::Join));
    QVERIFY(IsBlack(join, 90, 55));
    QVERIFY(IsBlack(join, 150, 60));
    QVERIFY(IsBlack(join, 97, 59));  // the head pointing left
    QImage branchEnd = Tile(MakeCell(BlockKind::Input, "A", ArrowKind::BranchEnd));
    QVERIFY(IsBlack(branchEnd, 5, 60));
    QVERIFY(IsBlack(branchEnd, 90, 55));
    QVERIFY(!IsBlack(branchEnd, 90, 65));
    for (ArrowKind arrow : {ArrowKind::Pass, static_cast<ArrowKind>(7)}) {
      QImage none = Tile(MakeCell(BlockKind::Input, "A", arrow));
      QCOMPARE(CountColour(none, 0, 51, CellWidth, CellHeight, ToQColor(BlackColor)), 0);
    }
    // An empty place draws its line through the tile without a head, or stops for code 3.
    QImage through = Tile(MakeCell(BlockKind::Empty, "", ArrowKind::Straight));
    QVERIFY(IsBlack(through, 90, 0) && IsBlack(through, 90, 69));
    QVERIFY(!IsBlack(through, 88, 65));
    QImage pass = Tile(MakeCell(BlockKind::Empty, "", ArrowKind::Pass));
    QVERIFY(IsBlack(pass, 90, 50));
    QVERIFY(!IsBlack(pass, 90, 51));
  }

  void arrowHeadsArePixelExactTriangles() {
    for (qreal ratio : {1.0, 2.0}) {
      QImage straight = Tile(MakeCell(BlockKind::Assign, "X := 1", ArrowKind::Straight), ToQColor(WhiteColor), ratio);
      for (int y = 61; y < CellHeight; ++y)
        QCOMPARE(RowPattern(straight, y, 86, 95), ExpectedHead(HeadHalfWidth(CellHeight - y), 4));
      QCOMPARE(RowPattern(straight, 60, 86, 95), ExpectedHead(0, 4));  // the tail alone
      // The join's head points left onto the centre line at (90, 60), its base at x = 99; below
      // the line, next to the centre, the down arrow's head begins.
      QImage join = Tile(MakeCell(BlockKind::Assign, "X := 1", ArrowKind::Join), ToQColor(WhiteColor), ratio);
      for (int x = 93; x <= 99; ++x) QCOMPARE(ColumnPattern(join, x, 56, 65), ExpectedHead(HeadHalfWidth(x - 90), 4));
      for (int x = 91; x <= 92; ++x) QCOMPARE(ColumnPattern(join, x, 56, 61), QString("....#"));
      QCOMPARE(ColumnPattern(join, 100, 56, 65), ExpectedHead(0, 4));
    }
  }

  void terminalOvalsSpanTheirRectangleSymmetrically() {
    for (BlockKind kind : {BlockKind::Begin, BlockKind::End, BlockKind::ProcBegin, BlockKind::ProcEnd}) {
      for (qreal ratio : {1.0, 2.0}) {
        QImage tile = Tile(MakeCell(kind), ToQColor(CurrentColor), ratio);
        QCOMPARE(InkColumns(tile, 0, 0, CellWidth, 50, BackTestColor), std::make_pair(20, 159));
        for (int y = 0; y < 50; ++y) {
          auto [first, last] = InkColumns(tile, 0, y, CellWidth, y + 1, BackTestColor);
          QCOMPARE(first + last, 20 + 159);
          QCOMPARE(InkColumns(tile, 0, 49 - y, CellWidth, 50 - y, BackTestColor), std::make_pair(first, last));
          QVERIFY(WholePixelIs(tile, first, y, ToQColor(BlackColor)) &&
                  WholePixelIs(tile, last, y, ToQColor(BlackColor)));
        }
        QCOMPARE(InkColumns(tile, 0, 24, CellWidth, 26, BackTestColor), std::make_pair(20, 159));
      }
    }
  }

  void levelLinesRunDownTheLeftMargin() {
    for (int level : {0, 1, 2, 3, 4, 6}) {
      QImage tile = Tile(MakeCell(BlockKind::Assign, "X := 1", ArrowKind::Straight, level));
      for (int k = 0; k < 3; ++k) {
        int x = 2 + 3 * k;
        bool expected = k < level;
        QVERIFY(IsBlack(tile, x, 0) == expected);
        QVERIFY(IsBlack(tile, x, 69) == expected);
      }
      QVERIFY(!IsBlack(tile, 11, 35));
    }
  }

  void loopHeadPutsItsReturnLineAtItsLevel() {
    for (auto [level, x] : {std::pair{1, 2}, {2, 5}, {3, 8}, {4, 8}}) {
      QImage tile = Tile(MakeCell(BlockKind::Loop, "1; L; X > 0", ArrowKind::Straight, level));
      QVERIFY(IsBlack(tile, x, 40));
      QVERIFY(IsBlack(tile, x + 1, 25));             // the line into the symbol
      QVERIFY(IsBlack(tile, x, 10) == (level > 3));  // above the turn only an enclosing loop's line
    }
    QCOMPARE(Tile(MakeCell(BlockKind::Loop, "1; L; X > 0", ArrowKind::Straight, 4)),
             Tile(MakeCell(BlockKind::Loop, "1; L; X > 0", ArrowKind::Straight, 9)));
    QImage end = Tile(MakeCell(BlockKind::LoopEnd, "1; L; X > 0", ArrowKind::Straight, 4));
    QVERIFY(IsBlack(end, 8, 0) && IsBlack(end, 8, 69) && IsBlack(end, 2, 40) && IsBlack(end, 5, 40));
    QImage endLevel1 = Tile(MakeCell(BlockKind::LoopEnd, "1; L; X > 0", ArrowKind::Straight, 1));
    QVERIFY(IsBlack(endLevel1, 2, 0) && IsBlack(endLevel1, 2, 15) && !IsBlack(endLevel1, 2, 16));
  }

  void whileLoopEndKeepsOnlyTheArrowBelowTheLowerLine() {
    QImage end = Tile(MakeCell(BlockKind::LoopEnd, "1; L; X > 0", ArrowKind::Straight, 1));
    QVERIFY(PixelAt(end, 90, 55) == BackTestColor);
    QVERIFY(IsBlack(end, 90, 65));
    QVERIFY(IsBlack(end, 150, 60));
  }

  void labelsStayOnTheBackgroundInACurrentBlock() {
    Fixture f;
    f.d.BackColor = ProcBackColor;
    QImage fork = DrawTile(MakeCell(BlockKind::Fork, "A > B"), ToQColor(CurrentColor), f.d, 1);
    QColor back = ToQColor(ProcBackColor);
    QVERIFY(PixelAt(fork, 100, 51) == back);
    QVERIFY(CountColour(fork, 100, 50, 120, 64, ToQColor(BlackColor)) > 5);  // "да"
    QVERIFY(CountColour(fork, 162, 10, 180, 24, ToQColor(BlackColor)) > 5);  // "нет"
    QImage until =
        DrawTile(MakeCell(BlockKind::LoopEnd, "2; L; X > 0", ArrowKind::Straight, 1), ToQColor(CurrentColor), f.d, 1);
    QVERIFY(CountColour(until, 10, 29, 30, 43, ToQColor(BlackColor)) > 5);
  }

  void textsBreakAtBlanks() {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface c(painter);
    c.SetFont(ContentFont(), MaroonColor);
    using Lines = std::vector<std::string>;
    const std::string list = " Цел N; Вещ ; A[1..N], B[1..N];"_cp;
    QCOMPARE(BrokenLines(c, list, c.TextWidth(list)), Lines{list});
    const std::string first = " Цел N; Вещ ; A[1..N],"_cp;
    QCOMPARE(BrokenLines(c, list, c.TextWidth(first)), (Lines{first, "B[1..N];"}));
    // A word wider than the line stays whole.
    QCOMPARE(BrokenLines(c, "AB CDEFGH", c.TextWidth("CD")), (Lines{"AB", "CDEFGH"}));
  }

  // A procedure's header tile: the demonstration programs cut a long list at its rectangle; the
  // course shows it whole, in a smaller font or on two lines, inside the symbol.
  void longHeaderListsAreWholeInTheCourse_data() {
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("inputLines");
    QTest::newRow("vector") << QStringLiteral("Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)") << 1;
    QTest::newRow("two vectors") << QStringLiteral("MaxOf2(Вход: Цел N; Вещ ; A[1..N], B[1..N]; Выход: Вещ M)") << 2;
  }

  void longHeaderListsAreWholeInTheCourse() {
    QFETCH(QString, header);
    QFETCH(int, inputLines);
    Fixture f;
    QVERIFY(!AnalProcHeader(f.d, ToCp1251(header), f.d.Heading));
    const QImage first = DrawTile(MakeCell(BlockKind::ProcBegin), ToQColor(WhiteColor), f.d, 1);
    QImage course;
    {
      ServedProgramScope served(Program::Course);
      course = DrawTile(MakeCell(BlockKind::ProcBegin), ToQColor(WhiteColor), f.d, 1);
    }
    // The demonstration programs: the input list runs into the right edge of its rectangle.
    QVERIFY(MaroonColumns(first, 78, 17, CellWidth, 33).second >= 138);
    QCOMPARE(MaroonColumns(first, 141, 0, CellWidth, CellHeight).first, -1);
    // The course: the list runs past that edge and ends short of the outline, on as many lines
    // as expected.
    auto [left, right] = MaroonColumns(course, 60, 14, CellWidth, 33);
    QVERIFY(left >= 72 && right > 141 && right < 154);
    QCOMPARE(MaroonBands(course, 72, 14, 156, 33), inputLines);
    // The output list ends with ";" now, within its rectangle.
    QVERIFY(MaroonColumns(course, 78, 34, 141, 48).second > MaroonColumns(first, 78, 34, 141, 48).second);
    // The outline is whole: no text box covers it.
    QCOMPARE(CountColour(course, 141, 0, CellWidth, 50, ToQColor(BlackColor)),
             CountColour(first, 141, 0, CellWidth, 50, ToQColor(BlackColor)));
  }

  void fittingHeaderListsLookTheSameInTheCourse() {
    Fixture f;
    QVERIFY(!AnalProcHeader(f.d, ToCp1251(QStringLiteral("Order(Вход: Цел A, B; Выход: Цел A, B;)")), f.d.Heading));
    const QImage first = DrawTile(MakeCell(BlockKind::ProcBegin), ToQColor(WhiteColor), f.d, 1);
    ServedProgramScope served(Program::Course);
    QCOMPARE(DrawTile(MakeCell(BlockKind::ProcBegin), ToQColor(WhiteColor), f.d, 1), first);
  }
};

QTEST_MAIN(BlockShapesTest)
#include "tst_BlockShapes.moc"

// The canvas rules, the placement of tiles in the scheme picture, its repainting after a
// redraw, and the trace bands.
#include <QtTest>
#include <functional>

#include "ui/draw/PainterSurface.h"
#include "ui/draw/SchemePicture.h"
#include "ui/draw/StripPicture.h"
#include "ui/draw/TileProbe.h"
#include "ui/draw/TracePicture.h"

namespace {

// A scheme whose only block is a loop exit line (x = 10 of its tile, the whole height) at (row, col).
struct SchemeFixture : Fixture {
  SchemeFixture(int row, int col) {
    d.Blocks.Cell(row, col) = MakeCell(BlockKind::LoopExitLine);
    d.LastBlRow = row;
    d.LastBlCol = col;
  }
};

// Cells of the kinds a redraw treats differently, in a picture of `Size`: drawn when painted,
// and kept as drawn (the procedure's end, which shows the procedure's name).
struct MixedScheme : Fixture {
  const QSize Size{400, 230};
  MixedScheme() {
    d.Blocks.Cell(1, 1) = MakeCell(BlockKind::Assign, "X := 1");
    d.Blocks.Cell(2, 1) = MakeCell(BlockKind::Fork, "X > 0");
    d.Blocks.Cell(2, 2) = MakeCell(BlockKind::ForkTurn);
    d.Blocks.Cell(3, 1) = MakeCell(BlockKind::ProcEnd);
    d.LastBlRow = 3;
    d.LastBlCol = 2;
  }
  // The used cells' tiles, each drawn on its own, at their places less the scroll offsets.
  QImage Afresh(qreal ratio) {
    QImage expected = NewBitmap(Size.width(), Size.height(), ratio);
    ClearBitmap(expected, ToQColor(d.BackColor));
    QPainter painter(&expected);
    for (int col = 1; col <= d.LastBlCol; ++col)
      for (int row = 1; row <= d.LastBlRow; ++row) {
        if (d.Blocks.Cell(row, col).Kind == BlockKind::None) continue;
        const bool current = row == d.CurRow && col == d.CurCol;
        painter.drawImage(
            QPoint(180 * (col - 1) + 1 - d.ScrollX, 70 * (row - 1) + 1 - d.ScrollY),
            DrawTile(d.Blocks.Cell(row, col), current ? ToQColor(CurrentColor) : ToQColor(WhiteColor), d, ratio));
      }
    return expected;
  }
};

// The scheme of `d` redrawn into a new picture of `size` and painted whole into a bitmap.
QImage Shown(SchemeData& d, QSize size, int paintBoxHeight, qreal ratio = 1) {
  SchemePicture picture;
  picture.Create(size, ratio, Qt::white);
  picture.Redraw(d, paintBoxHeight);
  QImage shown = NewBitmap(size.width(), size.height(), ratio);
  QPainter painter(&shown);
  picture.Paint(painter, QPoint(0, 0), QRect(QPoint(0, 0), size));
  return shown;
}

bool AnythingDrawn(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) != BackTestColor) return true;
  return false;
}

}  // namespace

class SchemePictureTest : public QObject {
  Q_OBJECT

 private slots:
  void canvasExcludesRightAndBottomEdgesAndLineEnds() {
    for (qreal ratio : {1.0, 2.0}) {
      QImage img = NewBitmap(30, 30, ratio);
      ClearBitmap(img, BackTestColor);
      {
        QPainter painter(&img);
        PainterSurface c(painter);
        c.Rectangle(2, 2, 8, 6);
        c.Line(0, 10, 10, 10);
        c.Line(20, 20, 20, 12);
        c.Ellipse(12, 0, 20, 8);
      }
      for (QPoint p : {QPoint(2, 2), QPoint(7, 2), QPoint(2, 5), QPoint(7, 5), QPoint(0, 10), QPoint(9, 10),
                       QPoint(20, 20), QPoint(20, 13), QPoint(12, 4), QPoint(19, 4), QPoint(16, 0), QPoint(16, 7)})
        QVERIFY2(WholePixelIs(img, p.x(), p.y(), ToQColor(BlackColor)),
                 qPrintable(QString("%1,%2 at %3").arg(p.x()).arg(p.y()).arg(ratio)));
      for (QPoint p : {QPoint(8, 2), QPoint(2, 6), QPoint(10, 10), QPoint(20, 12), QPoint(20, 21), QPoint(20, 4),
                       QPoint(16, 8), QPoint(11, 4)})
        QVERIFY2(WholePixelIs(img, p.x(), p.y(), BackTestColor),
                 qPrintable(QString("%1,%2 at %3").arg(p.x()).arg(p.y()).arg(ratio)));
      QVERIFY(WholePixelIs(img, 4, 4, ToQColor(WhiteColor)));  // the fill
    }
  }

  void fontsHaveTheirPixelSizesAndWholePixelAdvances() {
    QCOMPARE(PointsToPixels(8), 11);
    QCOMPARE(PointsToPixels(9), 12);
    QCOMPARE(PointsToPixels(10), 13);
    QCOMPARE(ToQFont(KeywordFont()).pixelSize(), 11);
    QVERIFY(ToQFont(KeywordFont()).bold() && ToQFont(KeywordFont()).underline());
    QVERIFY(ToQFont(ContentFont()).bold() && !ToQFont(ContentFont()).underline());
    QCOMPARE(ToQFont(TraceFont(false)).pixelSize(), 13);
    QCOMPARE(QFontInfo(ToQFont(KeywordFont())).family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(ToQFont(TraceFont(true))).family(), QString("Liberation Serif"));
    for (const QString& text :
         {QString("A, B, C"), QString::fromUtf8("* * * * * * * *"), QString::fromUtf8("Описание переменных:")}) {
      qreal w = QFontMetricsF(ToQFont(ContentFont())).horizontalAdvance(text);
      QCOMPARE(w, qreal(qRound(w)));
    }
  }

  void tilesArePlacedByRowColumnAndScroll() {
    SchemeFixture f(2, 2);
    QImage scheme = Shown(f.d, QSize(500, 300), 300);
    // The tile of (2, 2) starts at (181, 71); its line runs at x = 10 of the tile.
    QVERIFY(IsBlack(scheme, 191, 71) && IsBlack(scheme, 191, 140));
    QVERIFY(!IsBlack(scheme, 191, 70) && !IsBlack(scheme, 190, 100) && !IsBlack(scheme, 191, 141));
    f.d.ScrollX = 100;
    f.d.ScrollY = 50;
    scheme = Shown(f.d, QSize(500, 300), 300);
    QVERIFY(IsBlack(scheme, 91, 21) && IsBlack(scheme, 91, 90) && !IsBlack(scheme, 191, 100));
  }

  void tilesOutsideThePaintBoxVerticallyAreSkipped() {
    struct Case {
      int row, scrollY, paintBoxHeight;
      bool drawn;
    };
    const Case cases[] = {
        {1, 71, 300, false},  // top at -70
        {1, 70, 300, true},   // top at -69: partly visible
        {5, 0, 281, false},   // top at the paint box's bottom edge
        {5, 0, 282, true},    // top on its last row
    };
    for (const Case& c : cases) {
      SchemeFixture f(c.row, 1);
      f.d.ScrollY = c.scrollY;
      QCOMPARE(AnythingDrawn(Shown(f.d, QSize(200, 400), c.paintBoxHeight)), c.drawn);
    }
    // Only the vertical extent is tested: a tile far to the side is still drawn where it falls.
    SchemeFixture f(1, 1);
    f.d.ScrollX = -50;
    QVERIFY(IsBlack(Shown(f.d, QSize(200, 100), 100), 61, 10));
  }

  void wholeSchemeMarksTheCurrentBlockAndDrawsOnlyTheUsedPart() {
    Fixture f;
    f.d.Blocks.Cell(1, 1) = MakeCell(BlockKind::Assign, "X := 1");
    f.d.Blocks.Cell(2, 1) = MakeCell(BlockKind::Assign, "Y := 2");
    f.d.Blocks.Cell(3, 1) = MakeCell(BlockKind::Assign, "Z := 3");
    f.d.Blocks.Cell(1, 2) = MakeCell(BlockKind::Assign, "W := 4");
    f.d.LastBlRow = 2;
    f.d.LastBlCol = 1;
    f.d.CurRow = 2;
    f.d.CurCol = 1;
    for (qreal ratio : {1.0, 2.0}) {
      QImage scheme = Shown(f.d, QSize(400, 250), 250, ratio);
      QVERIFY(WholePixelIs(scheme, 31, 40, ToQColor(WhiteColor)));
      QVERIFY(WholePixelIs(scheme, 31, 71 + 40, ToQColor(CurrentColor)));
      QVERIFY(WholePixelIs(scheme, 31, 141 + 40, BackTestColor));  // row 3 lies outside LastBlRow
      QVERIFY(WholePixelIs(scheme, 211, 40, BackTestColor));       // column 2 outside LastBlCol
    }
  }

  // A picture painted whole once and afterwards only where each redraw says it changed always
  // shows what the tiles drawn afresh show, after every kind of change a tile depends on.
  void repaintingWhatARedrawChangedShowsTheTilesDrawnAfresh() {
    for (qreal ratio : {1.0, 2.0}) {
      MixedScheme f;
      const std::function<void()> changes[] = {
          [] {},
          [&] { f.d.CurRow = f.d.CurCol = 1; },
          [&] { f.d.CurRow = 2; },
          [&] { f.d.Blocks.Cell(1, 1).Text = "X := 2"; },
          [&] { f.d.Blocks.Cell(1, 1).Arrow = ArrowKind::Join; },
          [&] { f.d.Blocks.Cell(2, 1).Level = 1; },
          [&] { f.d.Blocks.Cell(1, 1).Kind = BlockKind::Output; },
          [&] { f.d.Heading.Name = "P"; },  // the procedure's end shows its name
          [&] { f.d.Blocks.Cell(2, 2).Kind = BlockKind::None; },
          [&] { f.d.LastBlRow = 2; },
          [&] { f.d.LastBlRow = 3; },
          [&] { f.d.ScrollY = 35; },
          [&] { f.d.ScrollX = 100; },
          [&] { f.d.BackColor = ProcBackColor; },
      };
      SchemePicture picture;
      picture.Create(f.Size, ratio, ToQColor(f.d.BackColor));
      QImage shown = NewBitmap(f.Size.width(), f.Size.height(), ratio);
      ClearBitmap(shown, ToQColor(f.d.BackColor));
      for (const auto& change : changes) {
        change();
        const QRegion changed = picture.Redraw(f.d, f.Size.height());
        QPainter painter(&shown);
        picture.Paint(painter, QPoint(0, 0), changed);
        painter.end();
        QCOMPARE(shown, f.Afresh(ratio));
      }
    }
  }

  // The picture is painted at its place in the paint box and nothing of it falls outside its
  // own rectangle, not even a tile scrolled partly past its left edge, nor outside the area
  // asked for.
  void paintingKeepsWithinThePictureAndTheArea() {
    SchemeFixture f(1, 1);
    f.d.ScrollX = 5;  // the tile starts at x = -4 of the picture, its line on x = 6
    SchemePicture picture;
    picture.Create(QSize(100, 50), 1, Qt::white);
    picture.Redraw(f.d, 50);
    struct Case {
      QRect area;
      int painted;
    };
    const Case cases[] = {{QRect(0, 0, 200, 100), 100 * 50}, {QRect(30, 35, 20, 10), 10 * 10}};
    for (const Case& c : cases) {
      QImage box(200, 100, QImage::Format_RGB32);
      box.fill(Qt::red);
      QPainter painter(&box);
      picture.Paint(painter, QPoint(40, 30), c.area);
      painter.end();
      QCOMPARE(CountColour(box, 0, 0, 200, 100, Qt::red), 200 * 100 - c.painted);
      QVERIFY(IsBlack(box, 40 + 6, 30 + 10));
    }
  }

  // The drawing reads the data only (it takes them const) and reports nothing, whatever a loop
  // text holds.
  void drawingLoopsReportsNothing() {
    Fixture f;
    f.d.Blocks.Cell(1, 1) = MakeCell(BlockKind::Loop, "3; L1; I; 1; N; 1", ArrowKind::Straight, 1);
    f.d.Blocks.Cell(2, 1) = MakeCell(BlockKind::Loop, "2; L2; X > 0", ArrowKind::Straight, 2);
    f.d.Blocks.Cell(3, 1) = MakeCell(BlockKind::LoopEnd, "1; L3; Y < 1", ArrowKind::Straight, 1);
    f.d.Blocks.Cell(4, 1) = MakeCell(BlockKind::Loop, "not a number", ArrowKind::Straight, 1);
    f.d.LastBlRow = 4;
    Shown(f.d, QSize(300, 300), 300);
    QVERIFY(f.errors.Messages.empty());
  }

  void paintBoxIsClearedToTheBackground() {
    QImage box(50, 40, QImage::Format_RGB32);
    box.fill(Qt::white);
    QPainter painter(&box);
    ClearPaintBox(painter, QSize(50, 40), ToQColor(ProcBackColor));
    painter.end();
    QCOMPARE(CountColour(box, 0, 0, 50, 40, ToQColor(ProcBackColor)), 50 * 40);
    QCOMPARE(ToQColor(ProcBackColor), QColor(0xE0, 0xF0, 0xFF));
  }

  void traceBandsAndTexts() {
    StripPicture trace;
    trace.Create(QSize(141, 350), 70, 1, Qt::white);
    QColor back = BackTestColor;
    ClearTraceBand(trace, back, 141, 3);
    QImage shown = trace.ToImage();
    QCOMPARE(CountColour(shown, 0, 140, 141, 210, back), 141 * 70);
    QCOMPARE(CountColour(shown, 0, 0, 141, 140, back), 0);
    QCOMPARE(CountColour(shown, 0, 210, 141, 350, back), 0);

    QColor red(255, 0, 0);
    DrawTraceText(trace, back, 150, red, "D = 13"_cp);
    shown = trace.ToImage();
    QVERIFY(CountColour(shown, 2, 150, 60, 167, red) > 10);
    QCOMPARE(InkColumns(shown, 0, 140, 141, 210, back).first, 2);
    QCOMPARE(CountColour(shown, 0, 140, 141, 150, red), 0);

    // A title is underlined: a row of ink under the text.
    ClearTraceBand(trace, back, 141, 3);
    DrawTraceTitle(trace, back, 150, red, "Цикл"_cp);
    shown = trace.ToImage();
    bool underline = false;
    for (int y = 160; y < 168; ++y) underline = underline || CountColour(shown, 3, y, 25, y + 1, red) >= 20;
    QVERIFY(underline);
  }
};

QTEST_MAIN(SchemePictureTest)
#include "tst_SchemePicture.moc"

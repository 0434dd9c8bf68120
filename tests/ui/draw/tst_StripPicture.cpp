// A picture kept in strips looks pixel for pixel like one whole bitmap given the same drawing,
// and keeps something only in the strips drawn into.
#include <QtTest>

#include "ui/draw/PainterSurface.h"
#include "ui/draw/StripPicture.h"
#include "ui/draw/TileProbe.h"
#include "ui/draw/TracePicture.h"

namespace {

constexpr int Width = 141;
constexpr int Height = 350;  // five bands of 70
const QColor Maroon(128, 0, 0);
const QColor Green(0, 128, 0);

// The same drawing done on a whole bitmap and on a picture in strips of 70. The whole bitmap
// gets each trace line and band as one drawing on one bitmap.
struct Pair {
  QImage Whole;
  StripPicture Strips;

  Pair(qreal ratio, QColor colour) : Whole(NewBitmap(Width, Height, ratio)) {
    ClearBitmap(Whole, colour);
    Strips.Create(QSize(Width, Height), CellHeight, ratio, colour);
  }
  void Text(int y, QColor colour, const char* utf8, bool title = false) {
    QColor back = BackTestColor;
    {
      QPainter painter(&Whole);
      PainterSurface surface(painter);
      surface.SetBrush(FromQColor(back));
      surface.SetFont(TraceFont(title), FromQColor(colour));
      surface.TextOut(2, y, Cp1251(utf8));
    }
    if (title)
      DrawTraceTitle(Strips, back, y, colour, Cp1251(utf8));
    else
      DrawTraceText(Strips, back, y, colour, Cp1251(utf8));
  }
  void Band(int row, QColor back) {
    QPainter(&Whole).fillRect(QRect(0, CellHeight * (row - 1), Width, CellHeight), back);
    ClearTraceBand(Strips, back, Width, row);
  }
};

}  // namespace

class StripPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void newPictureHoldsNoPixelsAndShowsItsColour() {
    StripPicture picture;
    QVERIFY(picture.IsNull());
    picture.Create(QSize(Width, Height), CellHeight, 1, Green);
    QCOMPARE(picture.Size(), QSize(Width, Height));
    QCOMPARE(picture.DrawnStrips(), 0);
    QImage whole = picture.ToImage();
    QCOMPARE(CountColour(whole, 0, 0, Width, Height, Green), Width * Height);
    picture.Destroy();
    QVERIFY(picture.IsNull());
  }

  // Trace lines inside a band, across the border of two bands and at the picture's edges.
  void traceDrawnInStripsMatchesTheWholeBitmap_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("title");
    QTest::addColumn<int>("strips");
    QTest::newRow("inside a band") << 1.0 << 80 << false << 1;
    QTest::newRow("title inside a band") << 1.0 << 75 << true << 1;
    QTest::newRow("across two bands") << 1.0 << 131 << false << 2;
    QTest::newRow("title across two bands") << 1.0 << 135 << true << 2;
    QTest::newRow("top edge") << 1.0 << -5 << false << 1;
    QTest::newRow("bottom edge") << 1.0 << 340 << false << 1;
    QTest::newRow("double ratio, across two bands") << 2.0 << 131 << false << 2;
    QTest::newRow("ratio 1.25: one strip") << 1.25 << 131 << true << 1;
  }

  void traceDrawnInStripsMatchesTheWholeBitmap() {
    QFETCH(qreal, ratio);
    QFETCH(int, y);
    QFETCH(bool, title);
    QFETCH(int, strips);
    Pair pair(ratio, BackTestColor);
    pair.Text(y, Maroon, "Макс = 13,5; Йё", title);
    QCOMPARE(pair.Strips.DrawnStrips(), strips);
    QCOMPARE(pair.Strips.ToImage(), pair.Whole);
  }

  // A band cleared wholly becomes plain again; clearing a part of a strip draws into it.
  void fillsMakeStripsPlainOrDrawIntoThem() {
    Pair pair(1, BackTestColor);
    pair.Text(10, Maroon, "A = 5");
    pair.Text(150, Green, "Да");
    QCOMPARE(pair.Strips.DrawnStrips(), 2);
    pair.Band(3, BackTestColor);
    QCOMPARE(pair.Strips.DrawnStrips(), 1);
    QCOMPARE(pair.Strips.ToImage(), pair.Whole);

    pair.Band(5, Green);  // a plain band of another colour
    QCOMPARE(pair.Strips.DrawnStrips(), 1);
    QCOMPARE(pair.Strips.ToImage(), pair.Whole);

    QRect part(0, 30, Width, 80);  // the lower part of band 1 and the upper part of band 2
    pair.Strips.Fill(part, Green);
    QPainter painter(&pair.Whole);
    painter.fillRect(part, Green);
    painter.end();
    QCOMPARE(pair.Strips.DrawnStrips(), 2);
    QCOMPARE(pair.Strips.ToImage(), pair.Whole);

    pair.Strips.Clear(Maroon);
    QCOMPARE(pair.Strips.DrawnStrips(), 0);
    QCOMPARE(CountColour(pair.Strips.ToImage(), 0, 0, Width, Height, Maroon), Width * Height);
  }

  // Painting shows the picture at its place, strips drawn or plain, within the visible area.
  void paintCopiesThePictureAtItsPlace() {
    Pair pair(1, BackTestColor);
    pair.Band(2, Green);
    pair.Text(220, Maroon, "B = 13");
    for (QPoint at : {QPoint(0, 0), QPoint(0, -140), QPoint(7, 33)}) {
      QImage expected(100, 120, QImage::Format_RGB32), shown(100, 120, QImage::Format_RGB32);
      expected.fill(Qt::white);
      shown.fill(Qt::white);
      QPainter e(&expected);
      e.drawImage(at, pair.Whole);
      e.end();
      QPainter s(&shown);
      pair.Strips.Paint(s, at, shown.rect());
      s.end();
      QCOMPARE(shown, expected);
    }
  }

  // A strip written into again and again without being cleared, over its own pixels and
  // over pixels taken from a bitmap, shows every line in the order written.
  void manyLinesInOneStripMatchTheWholeBitmap() {
    for (bool fromBitmap : {false, true}) {
      Pair pair(1, BackTestColor);
      if (fromBitmap) {
        pair.Text(20, Green, "X = 1");
        pair.Strips.FromImage(pair.Strips.ToImage());
      }
      const QColor colours[] = {Maroon, Green, Qt::red};
      for (int k = 0; k < 20; ++k) pair.Text(2 + 2 * k, colours[k % 3], k % 2 ? "I = 12345" : "Сумма = 7", k % 5 == 0);
      QCOMPARE(pair.Strips.DrawnStrips(), 1);
      QCOMPARE(pair.Strips.ToImage(), pair.Whole);
    }
  }

  // A picture saved as one bitmap and read back is the same; its one-colour bands stay plain.
  void wholeImageRoundTrip() {
    Pair pair(1, BackTestColor);
    pair.Text(80, Maroon, "C = 9");
    pair.Band(4, Green);
    QImage whole = pair.Strips.ToImage();
    StripPicture back;
    back.Create(QSize(Width, Height), CellHeight, 1, Qt::white);
    back.FromImage(whole);
    QCOMPARE(back.DrawnStrips(), 1);
    QCOMPARE(back.Size(), QSize(Width, Height));
    QCOMPARE(back.ToImage(), whole);
  }
};

QTEST_MAIN(StripPictureTest)
#include "tst_StripPicture.moc"

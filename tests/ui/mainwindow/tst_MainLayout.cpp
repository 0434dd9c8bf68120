/*
 * Checks the main window's geometry as computed from the screen size: the window inset by a
 * margin, the scheme and trace panels, scroll bar and guidance placed from it, and the left edge
 * of the centred picture.
 */
#include <QtTest>

#include "ui/mainwindow/MainLayout.h"

class MainLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void windowIsTheScreenLessItsMargin() {
    MainLayout small = ComputeMainLayout(1024, 768);
    QCOMPARE(small.WindowWidth, 994);
    QCOMPARE(small.WindowHeight, 738);
    // 1024 - 994 = 30, so the margin is 15 pixels on each side.
    QCOMPARE(small.WindowLeft, 15);
    MainLayout big = ComputeMainLayout(1280, 1024);
    QCOMPARE(big.WindowWidth, 1220);
    QCOMPARE(big.WindowHeight, 964);
    QCOMPARE(big.SchemePanel.Width, 998);
    QCOMPARE(big.SchemePanel.Height, 742);
    // The panels sit side by side: the scheme panel starts at 32 and is 998 wide, then there is a
    // 3-pixel gap.
    QCOMPARE(big.TracePanel.Left, 32 + 998 + 3);
    QCOMPARE(big.TracePanel.Height, 760);
    QCOMPARE(big.VertScroll.Left, big.TracePanel.Right() + 1);
    QCOMPARE(big.Guidance.Top, 105 + 760 + 4);
    QCOMPARE(big.SchemeBitmapWidth, 1135);
    QCOMPARE(big.SchemeBitmapHeight, 758);
  }

  void pictureIsCentredAndExample6NeverNegative() {
    QCOMPARE(CenteredPicLeft(998, 710, true), 144);
    // (500 - 710) / 2 would be -105; with the flag set, the result is held at 0.
    QCOMPARE(CenteredPicLeft(500, 710, true), 0);
    QCOMPARE(CenteredPicLeft(301, 360, false), -29);  // rounds towards zero
  }
};

QTEST_MAIN(MainLayoutTest)
#include "tst_MainLayout.moc"

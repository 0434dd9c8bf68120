// The main window framed by a window manager: the frame, title bar and borders included, has the
// size and place the screen gives, the inside is what is left, and every panel stays inside it.
#include <QDir>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "core/examples/Examples.h"
#include "ui/mainwindow/MainWindow.h"

class FramedWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QDir::setCurrent(dir_.path());
  }

  void frameTakesTheGivenSizeAndPlace_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("frame");
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(15, 15, 994, 738);
    QTest::newRow("1280x1024") << QSize(1280, 1024) << QRect(30, 30, 1220, 964);
  }

  void frameTakesTheGivenSizeAndPlace() {
    QFETCH(QSize, screen);
    QFETCH(QRect, frame);
    MainWindow w(Example3(), screen);
    w.show();
    if (!QTest::qWaitFor([&] { return w.frameGeometry() != w.geometry(); }, 5000))
      QSKIP("no window manager frames the window");
    QTRY_COMPARE(w.frameGeometry(), frame);
    QVERIFY(w.height() < frame.height());
    QVERIFY(frame.contains(w.geometry()));
    auto* guidance = w.findChild<QTextEdit*>("HelpREdit");
    QRect guidancePlace(guidance->mapTo(&w, QPoint(0, 0)), guidance->size());
    QVERIFY2(w.rect().contains(guidancePlace), "the guidance field ends inside the window");
  }
};

QTEST_MAIN(FramedWindowTest)
#include "tst_FramedWindow.moc"

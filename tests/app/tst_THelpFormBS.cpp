/*
 * Qt tests of the help window that shows an example scheme: its size against the primary screen,
 * and its activation, which loads the example's blocks and writes working files into the current
 * directory that closing removes. One temporary directory serves every test of the class.
 */
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "app/THelpFormBS.h"
#include "examples/Examples.h"

class THelpFormBSTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    // The form's working files are found relative to the current directory, so pointing it at the
    // temporary directory lets the test check exactly those files.
    QDir::setCurrent(dir_.path());
  }

  void windowIsTheScreenLessItsMargin() {
    THelpFormBS w(Example6());
    QSize screen = QGuiApplication::primaryScreen()->size();
    // The margin is 60 on screens taller than 800 pixels, else 30: a 1080-high screen gives a
    // window 60 smaller each way.
    int margin = screen.height() > 800 ? 60 : 30;
    QCOMPARE(w.width(), screen.width() - margin);
    QCOMPARE(w.height(), screen.height() - margin);
  }

  void activationInstallsTheExampleAndCloseRemovesTheFiles() {
    // A file already present under this name must not stop activation, and closing must remove it
    // all the same.
    QFile old(dir_.filePath("$$HelpSch.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("stale");
    old.close();

    THelpFormBS w(Example6());
    w.show();
    w.FormActivate();
    QVERIFY(w.Activated());
    QCOMPARE(w.windowTitle(), QString::fromUtf8("  Схемы алгоритмов с ветвлениями"));
    QCOMPARE(w.Data().LastBlRow, 9);
    QCOMPARE(w.Data().LastBlCol, 4);
    QCOMPARE(int(w.Data().Blocks.Cell(5, 3).Kind), int(bkFork));
    QVERIFY(QFile::exists(dir_.filePath("$$HelpEx14.txt")));
    QVERIFY(QFile::exists(dir_.filePath("$$HelpSch.txt")));
    QVERIFY(w.Data().PicLeft >= 0);

    w.close();
    QVERIFY(!QFile::exists(dir_.filePath("$$HelpEx14.txt")));
    QVERIFY(!QFile::exists(dir_.filePath("$$HelpSch.txt")));
    QVERIFY(!QFile::exists(dir_.filePath("$$BmpTFile.bmp")));
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(THelpFormBSTest)
#include "tst_THelpFormBS.moc"

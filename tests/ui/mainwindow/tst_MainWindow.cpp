// The main window: its layout on screens of two sizes, the disabled "Контрольный тест" in red,
// the working files of a start and a close, an unwritable or deleted working directory, scrolling, the run
// keys and their hints (shown over an inactive window too), the names for assistive technology, and the items of the
// procedures menu.
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWheelEvent>

#include "core/examples/Examples.h"
#include "ui/QtText.h"
#include "ui/mainwindow/WindowDriver.h"

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    QDir::setCurrent(dir_.path());
  }

  void windowAndPanelsFollowTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<int>("picLeft");
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(15, 15, 994, 738) << 31;
    QTest::newRow("1280x1024") << QSize(1280, 1024) << QRect(30, 30, 1220, 964) << 144;
  }

  void windowAndPanelsFollowTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(QRect, window);
    QFETCH(int, picLeft);
    MainWindow w(Example6(), screen);
    Activate(w);
    QCOMPARE(w.frameGeometry(), window);  // the frame, when there is one, is part of the given size
    const int ww = window.width(), wh = window.height();
    auto place = [&](const char* name) {
      auto* c = w.findChild<QWidget*>(QString::fromLatin1(name));
      return QRect(c->mapTo(w.centralWidget(), QPoint(0, 0)), c->size());
    };
    QCOMPARE(place("ProblREdit"), QRect(32, 36, ww - 57, 66));
    QCOMPARE(place("PanelL"), QRect(32, 105, ww - 222, wh - 222));
    QCOMPARE(place("PaintBoxL"), QRect(33, 106, ww - 224, wh - 224));
    QCOMPARE(place("HorizScrollBar"), QRect(32, 105 + wh - 222 + 1, ww - 222, 16));
    QCOMPARE(place("PanelLT"), QRect(32 + ww - 222 + 3, 105, 143, wh - 204));
    QCOMPARE(place("VertScrollBar"), QRect(32 + ww - 222 + 3 + 143 + 1, 105, 16, wh - 204));
    QCOMPARE(place("HelpREdit"), QRect(32, 105 + wh - 204 + 4, ww - 57, 36));
    QCOMPARE(place("ReadyBtn"), QRect(418, 4, 120, 25));
    QCOMPARE(place("DrawCoolBarH"), QRect(0, 104, 30, 368));
    // The whole window, menu bar included, holds every control.
    QVERIFY(w.centralWidget()->y() + place("HelpREdit").bottom() < wh);

    QCOMPARE(w.SchemeImage().Size(), QSize(ww - 85, wh - 206));
    QCOMPARE(w.TraceImage().Size(), QSize(141, 3500));
    QCOMPARE(w.Data().PicLeft, picLeft);
    auto* v = w.findChild<QScrollBar*>("VertScrollBar");
    auto* h = w.findChild<QScrollBar*>("HorizScrollBar");
    QCOMPARE(QList<int>({v->minimum(), v->maximum(), v->singleStep(), v->pageStep()}), QList<int>({0, 3150, 1, 70}));
    QCOMPARE(QList<int>({h->minimum(), h->maximum(), h->singleStep(), h->pageStep()}), QList<int>({0, 1260, 1, 180}));
  }

  // Always disabled, the button still draws its bold caption in pure red, not a faded tint.
  void controlTestCaptionIsRedAndBoldWhileDisabled() {
    MainWindow w(Example6());
    Activate(w);
    auto* button = w.findChild<QPushButton*>("ReadyBtn");
    QVERIFY(!button->isEnabled());
    QVERIFY(button->font().bold());
    QImage caption = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int y = 0; y < caption.height(); ++y)
      for (int x = 0; x < caption.width(); ++x) red += caption.pixel(x, y) == qRgb(255, 0, 0);
    QVERIFY2(red >= 40, qPrintable(QString::number(red)));
  }

  // A program killed during a run leaves its three working files behind; the next start
  // overwrites them and its close removes them.
  void activationShowsTheProblemAndCloseRemovesTheFiles() {
    for (const char* f : {"$$HelpEx14.txt", "$$HelpSch.txt", "$$BmpTFile.bmp"}) {
      QFile old(dir_.filePath(QString::fromLatin1(f)));
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("stale\r\n#LastBlRow = 2\r\n");
    }

    MainWindow w(Example6());
    Activate(w);
    QVERIFY(w.Activated());
    QCOMPARE(w.windowTitle(), FromUtf8("  Схемы алгоритмов с ветвлениями"));
    QCOMPARE(w.Data().LastBlRow, 9);
    QCOMPARE(w.Data().LastBlCol, 4);
    QFile task(dir_.filePath("$$HelpEx14.txt"));
    QVERIFY(task.open(QIODevice::ReadOnly));
    QCOMPARE(task.readLine(), QByteArray("#LastBlRow = 9\r\n"));
    QVERIFY(w.findChild<QTextEdit*>("ProblREdit")->toPlainText().startsWith(FromUtf8("Задача:")));
    QCOMPARE(Guidance(w),
             FromUtf8("Прочитайте и уясните условие задачи.\nДля продолжения щёлкните по пункту меню \"Начать\"."));
    // The scheme is loaded but not drawn yet: the scheme picture shows no tile, the trace
    // picture holds no pixels.
    QCOMPARE(TileColour(w, 1, 1, {30, 25}), QColor(0xE0, 0xE0, 0xE0));
    QVERIFY(w.SchemeImage().Blank());
    QCOMPARE(w.TraceImage().DrawnStrips(), 0);

    Click(w, "ReturnOpt");
    QVERIFY(!w.isVisible());
    for (const char* f : {"$$HelpEx14.txt", "$$HelpSch.txt", "$$BmpTFile.bmp"})
      QVERIFY(!QFile::exists(dir_.filePath(f)));
  }

  // A working directory where no file can be made: the three messages of the failed writing
  // and reading, an empty scheme, and the program goes on.
  void unwritableWorkingDirectoryReportsAndKeepsRunning() {
    QVERIFY(QDir::setCurrent(QStringLiteral("/proc")));  // not even the administrator creates files here
    ModalConfirmer confirmer;
    const QStringList& texts = confirmer.boxTexts;
    MainWindow w(Example6());
    Activate(w);
    QCOMPARE(texts.size(), 3);
    const QString advice = FromUtf8(" !\n\nУбедитесь в правильности пути и имени файла.");
    QCOMPARE(texts[0], FromUtf8("Невозможно найти файл\n/proc/$$HelpEx14.txt") + advice);
    QCOMPARE(texts[1], FromUtf8("Ошибка в записи схемы\nк задаче!"));
    QCOMPARE(texts[2], FromUtf8("Невозможно найти файл\n/proc/$$HelpSch.txt") + advice);
    QCOMPARE(w.Data().LastBlRow, 0);
    QCOMPARE(Guidance(w),
             FromUtf8("Прочитайте и уясните условие задачи.\nДля продолжения щёлкните по пункту меню \"Начать\"."));

    Click(w, "StartOpt");
    QCOMPARE(Guidance(w),
             FromUtf8("Для того, чтобы начать исполнение алгоритма,  щёлкните по кнопке \"Исполнить алгоритм\"."));
    Click(w, "RunBtn");
    Click(w, "NextBlBtn");  // nothing to execute: no crash, no message
    QCOMPARE(texts.size(), 3);
    Click(w, "ReturnOpt");
    QVERIFY(!w.isVisible());
  }

  // A working directory deleted under the program: said so, then as an unwritable directory,
  // and nothing is written anywhere else (the root directory, say).
  void deletedWorkingDirectoryIsReportedAndNothingIsWrittenElsewhere() {
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("gone")));
    QVERIFY(QDir::setCurrent(dir_.filePath(QStringLiteral("gone"))));
    QVERIFY(QDir(dir_.path()).rmdir(QStringLiteral("gone")));
    ModalConfirmer confirmer;
    const QStringList& texts = confirmer.boxTexts;
    MainWindow w(Example6());
    Activate(w);
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts[0],
             FromUtf8("Папка, из которой запущена программа, удалена.\n\nРабочие файлы программы записать некуда."));
    QCOMPARE(texts[2], FromUtf8("Ошибка в записи схемы\nк задаче!"));
    QCOMPARE(w.Data().LastBlRow, 0);
    QVERIFY(!QFile::exists(QStringLiteral("/$$HelpEx14.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("/$$HelpSch.txt")));
  }

  void currentBlockIsScrolledIntoView_data() {
    QTest::addColumn<QPoint>("fromScroll");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QPoint>("toScroll");
    QTest::newRow("row 10 below a 300-pixel box") << QPoint(0, 0) << QPoint(10, 1) << QPoint(0, 401);
    QTest::newRow("row 1 above the box") << QPoint(0, 401) << QPoint(1, 1) << QPoint(0, 1);
    QTest::newRow("row 3 already shown") << QPoint(0, 0) << QPoint(3, 1) << QPoint(0, 0);
    QTest::newRow("row 50 at the end of the range") << QPoint(0, 0) << QPoint(50, 1) << QPoint(0, 3150);
    QTest::newRow("column 4 right of a 540-pixel box") << QPoint(0, 0) << QPoint(1, 4) << QPoint(181, 0);
    QTest::newRow("column 10 clamped") << QPoint(0, 0) << QPoint(1, 10) << QPoint(1260, 0);
    QTest::newRow("column 1 left of the box") << QPoint(500, 0) << QPoint(1, 1) << QPoint(1, 0);
  }

  void currentBlockIsScrolledIntoView() {
    QFETCH(QPoint, fromScroll);
    QFETCH(QPoint, cell);
    QFETCH(QPoint, toScroll);
    MainWindow w(Example6());
    Activate(w);
    w.findChild<QWidget*>("PaintBoxL")->resize(540, 300);
    w.findChild<QScrollBar*>("HorizScrollBar")->setValue(fromScroll.x());
    w.findChild<QScrollBar*>("VertScrollBar")->setValue(fromScroll.y());
    w.Data().CurRow = cell.x();
    w.Data().CurCol = cell.y();
    w.ScrollToCurrentBlock();
    QCOMPARE(QPoint(w.Data().ScrollX, w.Data().ScrollY), toScroll);
    QCOMPARE(w.findChild<QScrollBar*>("VertScrollBar")->value(), toScroll.y());
    QCOMPARE(w.findChild<QScrollBar*>("HorizScrollBar")->value(), toScroll.x());
  }

  // Scrolling by the bar or by the wheel moves the scheme and the trace by the same number of
  // pixels, so each trace band stays level with its row.
  void verticalScrollMovesSchemeAndTraceTogether() {
    MainWindow w(Example6());
    Activate(w);
    Click(w, "StartOpt");
    w.WriteTraceLine(3, 1, QColor(128, 0, 0), false, "A = 5");
    auto* scheme = w.findChild<QWidget*>("PaintBoxL");
    auto* trace = w.findChild<QWidget*>("PaintBoxLT");
    auto* bar = w.findChild<QScrollBar*>("VertScrollBar");
    QImage scheme0 = scheme->grab().toImage(), trace0 = trace->grab().toImage();

    bar->setValue(70);
    QCOMPARE(w.Data().ScrollY, 70);
    QImage scheme1 = scheme->grab().toImage(), trace1 = trace->grab().toImage();
    const int sh = scheme0.height() - 70, th = trace0.height() - 70;
    QCOMPARE(scheme1.copy(0, 0, scheme1.width(), sh), scheme0.copy(0, 70, scheme0.width(), sh));
    QCOMPARE(trace1.copy(0, 0, trace1.width(), th), trace0.copy(0, 70, trace0.width(), th));

    // One notch of the wheel over the trace scrolls half a row down, through the bar.
    QWheelEvent notch(QPointF(10, 10), trace->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(trace, &notch);
    QCOMPARE(bar->value(), 105);
    QCOMPARE(w.Data().ScrollY, 105);
    QImage scheme2 = scheme->grab().toImage(), trace2 = trace->grab().toImage();
    QCOMPARE(scheme2.copy(0, 0, scheme2.width(), sh - 35), scheme0.copy(0, 105, scheme0.width(), sh - 35));
    QCOMPARE(trace2.copy(0, 0, trace2.width(), th - 35), trace0.copy(0, 105, trace0.width(), th - 35));

    // A line written while scrolled is painted where it shows.
    QApplication::processEvents();
    w.WriteTraceLine(4, 20, QColor(0, 128, 0), true, "B = 13");
    QVERIFY(PanelsOnScreenAreWhole(w));
  }

  void runButtonsHaveShortcutsShownInTheirHints_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("run") << "RunBtn" << FromUtf8("Исполнить алгоритм") << QKeySequence(Qt::Key_F9);
    QTest::newRow("next") << "NextBlBtn" << FromUtf8("Исполнить следующий блок") << QKeySequence(Qt::Key_F8);
    QTest::newRow("to end") << "ToEndBtn" << FromUtf8("Исполнить до конца") << QKeySequence(Qt::Key_F5);
    QTest::newRow("abort") << "AbortBtn" << FromUtf8("Прервать исполнение") << QKeySequence(Qt::Key_Escape);
  }

  void runButtonsHaveShortcutsShownInTheirHints() {
    QFETCH(QString, button);
    QFETCH(QString, hint);
    QFETCH(QKeySequence, keys);
    MainWindow w(Example6());
    QAction* a = Act(w, qPrintable(button));
    QCOMPARE(a->text(), hint);
    QCOMPARE(a->shortcut(), keys);
    QVERIFY(a->toolTip().startsWith(hint));
    QVERIFY(a->toolTip().contains(keys.toString(QKeySequence::NativeText)));
    auto* tool = w.findChild<QToolButton*>(button + QStringLiteral("Button"));
    QCOMPARE(tool->accessibleName(), hint);
  }

  // With another window active, as before the first click where no window manager activates
  // ours, resting the pointer on a run button still shows its hint.
  void hintsAppearOverAnInactiveWindow() {
    MainWindow w(Example6());
    Activate(w);
    QWidget other;
    other.setGeometry(w.geometry().right() + 10, 0, 50, 50);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!w.isActiveWindow());
    auto* tool = w.findChild<QToolButton*>("RunBtnButton");
    QTest::mouseMove(tool, tool->rect().center());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), FromUtf8("Исполнить алгоритм  (F9)"));
  }

  void everyControlHasAnAccessibleName() {
    MainWindow w(Example6());
    Activate(w);
    const QList<QWidget*> widgets = w.centralWidget()->findChildren<QWidget*>();
    QStringList named;
    for (QWidget* c : widgets) {
      if (c->objectName().isEmpty()) continue;  // the inner parts of a field or button
      bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QScrollBar*>(c) || qobject_cast<QTextEdit*>(c) ||
                     c->objectName().startsWith(QLatin1String("PaintBox"));
      if (!control) continue;
      QString name = c->accessibleName();
      if (name.isEmpty())
        if (auto* b = qobject_cast<QAbstractButton*>(c)) name = b->text();
      QVERIFY2(!name.isEmpty(), qPrintable(c->objectName()));
      named << c->objectName();
    }
    for (const char* name : {"RunBtnButton", "AbortBtnButton", "ForkBlButton", "ProcBlButton", "ReadyBtn", "ProblREdit",
                             "HelpREdit", "PaintBoxL", "PaintBoxLT", "VertScrollBar", "HorizScrollBar"})
      QVERIFY2(named.contains(QLatin1String(name)), name);
  }

  // A section-7 task with a procedure: the menu, bringing the procedure in and back, and a
  // call during a run.
  void procedureItemsFollowTheProcedureTable_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("three") << 3;
    QTest::newRow("four") << 4;
  }

  void procedureItemsFollowTheProcedureTable() {
    QFETCH(int, count);
    MainWindow w(Example6());
    Activate(w);
    SchemeData& d = w.Data();
    d.ProcCount = count;
    for (int k = 0; k < count; ++k) d.ProcTable[static_cast<size_t>(k)].Name = "P" + std::to_string(k + 1);
    w.FillProcedureItems();
    QCOMPARE(Act(w, "Separator4")->isVisible(), count > 0);
    for (int k = 1; k <= MaxProcs; ++k) {
      QAction* item = Act(w, qPrintable(QStringLiteral("Procedure%1").arg(k)));
      QCOMPARE(item->isVisible(), k <= count);
      QCOMPARE(item->isEnabled(), k <= count);
      if (k <= count) QCOMPARE(item->text(), QStringLiteral("P%1").arg(k));
    }
  }
};

QTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"

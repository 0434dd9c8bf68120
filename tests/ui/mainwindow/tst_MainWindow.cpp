#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "core/run/Startup.h"
#include "ui/mainwindow/MainWindow.h"
#include "core/examples/Examples.h"
#include "core/model/Text1251.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Confirms every modal window with its OK button as soon as it opens, and counts them; `onOpen`
// runs first with the window's title.
class ModalConfirmer : public QObject {
 public:
  std::function<void(QWidget*)> onOpen;
  QStringList titles;

  ModalConfirmer() {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* m = QApplication::activeModalWidget();
      if (!m || m == last_) return;
      last_ = m;
      titles << m->windowTitle();
      if (onOpen) onOpen(m);
      if (auto* ok = m->findChild<QPushButton*>(QStringLiteral("OkBtn")))
        QTest::mouseClick(ok, Qt::LeftButton);
      else
        m->close();
    });
    timer_.start();
  }

 private:
  QTimer timer_;
  QPointer<QWidget> last_;  // a new window may come at the address of one just closed
};

// The enabled and shown state of the controls the learner can reach.
struct ControlState {
  const char* Name;
  bool Enabled;
  bool Visible;
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  static QAction* Act(MainWindow& w, const char* name) {
    auto* a = w.findChild<QAction*>(QString::fromLatin1(name));
    if (!a) qFatal("no action %s", name);
    return a;
  }

  // A click on a picture button or on an item of the main menu.
  static void Click(MainWindow& w, const char* name) {
    QAction* a = Act(w, name);
    if (auto* tool = w.findChild<QToolButton*>(QString::fromLatin1(name) + QStringLiteral("Button"))) {
      QTest::mouseClick(tool, Qt::LeftButton);
      return;
    }
    QMenuBar* bar = w.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
  }

  static void Activate(MainWindow& w) {
    w.show();
    w.OpenExample();
  }

  static QString Guidance(MainWindow& w) { return w.findChild<QTextEdit*>("HelpREdit")->toPlainText(); }

  // Every control of the learner's state tables, with the palette always disabled and the
  // palette buttons of section 2 shown.
  static void ExpectControls(MainWindow& w, const QStringList& enabled, const char* where) {
    static const char* actions[] = {"StartOpt", "DesignOpt", "DebugOpt", "HelpOptH", "ReturnOpt", "RunBtn",
                                    "NextBlBtn", "ToEndBtn", "AbortBtn", "DeleteBtn", "EditBtn",
                                    "BeginBl", "BegPrBl", "VarDeclBl", "DimArBl", "InputBl", "OutputBl",
                                    "AssignBl", "ForkBl", "WhileBl", "ProcBl"};
    for (const char* name : actions)
      QVERIFY2(Act(w, name)->isEnabled() == enabled.contains(QLatin1String(name)),
               qPrintable(QStringLiteral("%1: %2").arg(where, name)));
    QVERIFY2(!w.findChild<QPushButton*>("ReadyBtn")->isEnabled(), where);
    QVERIFY2(!Act(w, "ProcOpt")->isVisible(), where);
    const ControlState shown[] = {{"BeginBl", false, true}, {"VarDeclBl", false, true}, {"InputBl", false, true},
                                  {"OutputBl", false, true}, {"AssignBl", false, true}, {"ForkBl", false, true},
                                  {"BegPrBl", false, false}, {"DimArBl", false, false}, {"WhileBl", false, false},
                                  {"ProcBl", false, false}};
    for (const ControlState& c : shown)
      QVERIFY2(Act(w, c.Name)->isVisible() == c.Visible, qPrintable(QStringLiteral("%1: %2").arg(where, c.Name)));
  }

  // The colour of the scheme paint box at a point of cell (row, col)'s tile.
  static QColor TileColour(MainWindow& w, int row, int col, QPoint inTile) {
    auto* box = w.findChild<QWidget*>("PaintBoxL");
    QImage shot = box->grab().toImage();
    const SchemeData& d = w.Data();
    QPoint at(d.PicLeft + 180 * (col - 1) + 1 - d.ScrollX + inTile.x(), 70 * (row - 1) + 1 - d.ScrollY + inTile.y());
    return shot.pixelColor(at);
  }

  // Whether the trace panel shows maroon in the band of `row`.
  static bool TraceBandHasText(MainWindow& w, int row) {
    auto* box = w.findChild<QWidget*>("PaintBoxLT");
    QImage shot = box->grab().toImage();
    int top = 70 * (row - 1) - w.Data().ScrollY;
    for (int y = std::max(0, top); y < std::min(shot.height(), top + 70); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (shot.pixelColor(x, y) == QColor(128, 0, 0)) return true;
    return false;
  }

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
    QCOMPARE(w.size(), window.size());
    QCOMPARE(w.pos(), window.topLeft());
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
    QCOMPARE(w.windowTitle(), U("  Схемы алгоритмов с ветвлениями"));
    QCOMPARE(w.Data().LastBlRow, 9);
    QCOMPARE(w.Data().LastBlCol, 4);
    QFile task(dir_.filePath("$$HelpEx14.txt"));
    QVERIFY(task.open(QIODevice::ReadOnly));
    QCOMPARE(task.readLine(), QByteArray("#LastBlRow = 9\r\n"));
    QVERIFY(w.findChild<QTextEdit*>("ProblREdit")->toPlainText().startsWith(U("Задача:")));
    QCOMPARE(Guidance(w), U("Прочитайте и уясните условие задачи.\nДля продолжения щёлкните по пункту меню \"Начать\"."));
    // The scheme is loaded but not drawn yet; neither picture holds pixels.
    QCOMPARE(TileColour(w, 1, 1, {30, 25}), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(w.SchemeImage().DrawnStrips(), 0);
    QCOMPARE(w.TraceImage().DrawnStrips(), 0);

    Click(w, "ReturnOpt");
    QVERIFY(!w.isVisible());
    for (const char* f : {"$$HelpEx14.txt", "$$HelpSch.txt", "$$BmpTFile.bmp"}) QVERIFY(!QFile::exists(dir_.filePath(f)));
  }

  // A working directory where no file can be made: the three messages of the failed writing
  // and reading, an empty scheme, and the program goes on.
  void unwritableWorkingDirectoryReportsAndKeepsRunning() {
    QVERIFY(QDir::setCurrent(QStringLiteral("/proc")));  // not even the administrator creates files here
    ModalConfirmer confirmer;
    QStringList texts;
    confirmer.onOpen = [&](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m)) texts << box->text();
    };
    MainWindow w(Example6());
    Activate(w);
    QCOMPARE(texts.size(), 3);
    const QString advice = U(" !\n\nУбедитесь в правильности пути и имени файла.");
    QCOMPARE(texts[0], U("Невозможно найти файл\n/proc/$$HelpEx14.txt") + advice);
    QCOMPARE(texts[1], U("Ошибка в записи схемы\nк задаче!"));
    QCOMPARE(texts[2], U("Невозможно найти файл\n/proc/$$HelpSch.txt") + advice);
    QCOMPARE(w.Data().LastBlRow, 0);
    QCOMPARE(Guidance(w), U("Прочитайте и уясните условие задачи.\nДля продолжения щёлкните по пункту меню \"Начать\"."));

    Click(w, "StartOpt");
    QCOMPARE(Guidance(w), U("Для того, чтобы начать исполнение алгоритма,  щёлкните по кнопке \"Исполнить алгоритм\"."));
    Click(w, "RunBtn");
    Click(w, "NextBlBtn");  // nothing to execute: no crash, no message
    QCOMPARE(texts.size(), 3);
    Click(w, "ReturnOpt");
    QVERIFY(!w.isVisible());
  }

  // The states of the demonstration, with every control the learner can or cannot reach, and a
  // whole run of example 6 driven by clicks.
  void demonstrationOfExample6() {
    MainWindow w(Example6());
    Activate(w);
    ExpectControls(w, {"StartOpt", "ReturnOpt"}, "reading the problem");

    Click(w, "StartOpt");
    ExpectControls(w, {"RunBtn", "ReturnOpt"}, "scheme shown");
    QCOMPARE(Guidance(w), U("Для того, чтобы начать исполнение алгоритма,  щёлкните по кнопке \"Исполнить алгоритм\"."));
    QCOMPARE(TileColour(w, 4, 1, {50, 25}), QColor(Qt::white));

    ModalConfirmer modals;
    Click(w, "RunBtn");
    ExpectControls(w, {"NextBlBtn", "ToEndBtn", "AbortBtn", "ReturnOpt"}, "running");
    QCOMPARE(TileColour(w, 1, 1, {30, 25}), QColor(0, 255, 0));

    const QList<QPoint> executed = {{2, 1}, {3, 1}, {4, 1}, {5, 3}, {6, 3}, {8, 1}, {9, 1}};
    for (QPoint cell : executed) {
      Click(w, "NextBlBtn");
      QCOMPARE(QPoint(w.Data().CurRow, w.Data().CurCol), cell);
      if (cell != QPoint(9, 1)) ExpectControls(w, {"NextBlBtn", "ToEndBtn", "AbortBtn", "ReturnOpt"}, "stepping");
    }
    // Variables view, three value entries, variables view.
    QCOMPARE(modals.titles.size(), 5);
    QVERIFY(TraceBandHasText(w, 6));
    ExpectControls(w, {"RunBtn", "ReturnOpt"}, "finished");
    QVERIFY(Guidance(w).startsWith(U("Демонстрация завершена.")));
    QCOMPARE(TileColour(w, 9, 1, {90, 45}), QColor(0, 255, 0));
    QCOMPARE(w.Data().Vars[3].Value, 13.0L);

    // Running again starts from the start cell with a cleared trace.
    Click(w, "RunBtn");
    QCOMPARE(QPoint(w.Data().CurRow, w.Data().CurCol), QPoint(1, 1));
    QVERIFY(!TraceBandHasText(w, 6));
    Click(w, "AbortBtn");
    ExpectControls(w, {"RunBtn", "ReturnOpt"}, "aborted");
    QCOMPARE(w.Data().CurRow, 0);
    QVERIFY(Guidance(w).startsWith(U("Исполнение алгоритма прервано.")));
  }

  void abortDuringRunToEndStopsAfterTheStepInProgress() {
    MainWindow w(Example6());
    Activate(w);
    Click(w, "StartOpt");
    Click(w, "RunBtn");
    ModalConfirmer modals;
    modals.onOpen = [&](QWidget*) {
      // Only "Прервать исполнение" can be pressed while the run goes to the end.
      ExpectControls(w, {"AbortBtn", "ReturnOpt"}, "running to the end");
      QTimer::singleShot(0, &w, [&] { Click(w, "AbortBtn"); });
    };
    Click(w, "ToEndBtn");
    QCOMPARE(modals.titles.size(), 1);  // the variables view of the declaration; no value entry
    QVERIFY(!w.Data().InProcedure);
    QCOMPARE(w.Data().CurRow, 0);
    ExpectControls(w, {"RunBtn", "ReturnOpt"}, "aborted");
    QVERIFY(Guidance(w).startsWith(U("Исполнение алгоритма прервано.")));
  }

  void leavingWhileRunningToTheEndStopsTheRun() {
    MainWindow w(Example6());
    Activate(w);
    Click(w, "StartOpt");
    Click(w, "RunBtn");
    ModalConfirmer modals;
    modals.onOpen = [&](QWidget*) { QTimer::singleShot(0, &w, [&] { Click(w, "ReturnOpt"); }); };
    Click(w, "ToEndBtn");
    QCOMPARE(modals.titles.size(), 1);
    QVERIFY(!w.isVisible());
    QVERIFY(!QFile::exists(dir_.filePath("$$HelpSch.txt")));
  }

  void runToEndFinishesTheDemonstration() {
    MainWindow w(Example6());
    Activate(w);
    Click(w, "StartOpt");
    Click(w, "RunBtn");
    ModalConfirmer modals;
    Click(w, "ToEndBtn");
    QCOMPARE(modals.titles.size(), 5);
    QCOMPARE(QPoint(w.Data().CurRow, w.Data().CurCol), QPoint(9, 1));
    ExpectControls(w, {"RunBtn", "ReturnOpt"}, "finished");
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
    QWheelEvent notch(QPointF(10, 10), trace->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(trace, &notch);
    QCOMPARE(bar->value(), 105);
    QCOMPARE(w.Data().ScrollY, 105);
    QImage scheme2 = scheme->grab().toImage(), trace2 = trace->grab().toImage();
    QCOMPARE(scheme2.copy(0, 0, scheme2.width(), sh - 35), scheme0.copy(0, 105, scheme0.width(), sh - 35));
    QCOMPARE(trace2.copy(0, 0, trace2.width(), th - 35), trace0.copy(0, 105, trace0.width(), th - 35));
  }

  void runButtonsHaveShortcutsShownInTheirHints_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("run") << "RunBtn" << U("Исполнить алгоритм") << QKeySequence(Qt::Key_F9);
    QTest::newRow("next") << "NextBlBtn" << U("Исполнить следующий блок") << QKeySequence(Qt::Key_F8);
    QTest::newRow("to end") << "ToEndBtn" << U("Исполнить до конца") << QKeySequence(Qt::Key_F5);
    QTest::newRow("abort") << "AbortBtn" << U("Прервать исполнение") << QKeySequence(Qt::Key_Escape);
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

  void keyboardDrivesTheRun() {
    MainWindow w(Example6());
    Activate(w);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    Click(w, "StartOpt");
    QTest::keyClick(&w, Qt::Key_F9);
    QCOMPARE(QPoint(w.Data().CurRow, w.Data().CurCol), QPoint(1, 1));
    ModalConfirmer modals;
    QTest::keyClick(&w, Qt::Key_F8);
    QCOMPARE(w.Data().CurRow, 2);
    // A closed modal window gives the activation back to the main window.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(w.Data().CurRow, 0);
    QVERIFY(Act(w, "RunBtn")->isEnabled());
  }

  void everyControlHasAnAccessibleName() {
    MainWindow w(Example6());
    Activate(w);
    const QList<QWidget*> widgets = w.centralWidget()->findChildren<QWidget*>();
    QStringList named;
    for (QWidget* c : widgets) {
      if (c->objectName().isEmpty()) continue;  // the inner parts of a field or button
      bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QScrollBar*>(c) ||
                     qobject_cast<QTextEdit*>(c) || c->objectName().startsWith(QLatin1String("PaintBox"));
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

  void procedureShownFromTheMenuAndCalledDuringARun() {
    MainWindow w(Example6());
    Activate(w);
    SchemeData& d = w.Data();
    QString task = QFINDTESTDATA("../../core/run/runs/proc_call.task");
    QVERIFY(!task.isEmpty());
    ActivateTaskFile(d, Cp1251("A(цел) = 7; -> B(цел) = 49;"), Cp1251(task.toStdString()),
                     Cp1251(QDir::currentPath().toStdString()));
    d.Section = 7;
    w.ShowPaletteForSection();
    w.ResetControlsAndPictures();
    w.DisableEditing();
    w.FillProcedureItems();
    QAction* procOpt = Act(w, "ProcOpt");
    QVERIFY(procOpt->isVisible());
    QVERIFY(!procOpt->isEnabled());
    QVERIFY(Act(w, "ProcBl")->isVisible());
    QCOMPARE(Act(w, "Procedure1")->text(), U("Sq"));

    Click(w, "StartOpt");
    QVERIFY(procOpt->isEnabled());
    Act(w, "Procedure1")->trigger();
    QVERIFY(d.InProcedure);
    QCOMPARE(int(d.Blocks.Cell(1, 1).Kind), int(bkProcBegin));
    QVERIFY(Act(w, "Procedure1")->isChecked());
    QVERIFY(!procOpt->isVisible());
    QVERIFY(!Act(w, "StartOpt")->isVisible());
    QVERIFY(!Act(w, "BeginBl")->isVisible());
    QVERIFY(Act(w, "BegPrBl")->isVisible());
    QVERIFY(!Act(w, "BegPrBl")->isEnabled());
    QVERIFY(!Act(w, "DesignOpt")->isEnabled());
    QCOMPARE(Act(w, "ReturnOpt")->text(), U("Возврат в главный алгоритм"));
    QVERIFY(Act(w, "ReturnOpt")->isEnabled());

    Click(w, "ReturnOpt");
    QVERIFY(w.isVisible());
    QVERIFY(!d.InProcedure);
    QCOMPARE(int(d.Blocks.Cell(4, 1).Kind), int(bkProcCall));
    QVERIFY(procOpt->isVisible());
    QVERIFY(procOpt->isEnabled());
    QVERIFY(Act(w, "Procedure1")->isChecked());
    QCOMPARE(Act(w, "ReturnOpt")->text(), U("Выход"));
    QCOMPARE(Act(w, "RunBtn")->text(), U("Исполнить схему алгоритма"));
    QVERIFY(Act(w, "RunBtn")->toolTip().startsWith(U("Исполнить схему алгоритма")));
    QVERIFY(Act(w, "RunBtn")->isEnabled());

    ModalConfirmer modals;
    Click(w, "RunBtn");
    QVERIFY(!procOpt->isEnabled());
    for (int step = 0; step < 3; ++step) Click(w, "NextBlBtn");  // declaration, input, call
    QVERIFY(d.InProcedure);
    QVERIFY(!Act(w, "ReturnOpt")->isEnabled());
    QVERIFY(!Act(w, "DesignOpt")->isEnabled());
    QVERIFY(!procOpt->isVisible());
    QVERIFY(Act(w, "NextBlBtn")->isEnabled());
    Click(w, "NextBlBtn");  // Y := X * X
    Click(w, "NextBlBtn");  // end of the procedure: back in the caller
    QVERIFY(!d.InProcedure);
    QCOMPARE(QPoint(d.CurRow, d.CurCol), QPoint(4, 1));
    QVERIFY(TraceBandHasText(w, 4));
    QVERIFY(procOpt->isVisible());
    Click(w, "NextBlBtn");  // output
    Click(w, "NextBlBtn");  // end
    QVERIFY(Guidance(w).startsWith(U("Демонстрация завершена.")));
    QVERIFY(Act(w, "ReturnOpt")->isEnabled());
    QVERIFY(procOpt->isEnabled());
  }
};

QTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"

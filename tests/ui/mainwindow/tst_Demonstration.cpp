// Demonstrations in the main window driven by clicks and keys: the states of the controls at
// every turn, aborting and leaving while the run goes to the end, and a procedure brought in
// from the menu and called during a run.
#include <QDir>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "core/examples/Examples.h"
#include "core/model/Text1251.h"
#include "core/run/Startup.h"
#include "ui/QtText.h"
#include "ui/mainwindow/WindowDriver.h"

class DemonstrationTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    QDir::setCurrent(dir_.path());
  }

  // The states of the demonstration, with every control the learner can or cannot reach, and a
  // whole run of example 6 driven by clicks.
  void demonstrationOfExample6() {
    MainWindow w(Example6());
    Activate(w);
    ExpectControls(w, {"StartOpt", "ReturnOpt"}, "reading the problem");

    Click(w, "StartOpt");
    ExpectControls(w, {"RunBtn", "ReturnOpt"}, "scheme shown");
    QCOMPARE(Guidance(w),
             FromUtf8("Для того, чтобы начать исполнение алгоритма,  щёлкните по кнопке \"Исполнить алгоритм\"."));
    QCOMPARE(TileColour(w, 4, 1, {50, 25}), QColor(Qt::white));

    ModalConfirmer modals;
    Click(w, "RunBtn");
    ExpectControls(w, {"NextBlBtn", "ToEndBtn", "AbortBtn", "ReturnOpt"}, "running");
    QCOMPARE(TileColour(w, 1, 1, {30, 25}), QColor(0, 255, 0));

    const QList<QPoint> executed = {{2, 1}, {3, 1}, {4, 1}, {5, 3}, {6, 3}, {8, 1}, {9, 1}};
    for (QPoint cell : executed) {
      Click(w, "NextBlBtn");
      QCOMPARE(QPoint(w.Data().CurRow, w.Data().CurCol), cell);
      QVERIFY(PanelsOnScreenAreWhole(w));
      if (cell != QPoint(9, 1)) ExpectControls(w, {"NextBlBtn", "ToEndBtn", "AbortBtn", "ReturnOpt"}, "stepping");
    }
    // Variables view, three value entries, variables view.
    QCOMPARE(modals.titles.size(), 5);
    QVERIFY(TraceBandHasText(w, 6));
    ExpectControls(w, {"RunBtn", "ReturnOpt"}, "finished");
    QVERIFY(Guidance(w).startsWith(FromUtf8("Демонстрация завершена.")));
    QCOMPARE(TileColour(w, 9, 1, {90, 45}), QColor(0, 255, 0));
    QCOMPARE(w.Data().Vars[3].Value, 13.0L);

    // Running again starts from the start cell with a cleared trace.
    Click(w, "RunBtn");
    QCOMPARE(QPoint(w.Data().CurRow, w.Data().CurCol), QPoint(1, 1));
    QVERIFY(!TraceBandHasText(w, 6));
    Click(w, "AbortBtn");
    ExpectControls(w, {"RunBtn", "ReturnOpt"}, "aborted");
    QCOMPARE(w.Data().CurRow, 0);
    QVERIFY(Guidance(w).startsWith(FromUtf8("Исполнение алгоритма прервано.")));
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
    QVERIFY(Guidance(w).startsWith(FromUtf8("Исполнение алгоритма прервано.")));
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

  // On a large screen, so that the picture stands clear of the panel's left side and a change
  // of background shows beside it.
  void procedureShownFromTheMenuAndCalledDuringARun() {
    MainWindow w(Example6(), QSize(1280, 1024));
    Activate(w);
    SchemeData& d = w.Data();
    QString source = QFINDTESTDATA("../../core/run/runs/proc_call.task");
    QVERIFY(!source.isEmpty());
    TempDir files;  // the task file in the program's form
    std::string task = files.WriteProgramFile("proc_call.task", FileBytes(source.toStdString()));
    ActivateTaskFile(d, "A(цел) = 7; -> B(цел) = 49;"_cp, task, Cp1251(QDir::currentPath().toStdString()));
    d.Section = 7;
    w.ShowPaletteForSection();
    w.ResetControlsAndPictures();
    w.DisableEditing();
    w.FillProcedureItems();
    QAction* procOpt = Act(w, "ProcOpt");
    QVERIFY(procOpt->isVisible());
    QVERIFY(!procOpt->isEnabled());
    QVERIFY(Act(w, "ProcBl")->isVisible());
    QCOMPARE(Act(w, "Procedure1")->text(), FromUtf8("Sq"));

    Click(w, "StartOpt");
    QVERIFY(procOpt->isEnabled());
    Act(w, "Procedure1")->trigger();
    QVERIFY(d.InProcedure);
    QCOMPARE(int(d.Blocks.Cell(1, 1).Kind), int(BlockKind::ProcBegin));
    QVERIFY(Act(w, "Procedure1")->isChecked());
    QVERIFY(!procOpt->isVisible());
    QVERIFY(!Act(w, "StartOpt")->isVisible());
    QVERIFY(!Act(w, "BeginBl")->isVisible());
    QVERIFY(Act(w, "BegPrBl")->isVisible());
    QVERIFY(!Act(w, "BegPrBl")->isEnabled());
    QVERIFY(!Act(w, "DesignOpt")->isEnabled());
    QCOMPARE(Act(w, "ReturnOpt")->text(), FromUtf8("Возврат в главный алгоритм"));
    QVERIFY(Act(w, "ReturnOpt")->isEnabled());

    Click(w, "ReturnOpt");
    QVERIFY(w.isVisible());
    QVERIFY(!d.InProcedure);
    QCOMPARE(int(d.Blocks.Cell(4, 1).Kind), int(BlockKind::ProcCall));
    QVERIFY(procOpt->isVisible());
    QVERIFY(procOpt->isEnabled());
    QVERIFY(Act(w, "Procedure1")->isChecked());
    QCOMPARE(Act(w, "ReturnOpt")->text(), FromUtf8("Выход"));
    QCOMPARE(Act(w, "RunBtn")->text(), FromUtf8("Исполнить схему алгоритма"));
    QVERIFY(Act(w, "RunBtn")->toolTip().startsWith(FromUtf8("Исполнить схему алгоритма")));
    QVERIFY(Act(w, "RunBtn")->isEnabled());

    ModalConfirmer modals;
    Click(w, "RunBtn");
    QVERIFY(!procOpt->isEnabled());
    for (int step = 0; step < 3; ++step) Click(w, "NextBlBtn");  // declaration, input, call
    QVERIFY(d.InProcedure);
    QVERIFY(PanelsOnScreenAreWhole(w));
    QVERIFY(!Act(w, "ReturnOpt")->isEnabled());
    QVERIFY(!Act(w, "DesignOpt")->isEnabled());
    QVERIFY(!procOpt->isVisible());
    QVERIFY(Act(w, "NextBlBtn")->isEnabled());
    Click(w, "NextBlBtn");  // Y := X * X
    Click(w, "NextBlBtn");  // end of the procedure: back in the caller
    QVERIFY(!d.InProcedure);
    QCOMPARE(QPoint(d.CurRow, d.CurCol), QPoint(4, 1));
    QVERIFY(PanelsOnScreenAreWhole(w));
    QVERIFY(TraceBandHasText(w, 4));
    QVERIFY(procOpt->isVisible());
    Click(w, "NextBlBtn");  // output
    Click(w, "NextBlBtn");  // end
    QVERIFY(Guidance(w).startsWith(FromUtf8("Демонстрация завершена.")));
    QVERIFY(Act(w, "ReturnOpt")->isEnabled());
    QVERIFY(procOpt->isEnabled());
  }
};

QTEST_MAIN(DemonstrationTest)
#include "tst_Demonstration.moc"

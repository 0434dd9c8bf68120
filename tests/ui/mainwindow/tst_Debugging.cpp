// Debugging the learner's scheme in the main window: " Отладка " runs every test line each
// time, and says at the end whether each line's outputs were right; " Разработка ",
// " Отладка " and "Контрольный тест" work between two test lines and during a run; the
// learner's own data and "Своя задача"; " Процедуры " never ends a run; "Контрольный тест"
// looks disabled when it is.
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include "core/edit/DesignTexts.h"
#include "core/examples/ExampleFile.h"
#include "core/examples/Examples.h"
#include "core/examples/OwnProblem.h"
#include "core/files/TaskFile.h"
#include "core/files/TextFile.h"
#include "core/model/Text1251.h"
#include "ui/QtText.h"
#include "ui/dialogs/OwnDataDialog.h"
#include "ui/mainwindow/WindowDriver.h"

namespace {

WorkedExample CourseExample(const char* file) {
  WorkedExample example;
  std::string error;
  if (LoadExampleFile(std::string(SCHEME_SOURCE_DIR "/course/") + file, example, error))
    qFatal("%s: %s", file, error.c_str());
  return example;
}

// The window of a course example as `schemes` opens it, with the learner's scheme the example's
// own correct one, opened from a task file; the window is then in design mode.
void OpenWithCorrectScheme(MainWindow& w, const WorkedExample& example, const QTemporaryDir& dir) {
  w.OfferChooser([] {});
  w.OfferDesign();
  Activate(w);
  const std::filesystem::path file = ToPath(dir.filePath(QStringLiteral("correct.task")));
  QVERIFY(!WriteTextFile(file, TaskFileLines(example)));
  QVERIFY(!w.Design()->OpenLearnerFile(file));
  QVERIFY(w.Designing());
}

// Steps the current test line to its end (or until the step buttons go off).
void StepLine(MainWindow& w) {
  Click(w, "RunBtn");
  for (int k = 0; k < 500 && Act(w, "NextBlBtn")->isEnabled(); ++k) Click(w, "NextBlBtn");
}

QString Problem(MainWindow& w) { return w.findChild<QTextEdit*>("ProblREdit")->toPlainText(); }

// How many summaries were shown at the end of debug runs.
qsizetype SummaryCount(const ModalConfirmer& modals) { return modals.titles.count(FromUtf8("Итоги отладки")); }

QString LastBoxText(const ModalConfirmer& modals) {
  return modals.boxTexts.isEmpty() ? QString() : modals.boxTexts.last();
}

// Whether the button's picture shows any pure red (its caption, when it looks enabled).
bool ShowsRed(QWidget* button) {
  QImage picture = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) == qRgb(255, 0, 0)) return true;
  return false;
}

// Fills the own-data form that opens with these values by field name, then presses "OK".
void FillOwnData(ModalConfirmer& modals, QMap<QString, QString> values) {
  modals.onOpen = [values](QWidget* m) {
    auto* form = qobject_cast<OwnDataDialog*>(m);
    if (!form) return;
    for (auto it = values.begin(); it != values.end(); ++it)
      form->findChild<QLineEdit*>(QStringLiteral("Value_") + it.key())->setText(it.value());
    form->TryAccept();
  };
}

}  // namespace

class DebuggingTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    QDir::setCurrent(dir_.path());
  }

  // Three test lines, run twice over, and a wrong scheme: every line runs each time, and the
  // summary names each line's verdict.
  void aSecondDebugRunRunsEveryTestLineAgain() {
    const WorkedExample example = CourseExample("3-while/1-sum-to-n.example");
    MainWindow w(example, QSize(1024, 768));
    OpenWithCorrectScheme(w, example, dir_);
    ModalConfirmer modals;
    for (int debug = 0; debug < 2; ++debug) {
      Click(w, "DebugOpt");
      QVERIFY2(Problem(w).contains(FromUtf8("N = 5")), qPrintable(Problem(w)));
      for (int line = 1; line <= 3; ++line) {
        StepLine(w);
        QCOMPARE(w.Data().TestNo, line == 3 ? 3 : line + 1);
      }
      QVERIFY(Guidance(w).startsWith(FromUtf8("Демонстрация завершена.")));
      QCOMPARE(LastBoxText(modals), FromUtf8("Схема исполнена на всех тестах.\nТест 1:  результаты верны.\n"
                                             "Тест 2:  результаты верны.\nТест 3:  результаты верны."));
    }
    // A run started again after the last line starts from the first line too.
    StepLine(w);
    QCOMPARE(w.Data().TestNo, 2);

    Click(w, "DesignOpt");
    w.Design()->SelectCell(7, 1);
    w.Design()->SetSelectedText("S := S + I * I");
    Click(w, "DebugOpt");
    for (int line = 1; line <= 3; ++line) StepLine(w);
    QCOMPARE(LastBoxText(modals), FromUtf8("Схема исполнена на всех тестах.\n"
                                           "Тест 1:  результаты неверны:  S = 55, а должно быть 15.\n"
                                           "Тест 2:  результаты неверны:  S = 385, а должно быть 55.\n"
                                           "Тест 3:  результаты верны."));
  }

  // Between two test lines and during a run, the items that look enabled act: the control test
  // reports and leaves the run as it was, " Разработка " ends the run, " Отладка " starts over.
  void leavingBetweenTestLinesAndDuringARun() {
    const WorkedExample example = CourseExample("3-while/1-sum-to-n.example");
    MainWindow w(example, QSize(1024, 768));
    OpenWithCorrectScheme(w, example, dir_);
    ModalConfirmer modals;
    Click(w, "DebugOpt");
    StepLine(w);
    QVERIFY(w.Data().TestNo == 2 && Act(w, "RunBtn")->isEnabled());  // between the lines
    QVERIFY(Guidance(w).contains(FromUtf8("Исполнить алгоритм")));
    for (const char* item : {"DesignOpt", "DebugOpt", "OwnDataOpt", "ChooserOpt"})
      QVERIFY2(Act(w, item)->isEnabled(), item);
    QVERIFY(!Act(w, "ProcOpt")->isEnabled());
    auto* controlTest = w.findChild<QPushButton*>("ReadyBtn");
    QVERIFY(controlTest->isEnabled());
    const int windows = modals.titles.size();
    QTest::mouseClick(controlTest, Qt::LeftButton);
    QCOMPARE(modals.titles.size(), windows + 1);  // the report
    QVERIFY(Act(w, "RunBtn")->isEnabled());       // and the run waits for its next line still
    QCOMPARE(w.Data().TestNo, 2);

    Click(w, "DesignOpt");
    QVERIFY(w.Designing());
    QVERIFY(Act(w, "AssignBl")->isEnabled());
    QVERIFY(!Act(w, "RunBtn")->isEnabled());

    // In the middle of a line.
    Click(w, "DebugOpt");
    Click(w, "RunBtn");
    Click(w, "NextBlBtn");
    Click(w, "NextBlBtn");
    QVERIFY(Act(w, "DebugOpt")->isEnabled());
    Click(w, "DebugOpt");  // starts over, from the first line
    QCOMPARE(w.Data().TestNo, 1);
    QVERIFY(Act(w, "RunBtn")->isEnabled());
    QVERIFY(!Act(w, "NextBlBtn")->isEnabled());
    Click(w, "RunBtn");
    Click(w, "NextBlBtn");
    Click(w, "DesignOpt");
    QVERIFY(w.Designing());
    QVERIFY(!Act(w, "NextBlBtn")->isEnabled());
  }

  // A loop that never ends, run to the end: " Разработка " stops it and the learner builds on.
  void anEndlessLoopRunToTheEndIsLeftForTheDesign() {
    const WorkedExample example = CourseExample("3-while/1-sum-to-n.example");
    MainWindow w(example, QSize(1024, 768));
    OpenWithCorrectScheme(w, example, dir_);
    w.Design()->SelectCell(8, 1);  // I := I + 1
    w.Design()->RemoveSelected(false);
    ModalConfirmer modals;
    Click(w, "DebugOpt");
    Click(w, "RunBtn");
    QTimer::singleShot(300, &w, [&] { Click(w, "DesignOpt"); });
    Click(w, "ToEndBtn");  // returns once the run has stopped
    QVERIFY(w.Designing());
    QCOMPARE(SummaryCount(modals), qsizetype(0));
    QVERIFY(!Act(w, "AbortBtn")->isEnabled());
    QCOMPARE(Guidance(w), ToQString(DesignTexts::BuildGuidance()));
  }

  // The learner's own data: a form with a field for each value read and each value put out,
  // checked as a test line; the run uses them and says whether the outputs were right.
  void aDebugRunOnTheLearnersOwnData() {
    const WorkedExample example = CourseExample("3-while/1-sum-to-n.example");
    MainWindow w(example, QSize(1024, 768));
    OpenWithCorrectScheme(w, example, dir_);
    {
      OwnDataDialog form(&w, OwnTestFields(w.Design()->Editor()->Steps()));
      QVERIFY(form.findChild<QLineEdit*>("Value_N"));
      QVERIFY(form.findChild<QLineEdit*>("Value_S"));
      form.findChild<QLineEdit*>("Value_N")->setText(FromUtf8("2,5"));
      form.TryAccept();
      QVERIFY(form.Message().startsWith(FromUtf8("Значение N записано неверно")));
      QCOMPARE(form.result(), int(QDialog::Rejected));
    }
    ModalConfirmer modals;
    FillOwnData(modals, {{FromUtf8("N"), FromUtf8("4")}, {FromUtf8("S"), FromUtf8("10")}});
    Click(w, "OwnDataOpt");
    QVERIFY(!w.Designing());
    QCOMPARE(w.Data().CurRow, 0);  // the cell selected for building is not marked as a current block
    QCOMPARE(w.Data().TestCount, 1);
    QVERIFY2(Problem(w).contains(FromUtf8("N = 4")), qPrintable(Problem(w)));
    StepLine(w);
    QVERIFY(Guidance(w).startsWith(FromUtf8("Демонстрация завершена.")));
    QCOMPARE(LastBoxText(modals), FromUtf8("Схема исполнена на всех тестах.\nТест 1:  результаты верны."));
    QCOMPARE(ToQString(w.Design()->OwnData().Inputs[0].Value), FromUtf8("4"));  // offered again next time

    QVERIFY(!w.Design()->DebugWithOwnData({{{"N", ElemType::Int, "3"}}, {{"S", ElemType::Int, "7"}}}));
    StepLine(w);
    QCOMPARE(LastBoxText(modals),
             FromUtf8("Схема исполнена на всех тестах.\nТест 1:  результаты неверны:  S = 6, а должно быть 7."));
    // " Отладка " goes back to the example's own test lines.
    Click(w, "DebugOpt");
    QCOMPARE(w.Data().TestCount, 3);
    QVERIFY(Problem(w).contains(FromUtf8("N = 5")));
  }

  // "Своя задача": the learner builds at once, with the section's palette, runs the scheme on
  // data of their own, and the scheme is kept like any other.
  void anOwnProblemIsBuiltAndRunOnOwnData() {
    const std::filesystem::path kept = ToPath(dir_.filePath(QStringLiteral("learner/3-own.task")));
    const WorkedExample own = OwnProblem(3);
    MainWindow w(own, QSize(1024, 768));
    w.OfferChooser([] {});
    w.OfferDesign(kept);
    Activate(w);
    QVERIFY(w.Designing());
    QVERIFY(!Act(w, "StartOpt")->isEnabled());
    QVERIFY(Act(w, "WhileBl")->isEnabled());  // the palette of section 3
    auto* controlTest = w.findChild<QPushButton*>("ReadyBtn");
    QVERIFY(!controlTest->isEnabled());  // no correct scheme to compare with
    w.Design()->SelectCell(1, 1);
    w.Design()->InsertStep(BlockKind::VarDecl);
    w.Design()->SetSelectedText("Цел  N, S;  Вещ  ;"_cp);
    w.Design()->InsertStep(BlockKind::Input);
    w.Design()->SetSelectedText("N");
    w.Design()->InsertStep(BlockKind::Assign);
    w.Design()->SetSelectedText("S := N * 2");
    w.Design()->InsertStep(BlockKind::Output);
    w.Design()->SetSelectedText("S");
    QVERIFY(std::filesystem::exists(kept));
    ModalConfirmer modals;
    FillOwnData(modals, {{FromUtf8("N"), FromUtf8("21")}, {FromUtf8("S"), FromUtf8("42")}});
    Click(w, "DebugOpt");  // no test lines of the example's: the own data are asked for
    QVERIFY(!w.Designing());
    StepLine(w);
    QCOMPARE(double(w.Data().Vars[1].Value), 42.0);
    QCOMPARE(LastBoxText(modals), FromUtf8("Схема исполнена на всех тестах.\nТест 1:  результаты верны."));
    QVERIFY(!w.Design()->SaveLearnerFile(ToPath(dir_.filePath(QStringLiteral("mine.task")))));
  }

  // " Процедуры " is off for the whole run, after a call has returned and between the test
  // lines too; a procedure shown from the menu has guidance that names the way back; after
  // "Возврат в главный алгоритм" everything a stopped run offers is on again.
  void proceduresNeverEndARun() {
    const WorkedExample example = CourseExample("7-procedures/2-order-two.example");
    MainWindow w(example, QSize(1024, 768));
    w.OfferChooser([] {});
    w.OfferDesign();
    Activate(w);
    QAction* procOpt = Act(w, "ProcOpt");
    Click(w, "StartOpt");
    QVERIFY(procOpt->isEnabled());
    ModalConfirmer modals;
    Click(w, "RunBtn");
    for (int step = 0; step < 3; ++step) Click(w, "NextBlBtn");  // declaration, input, call
    QVERIFY(w.Data().InProcedure);
    for (int k = 0; k < 20 && w.Data().InProcedure; ++k) Click(w, "NextBlBtn");
    QVERIFY(!w.Data().InProcedure);
    QVERIFY(procOpt->isVisible());
    QVERIFY(!procOpt->isEnabled());  // back from the call, the run goes on
    QVERIFY(Act(w, "NextBlBtn")->isEnabled());
    for (int k = 0; k < 20 && Act(w, "NextBlBtn")->isEnabled(); ++k) Click(w, "NextBlBtn");
    QCOMPARE(w.Data().TestNo, 2);  // between the two lines
    QVERIFY(!procOpt->isEnabled());
    QVERIFY(Guidance(w).contains(FromUtf8("Исполнить алгоритм")) && Act(w, "RunBtn")->isEnabled());
    StepLine(w);
    QVERIFY(procOpt->isEnabled());

    // A procedure shown from the menu: the guidance names the way back, and after it the run.
    Act(w, "Procedure1")->trigger();
    QVERIFY(w.Data().InProcedure);
    QVERIFY(Guidance(w).contains(FromUtf8("Возврат в главный алгоритм")) && Act(w, "ReturnOpt")->isEnabled());
    Click(w, "ReturnOpt");  // "Возврат в главный алгоритм"
    QVERIFY(Guidance(w).contains(FromUtf8("Исполнить алгоритм")));
    for (const char* item : {"ChooserOpt", "DesignOpt", "SchemeOpt", "RunBtn"})
      QVERIFY2(Act(w, item)->isEnabled(), item);
    // " Разработка " from a procedure shown from the menu goes back to the main scheme first.
    Act(w, "Procedure1")->trigger();
    Click(w, "DesignOpt");
    QVERIFY(w.Designing());
    QVERIFY(!w.Data().InProcedure);
  }

  // Enabled whenever the learner has a scheme to check, the button looks disabled when it is,
  // and its hint names its key.
  void theControlTestLooksDisabledWhenItIs() {
    MainWindow w(Example3(), QSize(1024, 768));
    w.OfferDesign();
    Activate(w);
    auto* button = w.findChild<QPushButton*>("ReadyBtn");
    QVERIFY(!button->isEnabled());
    QVERIFY(!ShowsRed(button));
    QVERIFY(button->toolTip().contains(FromUtf8("Ctrl+T")));
    Click(w, "DesignOpt");
    QVERIFY(button->isEnabled());
    QVERIFY(ShowsRed(button));
  }
};

QTEST_MAIN(DebuggingTest)
#include "tst_Debugging.moc"

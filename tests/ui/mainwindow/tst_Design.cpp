// The learner's own scheme in the main window: " Разработка " builds it by selecting cells and
// pressing palette buttons, texts are checked as the engine would analyse them, edits are undone
// and redone, and " Отладка " runs it with the whole demonstration.
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include "core/examples/Examples.h"
#include "core/model/Text1251.h"
#include "ui/QtText.h"
#include "ui/dialogs/BlockTextDialog.h"
#include "ui/mainwindow/WindowDriver.h"

namespace {

QString Text(MainWindow& w, int row, int col) { return ToQString(w.Data().Blocks.Cell(row, col).Text); }
int Kind(MainWindow& w, int row, int col) { return w.Data().Blocks.Cell(row, col).Kind; }

// Example 3's problem (the larger of A and B into C), solved by the learner in the window.
void BuildLarger(MainWindow& w) {
  w.SelectCell(1, 1);
  w.InsertStep(bkVarDecl);
  w.SetSelectedText(Cp1251("Цел  A, B, C;  Вещ  ;"));
  w.InsertStep(bkInput);
  w.SetSelectedText("A, B");
  w.InsertStep(bkFork);
  w.SetSelectedText("A > B");
  w.InsertStep(bkAssign);  // below the diamond: the "да" branch
  w.SetSelectedText("C := A");
  w.SelectCell(4, 2);  // the turn of the "нет" line
  w.InsertStep(bkAssign);
  w.SetSelectedText("C := B");
  w.SelectCell(6, 1);  // above the end block: after the fork
  w.InsertStep(bkOutput, ltWhile, true);
  w.SetSelectedText("C");
}

}  // namespace

class DesignTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    QDir::setCurrent(dir_.path());
  }

  void designIsOfferedOnlyWhereAsked() {
    {
      MainWindow plain(Example3(), QSize(1024, 768));
      Activate(plain);
      QVERIFY(!Act(plain, "DesignOpt")->isEnabled());
    }  // its folder free again for the next window
    MainWindow w(Example3(), QSize(1024, 768));
    w.OfferDesign();
    Activate(w);
    QVERIFY(Act(w, "DesignOpt")->isEnabled());
    QVERIFY(!Act(w, "DebugOpt")->isEnabled());  // nothing built yet
  }

  void aSchemeIsBuiltBlockByBlockInTheGivenLayout() {
    MainWindow w(Example3(), QSize(1024, 768));
    w.OfferDesign();
    Activate(w);
    Click(w, "DesignOpt");
    QVERIFY(w.Designing());
    QCOMPARE(w.Data().LastBlRow, 2);             // begin and end
    QVERIFY(!Act(w, "DeleteBtn")->isEnabled());  // the begin block stays
    BuildLarger(w);
    // The grid of example 3, laid out by the window from what was built.
    QCOMPARE(w.Data().LastBlRow, 7);
    QCOMPARE(w.Data().LastBlCol, 2);
    QCOMPARE(Kind(w, 4, 1), int(bkFork));
    QCOMPARE(Kind(w, 4, 2), int(bkForkTurn));
    QCOMPARE(Text(w, 5, 1), U("C := A"));
    QCOMPARE(int(w.Data().Blocks.Cell(5, 1).Arrow), int(arJoin));
    QCOMPARE(int(w.Data().Blocks.Cell(5, 2).Arrow), int(arBranchEnd));
    QCOMPARE(Text(w, 6, 1), U("C"));
    QCOMPARE(Kind(w, 7, 1), int(bkEnd));
    // The selection is the current cell of the picture.
    QCOMPARE(std::make_pair(w.Data().CurRow, w.Data().CurCol), std::make_pair(6, 1));

    w.SelectCell(4, 1);
    w.RemoveSelected(false);  // the fork with both branches
    QCOMPARE(w.Data().LastBlRow, 5);
    QCOMPARE(Kind(w, 4, 1), int(bkOutput));
    w.UndoEdit();
    QCOMPARE(w.Data().LastBlRow, 7);
    QCOMPARE(Text(w, 5, 2), U("C := B"));
    w.RedoEdit();
    QCOMPARE(w.Data().LastBlRow, 5);
  }

  void aBlockTextStaysOpenWithTheEnginesMessageUntilItIsRight() {
    BlockTextDialog dialog(nullptr, "", "", [](const std::string& text) {
      return text == "C := A +" ? Cp1251("Ошибка в формуле !\rA +?") : std::string();
    });
    auto* field = dialog.findChild<QLineEdit*>("BlockText");
    field->setText("C := A +");
    dialog.TryAccept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.Message().contains(U("A +?")));
    field->setText("C := A + 1");
    dialog.TryAccept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Text(), std::string("C := A + 1"));
  }

  void theControlTestReportsEachTestLine() {
    MainWindow w(Example3(), QSize(1024, 768));
    w.OfferDesign();
    Activate(w);
    QVERIFY(!w.findChild<QPushButton*>("ReadyBtn")->isEnabled());
    Click(w, "DesignOpt");
    QVERIFY(w.findChild<QPushButton*>("ReadyBtn")->isEnabled());
    BuildLarger(w);
    std::vector<std::string> report = w.ControlTestReportLines();
    QVERIFY(!report.empty());
    QCOMPARE(ToQString(report[0]), U("Тест 1:  A(цел) = 5; B(цел) = 13; -> C(цел) = 13;  -  пройден."));
    w.SelectCell(5, 2);
    w.SetSelectedText("C := A");  // both branches take A now
    report = w.ControlTestReportLines();
    QVERIFY(ToQString(report[0]).endsWith(U("НЕ ПРОЙДЕН.")));
    QVERIFY(ToQString(report.back()).contains(U("в блоке (5, 2)")));
  }

  void theLearnersSchemeRunsWithTheDemonstration() {
    MainWindow w(Example3(), QSize(1024, 768));
    w.OfferDesign();
    Activate(w);
    Click(w, "DesignOpt");
    BuildLarger(w);
    Click(w, "DebugOpt");
    QVERIFY(!w.Designing());
    ModalConfirmer modals;
    Click(w, "RunBtn");
    for (int k = 0; k < 12 && Act(w, "NextBlBtn")->isEnabled(); ++k) Click(w, "NextBlBtn");
    QVERIFY(Guidance(w).startsWith(U("Демонстрация завершена.")));
    // The learner's C holds the larger of the test values 5 and 13.
    const SchemeData& d = w.Data();
    QCOMPARE(double(d.Vars[2].Value), 13.0);
    // Back to the building, the scheme is as it was left.
    QVERIFY(Act(w, "DesignOpt")->isEnabled());
    Click(w, "DesignOpt");
    QCOMPARE(w.Data().LastBlRow, 7);
  }
};

QTEST_MAIN(DesignTest)
#include "tst_Design.moc"

// The learner's own scheme in the main window: " Разработка " builds it by selecting cells and
// pressing palette buttons, texts are checked as the engine would analyse them, edits are undone
// and redone, and " Отладка " runs it with the whole demonstration.
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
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

// Answers every question box with `button` (any other modal window is closed) and keeps the
// texts of the boxes.
struct Answering : ModalConfirmer {
  QStringList texts;
  explicit Answering(QMessageBox::StandardButton button) {
    onOpen = [this, button](QWidget* m) {
      auto* box = qobject_cast<QMessageBox*>(m);
      if (!box) return;
      texts << box->text();
      if (QAbstractButton* answer = box->button(button)) answer->click();
    };
  }
};

std::filesystem::path PathIn(const QTemporaryDir& dir, const char* name) {
  return QFile::encodeName(dir.filePath(QString::fromLatin1(name))).toStdString();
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

  void theSchemeIsKeptOnEveryChangeAndOfferedAgain() {
    const std::filesystem::path kept = PathIn(dir_, "data/learner/2-example3.task");
    {
      MainWindow w(Example3(), QSize(1024, 768));
      w.OfferDesign(kept);
      Activate(w);
      Click(w, "DesignOpt");
      BuildLarger(w);
      w.UndoEdit();  // the output's text undone: kept too
    }
    QVERIFY(std::filesystem::exists(kept));
    for (auto [answer, steps] : {std::pair{QMessageBox::Yes, size_t{6}}, std::pair{QMessageBox::No, size_t{2}}}) {
      MainWindow w(Example3(), QSize(1024, 768));
      w.OfferDesign(kept);
      Activate(w);
      Answering answering(answer);
      Click(w, "DesignOpt");
      QCOMPARE(answering.texts, QStringList{U("Продолжить схему, построенную в прошлый раз?")});
      QCOMPARE(w.Editor()->Steps().size(), steps);
      if (answer == QMessageBox::Yes) QCOMPARE(ToQString(w.Editor()->Steps()[4].Text), QString());  // output undone
    }
  }

  void theSchemeIsSavedToAndOpenedFromTheLearnersFile() {
    const std::filesystem::path file = PathIn(dir_, "mine.task");
    MainWindow w(Example3(), QSize(1024, 768));
    w.OfferDesign();
    Activate(w);
    Click(w, "DesignOpt");
    BuildLarger(w);
    const LearnerScheme built = w.CurrentLearnerScheme();
    QVERIFY(!w.SaveLearnerFile(file));
    {
      Answering yes(QMessageBox::Yes);
      w.NewLearnerScheme();  // saved: only the question whether to drop the built scheme
      QCOMPARE(yes.texts, QStringList{U("Начать новую схему? Построенная схема будет стёрта.")});
    }
    QCOMPARE(w.Editor()->Steps().size(), size_t{2});
    QVERIFY(!w.OpenLearnerFile(file));
    QVERIFY(w.CurrentLearnerScheme() == built);
    QVERIFY(w.Designing());
    QCOMPARE(w.Data().LastBlRow, 7);
    // A file that is no scheme is refused with the reason, and the scheme stays.
    {
      Answering ok(QMessageBox::Ok);
      QVERIFY(w.OpenLearnerFile(PathIn(dir_, "missing.task")));
      QCOMPARE(ok.texts.size(), 1);
      QVERIFY(ok.texts[0].startsWith(U("Схему из файла ")));
    }
    QVERIFY(w.CurrentLearnerScheme() == built);
  }

  void closingWithUnsavedChangesToTheLearnersFileAsksFirst() {
    const std::filesystem::path file = PathIn(dir_, "mine.task");
    {
      MainWindow w(Example3(), QSize(1024, 768));
      w.OfferDesign();
      Activate(w);
      Click(w, "DesignOpt");
      BuildLarger(w);
      Answering cancel(QMessageBox::Cancel);
      QVERIFY(w.close());  // no file of the learner's: nothing to ask
      QVERIFY(cancel.texts.isEmpty());
    }
    MainWindow w(Example3(), QSize(1024, 768));
    w.OfferDesign();
    Activate(w);
    Click(w, "DesignOpt");
    BuildLarger(w);
    QVERIFY(!w.SaveLearnerFile(file));
    w.SelectCell(5, 2);
    w.SetSelectedText("C := A");
    {
      Answering cancel(QMessageBox::Cancel);
      QVERIFY(!w.close());
      QCOMPARE(cancel.texts.size(), 1);
      QVERIFY(cancel.texts[0].startsWith(U("Схема изменена после записи в файл ")));
    }
    {
      Answering save(QMessageBox::Save);
      QVERIFY(w.close());
    }
    LearnerScheme saved;
    QTemporaryDir scratch;
    QCOMPARE(ToQString(ReadLearnerScheme(file, PathIn(scratch, ""), saved)), QString());
    QVERIFY(saved == w.CurrentLearnerScheme());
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

// The learner's own scheme in the main window: " Разработка " builds it by selecting cells and
// pressing palette buttons, texts are checked as the engine would analyse them, edits are undone
// and redone, and " Отладка " runs it with the whole demonstration.
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <deque>
#include <fstream>

#include "TestSupport.h"
#include "core/edit/DesignTexts.h"
#include "core/examples/ExampleFile.h"
#include "core/examples/Examples.h"
#include "core/files/TaskFile.h"
#include "core/files/TextFile.h"
#include "core/files/WorkingFolder.h"
#include "core/model/Text1251.h"
#include "ui/QtText.h"
#include "ui/dialogs/BlockTextDialog.h"
#include "ui/dialogs/FormDialog.h"
#include "ui/mainwindow/WindowDriver.h"

namespace {

QString Text(MainWindow& w, int row, int col) { return ToQString(w.Data().Blocks.Cell(row, col).Text); }
BlockKind Kind(MainWindow& w, int row, int col) { return w.Data().Blocks.Cell(row, col).Kind; }

// Example 3's problem (the larger of A and B into C), solved by the learner in the window.
void BuildLarger(MainWindow& w) {
  w.Design()->SelectCell(1, 1);
  w.Design()->InsertStep(BlockKind::VarDecl);
  w.Design()->SetSelectedText("Цел  A, B, C;  Вещ  ;"_cp);
  w.Design()->InsertStep(BlockKind::Input);
  w.Design()->SetSelectedText("A, B");
  w.Design()->InsertStep(BlockKind::Fork);
  w.Design()->SetSelectedText("A > B");
  w.Design()->InsertStep(BlockKind::Assign);  // below the diamond: the "да" branch
  w.Design()->SetSelectedText("C := A");
  w.Design()->SelectCell(4, 2);  // the turn of the "нет" line
  w.Design()->InsertStep(BlockKind::Assign);
  w.Design()->SetSelectedText("C := B");
  w.Design()->SelectCell(6, 1);  // above the end block: after the fork
  w.Design()->InsertStep(BlockKind::Output, LoopKind::While, true);
  w.Design()->SetSelectedText("C");
}

// The report's verdict lines, one a test line.
QStringList Verdicts(const std::vector<std::string>& report) {
  QStringList verdicts;
  for (const std::string& line : report)
    if (ToQString(line).startsWith(FromUtf8("Тест "))) verdicts << ToQString(line);
  return verdicts;
}

// Fills in the forms as they open, one action to a form, in order; an action presses the form's
// buttons itself. A form (or any other modal window) that comes with no action left is closed.
class FormFiller : public QObject {
 public:
  using Action = std::function<void(QDialog*)>;

  explicit FormFiller(std::initializer_list<Action> actions) : actions_(actions) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!m || m == last_) return;
      last_ = m;
      if (actions_.empty()) {
        m->close();
        return;
      }
      Action action = std::move(actions_.front());
      actions_.pop_front();
      action(m);
    });
    timer_.start();
  }
  bool Done() const { return actions_.empty(); }

 private:
  std::deque<Action> actions_;
  QTimer timer_;
  QPointer<QDialog> last_;
};

void Type(QDialog* form, const char* field, const char* text) {
  auto* line = form->findChild<QLineEdit*>(QString::fromLatin1(field));
  if (!line) qFatal("no field %s", field);
  line->setText(FromUtf8(text));
}

void Press(QDialog* form, const char* button) {
  auto* b = form->findChild<QPushButton*>(QString::fromLatin1(button));
  if (!b) qFatal("no button %s", button);
  b->click();
}

// Fills in fields (name, text, name, text, ...) and presses "OK".
FormFiller::Action Fill(std::initializer_list<std::pair<const char*, const char*>> fields) {
  std::vector<std::pair<const char*, const char*>> list(fields);
  return [list](QDialog* form) {
    for (const auto& [field, text] : list) Type(form, field, text);
    Press(form, "FormOk");
  };
}

FormFiller::Action GiveUp() {
  return [](QDialog* form) { Press(form, "FormCancel"); };
}

// The message a form shows after "OK" with the fields as they are.
QString MessageAfterOk(QDialog* form) {
  Press(form, "FormOk");
  return static_cast<FormDialog*>(form)->Message();
}

// Chooses a kind of loop in the question that the loop button asks.
FormFiller::Action ChooseLoopKind(const char* kind) {
  return [kind](QDialog* m) {
    auto* question = qobject_cast<QInputDialog*>(m);
    if (!question) qFatal("no question of the loop's kind");
    question->setTextValue(FromUtf8(kind));
    question->accept();
  };
}

// A key pressed in the window, as the learner does once the window is active again after a
// modal window.
void Key(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QApplication::setActiveWindow(&w);
  QTest::keyClick(&w, key, modifiers);
}

std::filesystem::path PathIn(const QTemporaryDir& dir, const char* name) {
  return ToPath(dir.filePath(QString::fromLatin1(name)));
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
    StartDesign(w);
    QVERIFY(w.Designing());
    QCOMPARE(w.Data().LastBlRow, 2);             // begin and end
    QVERIFY(!Act(w, "DeleteBtn")->isEnabled());  // the begin block stays
    BuildLarger(w);
    // The grid of example 3, laid out by the window from what was built.
    QCOMPARE(w.Data().LastBlRow, 7);
    QCOMPARE(w.Data().LastBlCol, 2);
    QCOMPARE(Kind(w, 4, 1), BlockKind::Fork);
    QCOMPARE(Kind(w, 4, 2), BlockKind::ForkTurn);
    QCOMPARE(Text(w, 5, 1), FromUtf8("C := A"));
    QCOMPARE(int(w.Data().Blocks.Cell(5, 1).Arrow), int(ArrowKind::Join));
    QCOMPARE(int(w.Data().Blocks.Cell(5, 2).Arrow), int(ArrowKind::BranchEnd));
    QCOMPARE(Text(w, 6, 1), FromUtf8("C"));
    QCOMPARE(Kind(w, 7, 1), BlockKind::End);
    // The selection is the current cell of the picture, and a screen reader is told about it.
    QCOMPARE(std::make_pair(w.Data().CurRow, w.Data().CurCol), std::make_pair(6, 1));
    auto* scheme = w.findChild<QWidget*>("PaintBoxL");
    QCOMPARE(scheme->accessibleDescription(), FromUtf8("Строка 6, столбец 1: Вывод данных  C"));
    w.Design()->SelectCell(5, 2);
    QCOMPARE(scheme->accessibleDescription(), FromUtf8("Строка 5, столбец 2: Присваивание  C := B"));
    w.Design()->SelectCell(4, 2);
    QCOMPARE(scheme->accessibleDescription(), FromUtf8("Строка 4, столбец 2: Начало ветви \"нет\""));
    w.Design()->SelectCell(6, 2);
    QCOMPARE(scheme->accessibleDescription(), FromUtf8("Строка 6, столбец 2: Пусто"));
    QVERIFY(PanelsOnScreenAreWhole(w));

    w.Design()->SelectCell(4, 1);  // the frame leaves a cell without a tile
    QVERIFY(PanelsOnScreenAreWhole(w));
    w.Design()->RemoveSelected(false);  // the fork with both branches
    QCOMPARE(w.Data().LastBlRow, 5);
    QVERIFY(PanelsOnScreenAreWhole(w));
    QCOMPARE(Kind(w, 4, 1), BlockKind::Output);
    w.Design()->UndoEdit();
    QCOMPARE(w.Data().LastBlRow, 7);
    QCOMPARE(Text(w, 5, 2), FromUtf8("C := B"));
    w.Design()->RedoEdit();
    QCOMPARE(w.Data().LastBlRow, 5);
  }

  void aBlockTextStaysOpenWithTheEnginesMessageUntilItIsRight() {
    BlockTextDialog dialog(nullptr, "", "", [](const std::string& text) {
      return text == "C := A +" ? "Ошибка в формуле !\rA +?"_cp : std::string();
    });
    auto* field = dialog.findChild<QLineEdit*>("BlockText");
    field->setText("C := A +");
    dialog.TryAccept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.Message().contains(FromUtf8("A +?")));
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
    std::vector<std::string> report = w.Design()->ControlTestReportLines();
    QVERIFY(!report.empty());
    QCOMPARE(ToQString(report[0]), FromUtf8("Тест 1:  A(цел) = 5; B(цел) = 13; -> C(цел) = 13;  -  пройден."));
    w.Design()->SelectCell(5, 2);
    w.Design()->SetSelectedText("C := A");  // both branches take A now
    report = w.Design()->ControlTestReportLines();
    QVERIFY(ToQString(report[0]).endsWith(FromUtf8("НЕ ПРОЙДЕН.")));
    QVERIFY(ToQString(report.back())
                .contains(FromUtf8("в блоке «C := A», строка 5, столбец 2 главного алгоритма: C = 5,")));
  }

  // When the report closes, the learner's scheme is shown for editing with the block the report
  // names first selected: in the main scheme, and in a procedure.
  void closingTheReportSelectsTheBlockItNames() {
    {
      MainWindow w(Example3(), QSize(1024, 768));
      StartDesign(w);
      BuildLarger(w);
      w.Design()->SelectCell(5, 2);
      w.Design()->SetSelectedText("C := A");  // both branches take A
      w.Design()->SelectCell(1, 1);
      {
        ModalConfirmer modals;
        QTest::mouseClick(w.findChild<QPushButton*>("ReadyBtn"), Qt::LeftButton);
        QCOMPARE(modals.titles, QStringList{FromUtf8("Контрольный тест")});
      }
      QVERIFY(w.Designing());
      QCOMPARE(std::make_pair(w.Data().CurRow, w.Data().CurCol), std::make_pair(5, 2));
    }  // one window at a time holds the working folder
    WorkedExample example;
    std::string error;
    QVERIFY(!LoadExampleFile(SCHEME_SOURCE_DIR "/course/7-procedures/2-order-two.example", example, error));
    MainWindow p(example, QSize(1024, 768));
    StartDesign(p);
    const std::filesystem::path file = PathIn(dir_, "swapped-in-procedure.task");
    std::ofstream(file, std::ios::binary)
        << ProgramFileText(FileBytes(SCHEME_SOURCE_DIR "/tests/programs/control/swapped-in-procedure.task"));
    QVERIFY(!p.Design()->OpenLearnerFile(file));
    {
      ModalConfirmer modals;
      QTest::mouseClick(p.findChild<QPushButton*>("ReadyBtn"), Qt::LeftButton);
    }
    QCOMPARE(Kind(p, 1, 1), BlockKind::ProcBegin);  // the procedure Order is shown
    QCOMPARE(std::make_pair(p.Data().CurRow, p.Data().CurCol), std::make_pair(6, 1));
    QCOMPARE(Text(p, 6, 1), QStringLiteral("A := B"));
  }

  void theSchemeIsKeptOnEveryChangeAndOfferedAgain() {
    const std::filesystem::path kept = PathIn(dir_, "data/learner/2-example3.task");
    {
      MainWindow w(Example3(), QSize(1024, 768));
      StartDesign(w, kept);
      BuildLarger(w);
      w.Design()->UndoEdit();  // the output's text undone: kept too
    }
    QVERIFY(std::filesystem::exists(kept));
    for (auto [answer, steps] : {std::pair{QMessageBox::Yes, size_t{6}}, std::pair{QMessageBox::No, size_t{2}}}) {
      MainWindow w(Example3(), QSize(1024, 768));
      w.OfferDesign(kept);
      Activate(w);
      Answering answering(answer);
      Click(w, "DesignOpt");
      QCOMPARE(answering.boxTexts, QStringList{FromUtf8("Продолжить схему, построенную в прошлый раз?")});
      QCOMPARE(w.Design()->Editor()->Steps().size(), steps);
      if (answer == QMessageBox::Yes)
        QCOMPARE(ToQString(w.Design()->Editor()->Steps()[4].Text), QString());  // output undone
    }
  }

  void theSchemeIsSavedToAndOpenedFromTheLearnersFile() {
    const std::filesystem::path file = PathIn(dir_, "mine.task");
    MainWindow w(Example3(), QSize(1024, 768));
    StartDesign(w);
    BuildLarger(w);
    const LearnerScheme built = w.Design()->CurrentLearnerScheme();
    QVERIFY(!w.Design()->SaveLearnerFile(file));
    {
      Answering yes(QMessageBox::Yes);
      w.Design()->NewLearnerScheme();  // saved: only the question whether to drop the built scheme
      QCOMPARE(yes.boxTexts,
               QStringList{FromUtf8("Начать новую схему? Построенную схему можно будет вернуть клавишами Ctrl+Z.")});
    }
    QCOMPARE(w.Design()->Editor()->Steps().size(), size_t{2});
    QVERIFY(!w.Design()->OpenLearnerFile(file));
    QVERIFY(w.Design()->CurrentLearnerScheme() == built);
    QVERIFY(w.Designing());
    QCOMPARE(w.Data().LastBlRow, 7);
    // A file that is no scheme is refused with the reason, and the scheme stays.
    {
      Answering ok(QMessageBox::Ok);
      QVERIFY(w.Design()->OpenLearnerFile(PathIn(dir_, "missing.task")));
      QCOMPARE(ok.boxTexts.size(), 1);
      QVERIFY(ok.boxTexts[0].startsWith(FromUtf8("Схему из файла ")));
    }
    QVERIFY(w.Design()->CurrentLearnerScheme() == built);
  }

  void closingWithUnsavedChangesToTheLearnersFileAsksFirst() {
    const std::filesystem::path file = PathIn(dir_, "mine.task");
    {
      MainWindow w(Example3(), QSize(1024, 768));
      StartDesign(w);
      BuildLarger(w);
      Answering cancel(QMessageBox::Cancel);
      QVERIFY(w.close());  // no file of the learner's: nothing to ask
      QVERIFY(cancel.boxTexts.isEmpty());
    }
    MainWindow w(Example3(), QSize(1024, 768));
    StartDesign(w);
    BuildLarger(w);
    QVERIFY(!w.Design()->SaveLearnerFile(file));
    w.Design()->SelectCell(5, 2);
    w.Design()->SetSelectedText("C := A");
    {
      Answering cancel(QMessageBox::Cancel);
      QVERIFY(!w.close());
      QCOMPARE(cancel.boxTexts.size(), 1);
      QVERIFY(cancel.boxTexts[0].startsWith(FromUtf8("Схема изменена после записи в файл ")));
    }
    {
      Answering save(QMessageBox::Save);
      QVERIFY(w.close());
    }
    LearnerScheme saved;
    QCOMPARE(ToQString(ReadLearnerScheme(file, saved)), QString());
    QVERIFY(saved == w.Design()->CurrentLearnerScheme());
  }

  void workedExampleSixIsBuiltRunsAsTheGivenOneAndIsChecked() {
    WorkedExample example;
    std::string error;
    QVERIFY(
        !LoadExampleFile(SCHEME_SOURCE_DIR "/course/2-branching/6-largest-of-three-nested.example", example, error));
    MainWindow w(example, QSize(1024, 768));
    StartDesign(w);
    w.Design()->SelectCell(1, 1);
    w.Design()->InsertStep(BlockKind::VarDecl);
    w.Design()->SetSelectedText("Цел  A, B, C, D;"_cp);
    w.Design()->InsertStep(BlockKind::Input);
    w.Design()->SetSelectedText("A, B");
    w.Design()->SetSelectedText("A, B, C, D");
    w.Design()->UndoEdit();  // back to "A, B"
    w.Design()->RedoEdit();
    w.Design()->UndoEdit();
    w.Design()->SetSelectedText("A, B, C");
    w.Design()->InsertStep(BlockKind::Fork);
    w.Design()->SetSelectedText("A > B");
    w.Design()->InsertStep(BlockKind::Fork);  // the "да" branch of A > B
    w.Design()->SetSelectedText("A > C");
    w.Design()->InsertStep(BlockKind::Assign);
    w.Design()->SetSelectedText("D := A");
    w.Design()->SelectCell(5, 2);  // the turn of the "нет" line of A > C
    w.Design()->InsertStep(BlockKind::Assign);
    w.Design()->SetSelectedText("D := C");
    w.Design()->SelectCell(4, 3);  // the turn of the "нет" line of A > B
    w.Design()->InsertStep(BlockKind::Fork);
    w.Design()->SetSelectedText("B > C");
    w.Design()->InsertStep(BlockKind::Assign);
    w.Design()->SetSelectedText("D := B");
    w.Design()->SelectCell(5, 4);
    w.Design()->InsertStep(BlockKind::Assign);
    w.Design()->SetSelectedText("D := C");
    w.Design()->SelectCell(8, 1);  // the end block: the output goes above it
    w.Design()->InsertStep(BlockKind::Output, LoopKind::While, true);
    w.Design()->SetSelectedText("D");
    // The given grid, cell for cell.
    QCOMPARE(w.Data().LastBlRow, example.Main.Rows);
    QCOMPARE(w.Data().LastBlCol, example.Main.Cols);
    const BlockGrid& given = example.Main.Blocks;
    for (int r = 1; r <= MaxRows; ++r)
      for (int c = 1; c <= MaxCols; ++c) {
        const BlockElem &got = w.Data().Blocks.Cell(r, c), &want = given.Cell(r, c);
        QVERIFY2(got == want, qPrintable(QStringLiteral("cell %1,%2: %3 %4 %5 %6 against %7 %8 %9 %10")
                                             .arg(r)
                                             .arg(c)
                                             .arg(ToUnderlying(got.Kind))
                                             .arg(ToQString(got.Text))
                                             .arg(ToUnderlying(got.Arrow))
                                             .arg(got.Level)
                                             .arg(ToUnderlying(want.Kind))
                                             .arg(ToQString(want.Text))
                                             .arg(ToUnderlying(want.Arrow))
                                             .arg(want.Level)));
      }
    QStringList verdicts = Verdicts(w.Design()->ControlTestReportLines());
    QCOMPARE(verdicts.size(), 3);
    for (const QString& line : verdicts) QVERIFY2(line.endsWith(FromUtf8("пройден.")), qPrintable(line));
    // One wrong comparison: only the second line, where A is the largest, fails, and the report
    // names the block where the learner's D first departs from the correct one.
    w.Design()->SelectCell(5, 1);
    w.Design()->SetSelectedText("A < C");
    std::vector<std::string> report = w.Design()->ControlTestReportLines();
    verdicts = Verdicts(report);
    QVERIFY(verdicts[0].endsWith(FromUtf8("пройден.")));
    QVERIFY(verdicts[1].startsWith(FromUtf8("Тест 2:")) && verdicts[1].endsWith(FromUtf8("НЕ ПРОЙДЕН.")));
    QVERIFY(verdicts[2].endsWith(FromUtf8("пройден.")));
    QCOMPARE(ToQString(report[4]),
             FromUtf8("    Первое расхождение с правильной схемой — в блоке «Если A < C», строка 5 главного "
                      "алгоритма: условие не выполнено, а в правильной схеме в этом месте выполнено."));
    QVERIFY(ToQString(report[5]).contains(
        FromUtf8("Затем в блоке «D := C», строка 6, столбец 2 главного алгоритма: D = 7,")));
  }

  void procedureSchemesAreBuiltInTheSectionOfProcedures() {
    WorkedExample example;
    std::string error;
    QVERIFY(!LoadExampleFile(SCHEME_SOURCE_DIR "/course/7-procedures/1-vector-sum-procedure.example", example, error));
    MainWindow w(example, QSize(1024, 768));
    StartDesign(w);
    QVERIFY(Act(w, "ProcOpt")->isEnabled());
    // The procedure: its header, its variable, S := 0 and a "ДЛЯ" loop adding up V, each
    // through its form. A new procedure's picture shows no header, whatever was shown before.
    QString noName, headerShown;
    {
      FormFiller forms{[&](QDialog* form) {
        headerShown = ToQString(w.Data().Heading.Name) + ToQString(w.Data().Heading.InText);
        noName = MessageAfterOk(form);
        Fill({{"HeaderName", "Summa"}, {"HeaderInInts", "N"}, {"HeaderInReals", "V[1..N]"}, {"HeaderOutReals", "S"}})(
            form);
      }};
      Act(w, "NewProcedureItem")->trigger();
      QVERIFY(forms.Done());
    }
    QCOMPARE(headerShown, QString());
    QVERIFY2(noName.contains(FromUtf8("Не задано имя процедуры")), qPrintable(noName));
    QCOMPARE(Kind(w, 1, 1), BlockKind::ProcBegin);
    QCOMPARE(Kind(w, 2, 1), BlockKind::ProcEnd);
    QCOMPARE(Text(w, 1, 1), FromUtf8("Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)"));
    QCOMPARE(Act(w, "Procedure1")->text(), QStringLiteral("Summa"));
    // The picture follows the header.
    QCOMPARE(ToQString(w.Data().Heading.Name), QStringLiteral("Summa"));
    QCOMPARE(ToQString(w.Data().Heading.OutText), FromUtf8(" Вещ S"));
    w.Design()->SelectCell(1, 1);
    w.Design()->InsertStep(BlockKind::VarDecl);
    w.Design()->SetSelectedText("Цел  I;"_cp);
    w.Design()->InsertStep(BlockKind::Assign);
    w.Design()->SetSelectedText("S := 0");
    {
      FormFiller forms{ChooseLoopKind("Цикл ДЛЯ"),
                       Fill({{"LoopCounter", "I"}, {"LoopFrom", "1"}, {"LoopTo", "N"}, {"LoopStep", "1"}})};
      Click(w, "WhileBl");
      QVERIFY(forms.Done());
    }
    QCOMPARE(Text(w, 4, 1), QStringLiteral("3;L1;I;1;N;1"));
    QCOMPARE(Text(w, 6, 1), QStringLiteral("3;L1"));
    w.Design()->InsertStep(BlockKind::Assign);  // at the start of the loop's body
    w.Design()->SetSelectedText("S := S + V[I]");
    // The main scheme, which calls it.
    Act(w, "MainSchemeItem")->trigger();
    QCOMPARE(Kind(w, 1, 1), BlockKind::Begin);
    w.Design()->SelectCell(1, 1);
    w.Design()->InsertStep(BlockKind::VarDecl);
    w.Design()->SetSelectedText("Вещ  S;"_cp);
    w.Design()->InsertStep(BlockKind::TableDecl);
    w.Design()->SetSelectedText("Вещ  X[1..4];"_cp);
    w.Design()->InsertStep(BlockKind::Input);
    w.Design()->SetSelectedText("X");
    {
      FormFiller forms{[](QDialog* form) {
        QCOMPARE(form->findChild<QComboBox*>("CallProcedure")->currentText(), QStringLiteral("Summa"));
        Type(form, "CallIn1", "4");
        Type(form, "CallIn2", "S");  // a real scalar for the vector: refused, the form stays
        QVERIFY(MessageAfterOk(form).contains(FromUtf8("число измерений")));
        Fill({{"CallIn2", "X"}, {"CallOut1", "S"}})(form);
      }};
      w.Design()->InsertAndEdit(BlockKind::ProcCall, LoopKind::While, false);
      QVERIFY(forms.Done());
    }
    QCOMPARE(Text(w, 5, 1), FromUtf8("Summa(Вход: Цел 4; Вещ X; Выход: Вещ S)"));
    w.Design()->InsertStep(BlockKind::Output);
    w.Design()->SetSelectedText("S");
    // The example's own schemes, cell for cell.
    const std::filesystem::path mineFile = PathIn(dir_, "mine.task"), givenFile = PathIn(dir_, "given.task");
    QVERIFY(!w.Design()->SaveLearnerFile(mineFile));
    QVERIFY(!WriteTextFile(givenFile, TaskFileLines(example)));
    LearnerScheme mine, given;
    QVERIFY(ReadLearnerScheme(mineFile, mine).empty());
    QVERIFY(ReadLearnerScheme(givenFile, given).empty());
    QVERIFY(mine == given);
    // Both test lines pass the control test.
    for (const QString& line : Verdicts(w.Design()->ControlTestReportLines()))
      QVERIFY2(line.endsWith(FromUtf8("пройден.")), qPrintable(line));
    // A debug run calls the learner's procedure and ends.
    Click(w, "DebugOpt");
    QCOMPARE(w.Data().ProcCount, 1);
    QCOMPARE(ToQString(w.Data().ProcTable[0].Name), QStringLiteral("Summa"));
    QVERIFY(w.Data().ProcTable[0].File != ProcedureFile(w.Data(), 1));  // the learner's, not the example's
    ModalConfirmer modals;
    for (size_t line = 0; line < example.TestLines.size(); ++line) {
      Click(w, "RunBtn");
      for (int k = 0; k < 200 && Act(w, "NextBlBtn")->isEnabled(); ++k) Click(w, "NextBlBtn");
    }
    QVERIFY2(Guidance(w).startsWith(FromUtf8("Демонстрация завершена.")), qPrintable(Guidance(w)));
    // The procedure goes as a whole with its header, and comes back with Ctrl+Z.
    Click(w, "DesignOpt");
    w.Design()->ShowEditedScheme(1);
    w.Design()->SelectCell(1, 1);
    w.Design()->RemoveSelected(false);
    QVERIFY(w.Design()->CurrentLearnerScheme().Procedures.empty());
    QVERIFY(!Act(w, "Procedure1")->isVisible());
    Key(w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.Design()->CurrentLearnerScheme() == mine);
    QVERIFY(Act(w, "Procedure1")->isVisible());
    QVERIFY(Act(w, "Procedure1")->isChecked());  // shown where it came back
    QCOMPARE(Kind(w, 1, 1), BlockKind::ProcBegin);
    Key(w, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(w.Design()->CurrentLearnerScheme().Procedures.empty());
  }

  void loopsAreWrittenThroughFormsOfTheirKind() {
    MainWindow w(Example3(), QSize(1024, 768));
    StartDesign(w);
    w.Design()->SelectCell(1, 1);
    w.Design()->InsertStep(BlockKind::VarDecl);
    w.Design()->SetSelectedText("Цел  I, N;  Вещ  ;"_cp);
    // "ПОКА": the condition above the body; an empty one is refused with the engine's message.
    QString emptyCondition;
    {
      FormFiller forms{[&](QDialog* form) {
        QCOMPARE(form->windowTitle(), FromUtf8("Цикл ПОКА"));
        QCOMPARE(form->focusWidget(), form->findChild<QLineEdit*>("LoopCond"));  // ready for typing
        emptyCondition = MessageAfterOk(form);
        Fill({{"LoopCond", "I <= N"}})(form);
      }};
      w.Design()->InsertAndEdit(BlockKind::Loop, LoopKind::While, false);
      QVERIFY(forms.Done());
    }
    QVERIFY2(emptyCondition.contains(FromUtf8("Не задано условие завершения")), qPrintable(emptyCondition));
    QCOMPARE(Text(w, 3, 1), QStringLiteral("1;L1;I <= N"));
    QCOMPARE(Text(w, 5, 1), QStringLiteral("1;L1"));
    // "ДО": the condition below the body, at the loop's end where it is checked.
    w.Design()->SelectCell(5, 1);
    int conditionY = 0, bodyY = 0;
    {
      FormFiller forms{[&](QDialog* form) {
        QCOMPARE(form->windowTitle(), FromUtf8("Цикл ДО"));
        conditionY = form->findChild<QLineEdit*>("LoopCond")->geometry().top();
        for (QLabel* label : form->findChildren<QLabel*>())
          if (label->text().contains(FromUtf8("тело цикла"))) bodyY = label->geometry().top();
        Fill({{"LoopCond", "I > N"}})(form);
      }};
      w.Design()->InsertAndEdit(BlockKind::Loop, LoopKind::Until, false);
      QVERIFY(forms.Done());
    }
    QVERIFY(bodyY > 0 && conditionY > bodyY);
    QCOMPARE(Text(w, 6, 1), QStringLiteral("2;L2;"));
    QCOMPARE(Text(w, 8, 1), QStringLiteral("2;L2;I > N"));
    // Its end opens the same form; the head and the end change together, name and kind kept.
    w.Design()->SelectCell(8, 1);
    {
      FormFiller forms{[](QDialog* form) {
        QCOMPARE(form->findChild<QLineEdit*>("LoopCond")->text(), QStringLiteral("I > N"));
        Fill({{"LoopCond", "I >= N"}})(form);
      }};
      Key(w, Qt::Key_Return);
      QVERIFY(forms.Done());
    }
    QCOMPARE(Text(w, 6, 1), QStringLiteral("2;L2;"));
    QCOMPARE(Text(w, 8, 1), QStringLiteral("2;L2;I >= N"));
    // "ДЛЯ": a real counter is refused, pointed at its field.
    w.Design()->SelectCell(8, 1);
    bool counterFocused = false;
    {
      FormFiller forms{[&](QDialog* form) {
        Fill({{"LoopCounter", "X"}, {"LoopFrom", "1"}, {"LoopTo", "N"}, {"LoopStep", "1"}})(form);
        counterFocused = form->focusWidget() == form->findChild<QLineEdit*>("LoopCounter");
        QVERIFY(static_cast<FormDialog*>(form)->Message().contains(FromUtf8("с именем X")));
        Fill({{"LoopCounter", "I"}})(form);
      }};
      w.Design()->InsertAndEdit(BlockKind::Loop, LoopKind::For, false);
      QVERIFY(forms.Done());
    }
    QVERIFY(counterFocused);
    QCOMPARE(Text(w, 9, 1), QStringLiteral("3;L3;I;1;N;1"));
    QCOMPARE(Text(w, 11, 1), QStringLiteral("3;L3"));
  }

  void aNewBlockWhoseFirstFormIsGivenUpGoes() {
    MainWindow w(Example3(), QSize(1024, 768));
    StartDesign(w);
    BuildLarger(w);
    const LearnerScheme built = w.Design()->CurrentLearnerScheme();
    w.Design()->SelectCell(2, 1);
    for (auto [kind, loopType] : {std::pair{BlockKind::Assign, LoopKind::While},
                                  {BlockKind::Fork, LoopKind::While},
                                  {BlockKind::Loop, LoopKind::For},
                                  {BlockKind::ProcCall, LoopKind::While}}) {
      FormFiller forms{GiveUp()};
      w.Design()->InsertAndEdit(kind, loopType, false);
      QVERIFY(forms.Done());
      QVERIFY(w.Design()->CurrentLearnerScheme() == built);
      QCOMPARE(std::make_pair(w.Data().CurRow, w.Data().CurCol), std::make_pair(2, 1));
    }
    w.Design()->RedoEdit();  // nothing to bring back
    QVERIFY(w.Design()->CurrentLearnerScheme() == built);
    // Giving up a later form leaves the block as it was.
    w.Design()->SelectCell(5, 1);
    {
      FormFiller forms{[](QDialog* form) {
        Type(form, "BlockText", "C := A + 1");
        Press(form, "FormCancel");
      }};
      QVERIFY(!w.Design()->EditSelected());
      QVERIFY(forms.Done());
    }
    QVERIFY(w.Design()->CurrentLearnerScheme() == built);
  }

  void slipsTheEngineWouldTakeSilentlyArePointedOut() {
    MainWindow w(Example3(), QSize(1024, 768));
    StartDesign(w);
    w.Design()->SelectCell(1, 1);
    QString lowerCase, equalsSign;
    {
      FormFiller forms{[&](QDialog* form) {
                         Type(form, "BlockText", "цел T;");
                         lowerCase = MessageAfterOk(form);
                         Fill({{"BlockText", "Цел  T;  Вещ  ;"}})(form);
                       },
                       [&](QDialog* form) {
                         Type(form, "BlockText", "T = 0");
                         equalsSign = MessageAfterOk(form);
                         Fill({{"BlockText", "T:=0"}})(form);
                       }};
      w.Design()->InsertAndEdit(BlockKind::VarDecl, LoopKind::While, false);
      w.Design()->InsertAndEdit(BlockKind::Assign, LoopKind::While, false);
      QVERIFY(forms.Done());
    }
    QVERIFY2(lowerCase.contains(FromUtf8("Описание начинается словом  Цел  или  Вещ")), qPrintable(lowerCase));
    QVERIFY2(equalsSign.contains(FromUtf8("нет знака  :=")), qPrintable(equalsSign));
    QCOMPARE(Text(w, 3, 1), QStringLiteral("T := 0"));  // written as the engine reads it
  }

  void aFormKeepsItsButtonsOnTheScreenWhateverTheTextsLength() {
    const std::string longText = "X := " + std::string(3000, 'A');
    BlockTextDialog dialog(nullptr, DesignTexts::EditPrompt(BlockKind::Assign), longText,
                           [](const std::string& text) { return "Ошибка в формуле !\r"_cp + text + "?"; });
    dialog.show();
    dialog.TryAccept();
    QVERIFY(dialog.Message().endsWith(QStringLiteral("AAA?")));
    QApplication::processEvents();
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY2(dialog.frameGeometry().width() <= screen.width(), qPrintable(QString::number(dialog.width())));
    QVERIFY2(dialog.frameGeometry().height() <= screen.height(), qPrintable(QString::number(dialog.height())));
    auto* ok = dialog.findChild<QPushButton*>("FormOk");
    QVERIFY(ok->isVisible());
    QVERIFY(dialog.rect().contains(QRect(ok->mapTo(&dialog, QPoint(0, 0)), ok->size())));
  }

  void aNewSchemeCanBeUndone() {
    MainWindow w(Example3(), QSize(1024, 768));
    StartDesign(w);
    BuildLarger(w);
    const LearnerScheme built = w.Design()->CurrentLearnerScheme();
    {
      Answering yes(QMessageBox::Yes);
      w.Design()->NewLearnerScheme();
    }
    QCOMPARE(w.Design()->Editor()->Steps().size(), size_t{2});
    Key(w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.Design()->CurrentLearnerScheme() == built);
    QCOMPARE(w.Data().LastBlRow, 7);
    Key(w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.Design()->Editor()->Steps().size(), size_t{2});
    w.Design()->UndoEdit();
    w.Design()->UndoEdit();  // and on, into the edits of the scheme before
    QCOMPARE(ToQString(w.Design()->CurrentLearnerScheme().Main[4].Text), QString());
  }

  void theLearnersSchemeRunsWithTheDemonstration() {
    MainWindow w(Example3(), QSize(1024, 768));
    StartDesign(w);
    BuildLarger(w);
    Click(w, "DebugOpt");
    QVERIFY(!w.Designing());
    ModalConfirmer modals;
    Click(w, "RunBtn");
    for (int k = 0; k < 12 && Act(w, "NextBlBtn")->isEnabled(); ++k) Click(w, "NextBlBtn");
    QVERIFY(Guidance(w).startsWith(FromUtf8("Демонстрация завершена.")));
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

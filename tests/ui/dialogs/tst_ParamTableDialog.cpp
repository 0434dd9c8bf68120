// The parameter table of a call: sizes by the number of rows, captions, the cells of the grid,
// the close box and "OK" with the focus and the pointer; Escape does nothing, the close box acts as "OK".
#include <QCursor>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "core/model/Text1251.h"
#include "ui/QtText.h"
#include "ui/dialogs/CellGrid.h"
#include "ui/dialogs/GridProbe.h"
#include "ui/dialogs/ModalProbe.h"
#include "ui/dialogs/ParamTableDialog.h"

namespace {

// A parameter table of n rows on the chosen side.
ParamTableContent Table(int n, bool outputs = false) {
  // SchemeData is built over this local reporter, and ComposeParamTable runs before both go out of
  // scope, so only the composed content leaves the helper.
  RecordingReporter errors;
  SchemeData d{errors};
  for (int k = 1; k <= n; ++k) {
    // The slot r is zero-based while k stays one-based: for k = 3 the slot is 2, the actual text
    // is "A3" and the value is 3.
    size_t r = static_cast<size_t>(k - 1);
    d.ParamActualTexts[r] = "A" + std::to_string(k);
    d.ParamFormalTexts[r] = "X(цел)"_cp;
    d.ParamValues[r] = k;
  }
  (outputs ? d.OutParamCount : d.InParamCount) = n;
  // Only the chosen side's count is set, and ShowOutParams picks the side the table shows, which
  // the caption test reads back.
  d.ShowOutParams = outputs;
  return ComposeParamTable(d);
}

}  // namespace

class ParamTableDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void sizesFollowTheNumberOfRows_data();
  void sizesFollowTheNumberOfRows();
  void captionsOfBothSides();
  void cellsOfHeaderAndRows();
  void onlyACloseBox();
  void okHasTheFocusAndThePointerAndCloses();
  void escapeDoesNothingAndTheCloseBoxActsAsOk();
};

// Height grows 25 pixels a row up to five rows (grid 29, 104, 154; window 146, 221, 271); from six
// rows the height stays and both widths grow by 16 for the vertical scroll bar.
void ParamTableDialogTest::sizesFollowTheNumberOfRows_data() {
  QTest::addColumn<int>("n");
  QTest::addColumn<QSize>("window");
  QTest::addColumn<QSize>("grid");
  QTest::addColumn<bool>("scrolls");
  QTest::newRow("none") << 0 << QSize(450, 146) << QSize(366, 29) << false;
  QTest::newRow("three") << 3 << QSize(450, 221) << QSize(366, 104) << false;
  QTest::newRow("five") << 5 << QSize(450, 271) << QSize(366, 154) << false;
  QTest::newRow("six") << 6 << QSize(466, 271) << QSize(382, 154) << true;
  QTest::newRow("seven") << 7 << QSize(466, 271) << QSize(382, 154) << true;
}

void ParamTableDialogTest::sizesFollowTheNumberOfRows() {
  QFETCH(int, n);
  QFETCH(QSize, window);
  QFETCH(QSize, grid);
  QFETCH(bool, scrolls);
  ParamTableDialog form(Table(n));
  form.show();
  QCOMPARE(form.size(), window);
  auto* gridW = form.findChild<CellGrid*>(QStringLiteral("Grid"));
  QCOMPARE(gridW->geometry(), QRect(QPoint(20, 20), grid));
  // One header row above the n parameter rows, and three columns: actual, formal and value.
  QCOMPARE(gridW->RowCount(), n + 1);
  QCOMPARE(gridW->ColCount(), 3);
  QCOMPARE(ScrollBarOf(gridW, Qt::Vertical)->isHidden(), !scrolls);
  QVERIFY(ScrollBarOf(gridW, Qt::Horizontal)->isHidden());
  // Five rows stay in view and the scroll range covers the rest: seven rows give a maximum of 2.
  if (scrolls) QCOMPARE(ScrollBarOf(gridW, Qt::Vertical)->maximum(), n - 5);
  auto* panel = form.findChild<QWidget*>(QStringLiteral("Panel1"));
  // The panel frames the grid, 40 pixels wider and 41 taller: with no rows it is 406 by 70 at (20,
  // 12).
  QCOMPARE(panel->geometry(), QRect(20, 12, grid.width() + 40, grid.height() + 41));
  auto* ok = form.findChild<QPushButton*>(QStringLiteral("OkBtn"));
  // OK sits 7 pixels below the panel at x = (panel width - 53) / 2: with no rows (406 - 53) / 2 =
  // 176 and y = 12 + 70 + 7 = 89.
  QCOMPARE(ok->geometry(), QRect((panel->width() - 53) / 2, 12 + panel->height() + 7, 75, 25));
}

void ParamTableDialogTest::captionsOfBothSides() {
  ParamTableDialog in(Table(1));
  QCOMPARE(in.windowTitle(), FromUtf8(" Входные параметры процедуры "));
  ParamTableDialog out(Table(1, true));
  QCOMPARE(out.windowTitle(), FromUtf8(" Выходные параметры процедуры "));
}

// Cell takes the column first and the row second, so row 0 is the header and row 1 the first
// parameter.
void ParamTableDialogTest::cellsOfHeaderAndRows() {
  RecordingReporter errors;
  SchemeData d{errors};
  d.ParamActualTexts = {"V[5]", "B"};
  d.ParamFormalTexts = {"W[N](вещ)"_cp, "Y(вещ)"_cp};
  d.ParamValues = {UndefValue, 2.5L};
  d.InParamCount = 2;
  ParamTableDialog form(ComposeParamTable(d));
  auto* grid = form.findChild<CellGrid*>(QStringLiteral("Grid"));
  QStringList header{grid->Cell(0, 0).Text, grid->Cell(1, 0).Text, grid->Cell(2, 0).Text};
  QCOMPARE(header, (QStringList{FromUtf8("Фактические"), FromUtf8("Формальные"), FromUtf8("Значения")}));
  QCOMPARE(grid->Cell(0, 1).Text, FromUtf8("V[5]"));
  QVERIFY(grid->Cell(0, 1).Bold);
  QCOMPARE(grid->Cell(1, 1).Text, FromUtf8("W[N](вещ)"));
  QVERIFY(!grid->Cell(1, 1).Bold);
  // An undefined value shows as three blanks rather than a number.
  QCOMPARE(grid->Cell(2, 1).Text, FromUtf8("   "));
  QCOMPARE(grid->Cell(2, 2).Text, FromUtf8("2.5"));
  QVERIFY(!grid->Cell(2, 2).Bold);
}

void ParamTableDialogTest::onlyACloseBox() {
  ParamTableDialog form(Table(1));
  Qt::WindowFlags flags = form.windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

// The timer fires inside exec's event loop, so the lambda sees the modal form and then clicks OK
// to end exec.
void ParamTableDialogTest::okHasTheFocusAndThePointerAndCloses() {
  ParamTableDialog form(Table(7, true));
  auto* ok = form.findChild<QPushButton*>(QStringLiteral("OkBtn"));
  bool active = false, focused = false;
  QPoint pointer;
  QTimer::singleShot(0, &form, [&] {
    active = QTest::qWaitForWindowActive(&form);
    focused = ok->hasFocus();
    pointer = QCursor::pos();
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  QCOMPARE(form.exec(), int(QDialog::Accepted));
  QVERIFY(active);
  QVERIFY(focused);
  // The pointer was read before the click, so this checks that it had already been put on OK's
  // centre.
  QCOMPARE(pointer, ok->mapToGlobal(ok->rect().center()));
}

void ParamTableDialogTest::escapeDoesNothingAndTheCloseBoxActsAsOk() {
  ParamTableDialog form(Table(2));
  // The probe presses Escape, notes whether the form stays visible, then uses the close box; exec
  // must end with Accepted.
  EscapeThenCloseBox seen = PressEscapeThenCloseBox(form);
  QVERIFY(seen.activated);
  QVERIFY(seen.visibleAfterEscape);
  QCOMPARE(seen.result, int(QDialog::Accepted));
}

QTEST_MAIN(ParamTableDialogTest)
#include "tst_ParamTableDialog.moc"

// The three memory views: sizes by the number of variables, rows and columns; captions,
// titles and cell texts; hidden empty grids; scroll bars; "OK" with the focus and the pointer.
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "core/model/Text1251.h"
#include "core/texts/MemoryViewTexts.h"
#include "ui/QtText.h"
#include "ui/dialogs/CellGrid.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/GridProbe.h"
#include "ui/dialogs/ModalProbe.h"
#include "ui/dialogs/TableDialog.h"
#include "ui/dialogs/TableInputDialog.h"
#include "ui/dialogs/VariablesDialog.h"

namespace {

// Declares nInt integers I0, I1, … and then nReal reals R0, R1, …, all undefined, counting them in
// VarCount.
SchemeData VarsData(int nInt, int nReal) {
  RecordingReporter errors;
  SchemeData d{errors};
  for (int k = 0; k < nInt; ++k)
    d.Vars[static_cast<size_t>(d.VarCount++)] = VarElem{"I" + std::to_string(k), ElemType::Int, UndefValue};
  for (int k = 0; k < nReal; ++k)
    d.Vars[static_cast<size_t>(d.VarCount++)] = VarElem{"R" + std::to_string(k), ElemType::Real, UndefValue};
  return d;
}

// Example 6: A, B, C, D integer, at allocation or with the values at the end of the run.
SchemeData ExampleSix(bool atEnd) {
  RecordingReporter errors;
  SchemeData d{errors};
  Real values[] = {5, 13, 9, 13};
  const char* names[] = {"A", "B", "C", "D"};
  for (int k = 0; k < 4; ++k)
    d.Vars[static_cast<size_t>(d.VarCount++)] = VarElem{names[k], ElemType::Int, atEnd ? values[k] : UndefValue};
  // The values are shown only for the end of the run, matching the caption the views pick.
  d.ShowOutputs = atEnd;
  return d;
}

// Builds one table, number 1 of its kind, with ShowOutputs on. A matrix is integer with cell (i,j)
// = i*10+j, e.g. (2,7)=27; a vector is real with element i = i+0.5, e.g. 3.5 for element 3. IO
// list item 1 refers to the table for the input/output views.
SchemeData TableData(bool matrix, int rows, int cols, const std::string& name = "X") {
  RecordingReporter errors;
  SchemeData d{errors};
  d.ShowOutputs = true;
  if (matrix) {
    MatrElem& m = d.Matrs[static_cast<size_t>(d.MatrCount++)];
    m = MatrElem{name, ElemType::Int, static_cast<uint8_t>(rows), static_cast<uint8_t>(cols), {}};
    for (int i = 1; i <= rows; ++i)
      for (int j = 1; j <= cols; ++j) m.At(i, j) = i * 10 + j;
  } else {
    VectElem& v = d.Vects[static_cast<size_t>(d.VectCount++)];
    v = VectElem{name, ElemType::Real, rows, {}};
    for (int i = 1; i <= rows; ++i) v.At(i) = i + 0.5L;
  }
  d.IOList[0] = InOutElem{matrix ? ItemKind::Matr : ItemKind::Vect, 1, "", ""};
  d.IOCount = 1;
  return d;
}

// Picks kind 2 when a matrix exists and kind 1 otherwise, always table number 1.
TableViewContent TablesView(const SchemeData& d) { return ComposeTablesView(d, d.MatrCount > 0 ? 2 : 1, 1); }

// Finds a child grid by its object name; returns null if the window has no grid of that name.
CellGrid* GridOf(QWidget& form, const char* name) { return form.findChild<CellGrid*>(QString::fromLatin1(name)); }
QPushButton* OkOf(QWidget& form) { return form.findChild<QPushButton*>(QStringLiteral("OkBtn")); }

// A grid's place in its window.
QRect InWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

}  // namespace

class MemoryViewsTest : public QObject {
  Q_OBJECT

 private slots:
  void varsViewOfExampleSixAtAllocation();
  void varsViewOfExampleSixAtTheEnd();
  void varsViewSizes_data();
  void varsViewSizes();
  void emptyListHidesItsGridButKeepsTheOtherInPlace();
  void tableViewSizes_data();
  void tableViewSizes();
  void sevenColumnsMakeTheTableViewTaller();
  void aLongTitleWidensTheTableView();
  void aSmallTableViewIsAsWideAsItsCaption();
  void tableCellsNumberRowsAndColumns();
  void singleTableViewSizes_data();
  void singleTableViewSizes();
  void aClickMakesAValueCellCurrent();
  void okHasTheFocusAndThePointer();
  void okClosesTheWindow();
  void escapeDoesNothingAndTheCloseBoxActsAsOk();
};

// With 4 rows the grid is 186 wide and 4*25+29 = 129 high, placed at x 22 and y 34. The window is
// two grid widths plus 62 wide and 4*25+137 = 237 high. Cell takes (column, row): row 0 holds the
// headers, column 0 holds the bold names and column 1 holds the plain values.
void MemoryViewsTest::varsViewOfExampleSixAtAllocation() {
  VariablesDialog form(ComposeVarsView(ExampleSix(false)));
  QCOMPARE(form.windowTitle(), FromUtf8(" Переменные программы. Выделение памяти"));
  QCOMPARE(form.size(), QSize(186 + 186 + 62, 4 * 25 + 137));
  CellGrid* grid = GridOf(form, "GridInt");
  QCOMPARE(InWindow(grid), QRect(22, 8 + 26, 186, 129));
  QCOMPARE(grid->RowCount(), 5);
  QCOMPARE(grid->Cell(0, 0).Text, FromUtf8("Имя"));
  QCOMPARE(grid->Cell(1, 0).Text, FromUtf8("Значение"));
  QCOMPARE(grid->Cell(0, 1).Text, FromUtf8("A"));
  QVERIFY(grid->Cell(0, 1).Bold);
  for (int row = 1; row <= 4; ++row) QCOMPARE(grid->Cell(1, row).Text, FromUtf8("..."));
  QVERIFY(!grid->Cell(1, 1).Bold);
}

// Pairs the name and value cells of rows 1..4 to read the shown values back as one line.
void MemoryViewsTest::varsViewOfExampleSixAtTheEnd() {
  VariablesDialog form(ComposeVarsView(ExampleSix(true)));
  QCOMPARE(form.windowTitle(), FromUtf8(" Переменные программы. Выходные значения"));
  CellGrid* grid = GridOf(form, "GridInt");
  QStringList shown;
  for (int row = 1; row <= 4; ++row) shown << grid->Cell(0, row).Text + "=" + grid->Cell(1, row).Text;
  QCOMPARE(shown.join(' '), FromUtf8("A=5 B=13 C=9 D=13"));
}

void MemoryViewsTest::varsViewSizes_data() {
  QTest::addColumn<int>("nInt");
  QTest::addColumn<int>("nReal");
  QTest::addColumn<QSize>("window");
  QTest::addColumn<int>("intWidth");
  QTest::addColumn<int>("realWidth");
  QTest::addColumn<int>("panelHeight");
  // A grid is 186 wide for up to five entries and 202 when a vertical scroll bar (16 px) appears
  // past five. Window width is both grid widths plus 62, e.g. 186+186+62 = 434. Height stops
  // growing at five rows: 3 rows give a 104-pixel grid and a 212 window, 5 or more give 154 and
  // 262. The panel is the grid height plus 38.
  QTest::newRow("three and two") << 3 << 2 << QSize(434, 212) << 186 << 186 << 104 + 38;
  QTest::newRow("five fit") << 5 << 0 << QSize(434, 262) << 186 << 186 << 154 + 38;
  QTest::newRow("six integers") << 6 << 1 << QSize(450, 262) << 202 << 186 << 154 + 38;
  QTest::newRow("six reals") << 2 << 6 << QSize(450, 262) << 186 << 202 << 154 + 38;
  QTest::newRow("both scroll") << 7 << 9 << QSize(466, 262) << 202 << 202 << 154 + 38;
}

void MemoryViewsTest::varsViewSizes() {
  QFETCH(int, nInt);
  QFETCH(int, nReal);
  QFETCH(QSize, window);
  QFETCH(int, intWidth);
  QFETCH(int, realWidth);
  QFETCH(int, panelHeight);
  VariablesDialog form(ComposeVarsView(VarsData(nInt, nReal)));
  form.show();
  QCOMPARE(form.size(), window);
  CellGrid* gridInt = GridOf(form, "GridInt");
  CellGrid* gridReal = GridOf(form, "GridReal");
  QCOMPARE(gridInt->width(), intWidth);
  QCOMPARE(gridReal->width(), realWidth);
  // A header row plus at most five visible rows of 25 pixels, e.g. 3 → 104, 7 → 154.
  QCOMPARE(gridInt->height(), std::min(nInt, 5) * 25 + 29);
  // The real grid always starts 14 pixels after the integer grid, which begins at x 22.
  QCOMPARE(InWindow(gridReal).left(), 22 + intWidth + 14);
  // A scroll bar is shown only past five entries; an empty list is skipped because its grid is
  // hidden.
  if (nInt > 0) QCOMPARE(ScrollBarOf(gridInt, Qt::Vertical)->isHidden(), nInt <= 5);
  if (nReal > 0) QCOMPARE(ScrollBarOf(gridReal, Qt::Vertical)->isHidden(), nReal <= 5);
  QWidget* panel = form.findChild<QWidget*>(QStringLiteral("Panel"));
  QCOMPARE(panel->size(), QSize(intWidth + realWidth + 40, panelHeight));
  // OK is 53 wide and centred in the panel, 7 pixels below the panel. geometry().bottom() is the
  // last pixel row, hence the +1.
  QCOMPARE(OkOf(form)->pos(), QPoint((panel->width() - 53) / 2, panel->geometry().bottom() + 1 + 7));
}

// The grid of an empty list is hidden and disabled. The other grid keeps the place it would have
// beside a 186-pixel grid, and the window keeps its width of 434.
void MemoryViewsTest::emptyListHidesItsGridButKeepsTheOtherInPlace() {
  VariablesDialog noIntegers(ComposeVarsView(VarsData(0, 2)));
  QVERIFY(GridOf(noIntegers, "GridInt")->isHidden());
  QVERIFY(!GridOf(noIntegers, "GridInt")->isEnabled());
  QVERIFY(!GridOf(noIntegers, "GridReal")->isHidden());
  QCOMPARE(InWindow(GridOf(noIntegers, "GridReal")).left(), 22 + 186 + 14);
  QCOMPARE(noIntegers.size().width(), 434);

  VariablesDialog noReals(ComposeVarsView(VarsData(2, 0)));
  QVERIFY(GridOf(noReals, "GridReal")->isHidden());
  QVERIFY(!GridOf(noReals, "GridReal")->isEnabled());
  QVERIFY(!GridOf(noReals, "GridInt")->isHidden());
}

void MemoryViewsTest::tableViewSizes_data() {
  QTest::addColumn<bool>("matrix");
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("cols");
  QTest::addColumn<QSize>("grid");
  QTest::addColumn<bool>("vertBar");
  QTest::addColumn<bool>("horizBar");
  // Vector grids follow the variable grids: 4 rows give 129, 5 give 154, and 6 add a vertical bar
  // for 202 width. Matrix widths fit 4+51+65 per visible column: 4+51+5*65 = 380 and 4+51+2*65 =
  // 185. Seven columns still show five but add a 16-pixel horizontal bar (120 high), and 8 by 8
  // has both bars (396 by 170).
  QTest::newRow("vector of 4") << false << 4 << 1 << QSize(186, 129) << false << false;
  QTest::newRow("vector of 5") << false << 5 << 1 << QSize(186, 154) << false << false;
  QTest::newRow("vector of 6") << false << 6 << 1 << QSize(202, 154) << true << false;
  QTest::newRow("matrix 3 by 5") << true << 3 << 5 << QSize(380, 104) << false << false;
  QTest::newRow("matrix 3 by 7") << true << 3 << 7 << QSize(380, 120) << false << true;
  QTest::newRow("matrix 2 by 2") << true << 2 << 2 << QSize(185, 79) << false << false;
  QTest::newRow("matrix 8 by 8") << true << 8 << 8 << QSize(396, 170) << true << true;
}

void MemoryViewsTest::tableViewSizes() {
  QFETCH(bool, matrix);
  QFETCH(int, rows);
  QFETCH(int, cols);
  QFETCH(QSize, grid);
  QFETCH(bool, vertBar);
  QFETCH(bool, horizBar);
  TableViewContent content = TablesView(TableData(matrix, rows, cols));
  TableDialog form(content);
  form.show();
  int titleWidth = TitleWidth(ToQString(content.Title));
  CellGrid* gridArr = GridOf(form, "GridArr");
  QCOMPARE(gridArr->size(), grid);
  QCOMPARE(ScrollBarOf(gridArr, Qt::Vertical)->isHidden(), !vertBar);
  QCOMPARE(ScrollBarOf(gridArr, Qt::Horizontal)->isHidden(), !horizBar);
  // Each scroll bar ranges over the rows or columns beyond the five visible ones, e.g. 8 columns
  // give a maximum of 3.
  if (vertBar) QCOMPARE(ScrollBarOf(gridArr, Qt::Vertical)->maximum(), rows - 5);
  if (horizBar) QCOMPARE(ScrollBarOf(gridArr, Qt::Horizontal)->maximum(), cols - 5);
  // The content is as wide as the wider of the title and the grid.
  int contentWidth = std::max(titleWidth, grid.width());
  // As wide as the table needs, or as its caption needs under a window manager.
  const int tableWidth = std::max(contentWidth + 62, 320);
  const int widening = std::max(CaptionWidth(ToQString(content.Caption)) - tableWidth, 0);
  // Height is min(rows, 5)*25+142, plus 16 for a horizontal bar; e.g. a vector of 4 gives 242.
  QCOMPARE(form.size(), QSize(tableWidth + widening, std::min(rows, 5) * 25 + 142 + (cols > 5 ? 16 : 0)));
  QWidget* panel = form.findChild<QWidget*>(QStringLiteral("Panel"));
  // The panel is the content plus 40 but at least 298, which is 22 less than the window's minimum
  // of 320. The panel is centred in the window.
  QCOMPARE(panel->size(), QSize(std::max(contentWidth + 40, 298), grid.height() + 45));
  QCOMPARE(panel->x(), (form.width() - panel->width()) / 2);
  QCOMPARE(gridArr->y(), 30);
  QCOMPARE(gridArr->x(), (panel->width() - grid.width()) / 2);
  QCOMPARE(form.findChild<QLabel*>(QStringLiteral("LabTitle"))->y(), 4);
  // When the caption widens the window, OK is moved right by half the widening, along with the
  // centred panel.
  QCOMPARE(OkOf(form)->pos(), QPoint((panel->width() - 53) / 2 + widening / 2, panel->geometry().bottom() + 1 + 5));
}

// Visible columns stop at five, so 7 columns add only the 16-pixel horizontal bar to the height
// and leave the width unchanged.
void MemoryViewsTest::sevenColumnsMakeTheTableViewTaller() {
  TableDialog five(TablesView(TableData(true, 3, 5)));
  TableDialog seven(TablesView(TableData(true, 3, 7)));
  QCOMPARE(seven.height(), five.height() + 16);
  QCOMPARE(seven.width(), five.width());
}

// The title of a 20-element LONGNAME vector is wider than its 202-pixel scrolling grid, so it sets
// the width. The window is the largest of title plus 62, 320 and the caption's width. The title
// label sits at x 20 with exactly the title's width.
void MemoryViewsTest::aLongTitleWidensTheTableView() {
  TableViewContent content = TablesView(TableData(false, 20, 1, "LONGNAME"));
  QCOMPARE(content.Title, "Вещественный вектор  LONGNAME[1..20]"_cp);
  TableDialog form(content);
  int titleWidth = TitleWidth(ToQString(content.Title));
  QVERIFY(titleWidth > 202);
  QCOMPARE(form.width(), std::max({titleWidth + 62, 320, CaptionWidth(ToQString(content.Caption))}));
  QLabel* title = form.findChild<QLabel*>(QStringLiteral("LabTitle"));
  QCOMPARE(title->width(), titleWidth);
  QCOMPARE(title->x(), 20);
}

// The caption " Таблицы программы. Выделение памяти" needs more than the 320 pixels a small table
// takes: the window is as wide as the caption needs.
void MemoryViewsTest::aSmallTableViewIsAsWideAsItsCaption() {
  // The window takes the caption's width, and the panel's and OK's centres stay within 12 pixels
  // of each other.
  TableViewContent content = TablesView(TableData(false, 3, 1));
  const QString caption = ToQString(content.Caption);
  QVERIFY(CaptionWidth(caption) > 320);
  TableDialog form(content);
  QCOMPARE(form.windowTitle(), caption);
  QCOMPARE(form.width(), CaptionWidth(caption));
  QWidget* panel = form.findChild<QWidget*>(QStringLiteral("Panel"));
  QPushButton* ok = OkOf(form);
  QVERIFY(qAbs(panel->geometry().center().x() - ok->geometry().center().x()) <= 12);
}

// A vector grid has an index column and a value column, with an empty header row above the rows.
// Index cells are bold and value cells are plain. A 2 by 7 matrix grid has a row-number column
// plus 7 columns, its header row numbers the columns, and Cell(7, 2) holds 2*10+7 = 27.
void MemoryViewsTest::tableCellsNumberRowsAndColumns() {
  TableDialog vector(TablesView(TableData(false, 3, 1)));
  CellGrid* v = GridOf(vector, "GridArr");
  QCOMPARE(v->ColCount(), 2);
  QCOMPARE(v->RowCount(), 4);
  QCOMPARE(v->Cell(0, 0).Text, QString());
  QCOMPARE(v->Cell(1, 0).Text, QString());
  QCOMPARE(v->Cell(0, 3).Text, FromUtf8("3"));
  QVERIFY(v->Cell(0, 3).Bold);
  QCOMPARE(v->Cell(1, 3).Text, FromUtf8("3.5"));
  QVERIFY(!v->Cell(1, 3).Bold);

  TableDialog matrix(TablesView(TableData(true, 2, 7)));
  CellGrid* m = GridOf(matrix, "GridArr");
  QCOMPARE(m->ColCount(), 8);
  QCOMPARE(m->Cell(0, 0).Text, QString());
  QCOMPARE(m->Cell(7, 0).Text, FromUtf8("7"));
  QCOMPARE(m->Cell(0, 2).Text, FromUtf8("2"));
  QCOMPARE(m->Cell(7, 2).Text, FromUtf8("27"));
}

void MemoryViewsTest::singleTableViewSizes_data() {
  QTest::addColumn<bool>("matrix");
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("cols");
  QTest::newRow("vector of 2") << false << 2 << 1;
  QTest::newRow("vector of 7") << false << 7 << 1;
  QTest::newRow("matrix 2 by 2") << true << 2 << 2;
  QTest::newRow("matrix 6 by 7") << true << 6 << 7;
}

// The input/output dialog shows values even with ShowOutputs off, and titles itself with the
// prefix and the quoted name. Unlike TableDialog, it has no 320 minimum and no caption widening:
// the window is the content plus 62 by grid plus 113, and the 75-pixel OK is centred in the window
// at grid height plus 56.
void MemoryViewsTest::singleTableViewSizes() {
  QFETCH(bool, matrix);
  QFETCH(int, rows);
  QFETCH(int, cols);
  SchemeData d = TableData(matrix, rows, cols);
  d.ShowOutputs = false;
  TableViewContent content = ComposeOutPutView(d, 1, "Ввод.  Таблица  "_cp);
  TableInputDialog form(content);
  QCOMPARE(form.windowTitle(), FromUtf8("Ввод.  Таблица  \"X\""));
  CellGrid* gridArr = GridOf(form, "GridArr");
  QVERIFY(gridArr->Cell(1, 1).Text != FromUtf8("..."));
  int g = gridArr->height();
  QCOMPARE(g, std::min(rows, 5) * 25 + 29 + (cols > 5 ? 16 : 0));
  int contentWidth = std::max(TitleWidth(ToQString(content.Title)), gridArr->width());
  QCOMPARE(form.size(), QSize(contentWidth + 62, g + 113));
  QWidget* panel = form.findChild<QWidget*>(QStringLiteral("Panel"));
  QCOMPARE(panel->size(), QSize(contentWidth + 40, g + 45));
  QCOMPARE(OkOf(form)->pos(), QPoint((form.width() - 75) / 2, g + 56));
}

// The current cell starts at (1, 1). The point 2+51+65+30 across and 2+25*3+12 down lies in value
// column 2, row 3, below the 25-pixel header row. Clicking a row number leaves the current cell as
// it is. After scrolling by 2, the same point falls in row 5.
void MemoryViewsTest::aClickMakesAValueCellCurrent() {
  TableDialog form(TablesView(TableData(true, 8, 8)));
  form.show();
  CellGrid* grid = GridOf(form, "GridArr");
  QCOMPARE(grid->CurrentCell(), QPoint(1, 1));
  // Cell (2, 3) lies after the 50-pixel row-number column and one 64-pixel column, below the header.
  QPoint inCell(2 + 51 + 65 + 30, 2 + 25 * 3 + 12);
  QTest::mouseClick(grid, Qt::LeftButton, {}, inCell);
  QCOMPARE(grid->CurrentCell(), QPoint(2, 3));
  QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(20, 2 + 25 * 2 + 12));  // a row number
  QCOMPARE(grid->CurrentCell(), QPoint(2, 3));
  ScrollBarOf(grid, Qt::Vertical)->setValue(2);  // rows 3.. now start below the header
  QTest::mouseClick(grid, Qt::LeftButton, {}, inCell);
  QCOMPARE(grid->CurrentCell(), QPoint(2, 5));
}

// Each dialog, once shown and active, gives OK the focus and moves the mouse pointer to OK's
// centre.
void MemoryViewsTest::okHasTheFocusAndThePointer() {
  VariablesDialog vars(ComposeVarsView(ExampleSix(true)));
  TableDialog table(TablesView(TableData(true, 3, 7)));
  SchemeData d = TableData(false, 3, 1);
  TableInputDialog put(ComposeOutPutView(d, 1, "Вывод.  Таблица  "_cp));
  for (QDialog* form : std::initializer_list<QDialog*>{&vars, &table, &put}) {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QPushButton* ok = OkOf(*form);
    QVERIFY(ok->hasFocus());
    QCOMPARE(QCursor::pos(), ok->mapToGlobal(ok->rect().center()));
    form->close();
  }
}

// The single-shot timer fires only once exec's event loop runs, so the click lands on the open
// modal window, which then ends as Accepted.
void MemoryViewsTest::okClosesTheWindow() {
  VariablesDialog form(ComposeVarsView(ExampleSix(true)));
  QTimer::singleShot(0, &form, [&form] { QTest::mouseClick(OkOf(form), Qt::LeftButton); });
  QCOMPARE(form.exec(), int(QDialog::Accepted));
}

// For each dialog, Escape leaves the window visible, and the close box ends it as Accepted rather
// than leaving it for PressEscapeThenCloseBox to end with -1.
void MemoryViewsTest::escapeDoesNothingAndTheCloseBoxActsAsOk() {
  VariablesDialog vars(ComposeVarsView(ExampleSix(true)));
  TableDialog table(TablesView(TableData(true, 3, 7)));
  SchemeData d = TableData(false, 3, 1);
  TableInputDialog put(ComposeOutPutView(d, 1, "Вывод.  Таблица  "_cp));
  for (QDialog* form : std::initializer_list<QDialog*>{&vars, &table, &put}) {
    EscapeThenCloseBox seen = PressEscapeThenCloseBox(*form);
    QVERIFY(seen.activated);
    QVERIFY(seen.visibleAfterEscape);
    QCOMPARE(seen.result, int(QDialog::Accepted));
  }
}

// Creates the application object the dialogs need and runs every private slot in order.
QTEST_MAIN(MemoryViewsTest)
#include "tst_MemoryViews.moc"

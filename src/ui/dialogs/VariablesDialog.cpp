/*
 * Lays out the variables view in fixed pixels: one panel holding an integers grid and, 14 pixels
 * to its right, a reals grid, each with a title label above it, then "OK" centred below the panel.
 * The window's width follows both lists, and its height follows the longer list capped at five
 * rows. MakeGrid builds each grid with a lambda that reads the cell texts from its list.
 */
#include "ui/dialogs/VariablesDialog.h"

#include <QLabel>
#include <QPushButton>

#include "ui/QtText.h"
#include "ui/dialogs/CellGrid.h"
#include "ui/dialogs/DialogSupport.h"

namespace {

const QColor PanelColour(255, 255, 221);
const QColor LabelColour(80, 80, 0);
constexpr int VisibleRows = 5;
constexpr int PanelLeft = 11;
constexpr int PanelTop = 8;
// This is a window coordinate, so PanelLeft is subtracted when placing the grid inside the panel.
constexpr int IntegersGridLeft = 22;  // in the window
constexpr int GridTop = 26;           // in the panel
constexpr int LabelTop = 4;           // in the panel

// Grid width for n variables: two columns of 90, wider by a scroll bar past five rows.
int GridWidth(int n) { return n <= VisibleRows ? 186 : 202; }
int GridHeight(int n) { return std::min(n, VisibleRows) * 25 + 29; }

}  // namespace

VariablesDialog::VariablesDialog(const VarsViewContent& content, QWidget* parent)
    : ModalDialog(parent), content_(content) {
  int nInt = static_cast<int>(content_.Integers.size());
  int nReal = static_cast<int>(content_.Reals.size());
  setWindowTitle(ToQString(content_.Caption));
  // For example, 3 integers and 7 reals give a width of 186+202+62 = 450 and a height of
  // min(7,5)*25+137 = 262.
  setFixedSize(GridWidth(nInt) + GridWidth(nReal) + 62, std::min(std::max(nInt, nReal), VisibleRows) * 25 + 137);

  panel_ = MakePanel(this, PanelColour, false);
  panel_->setObjectName(QStringLiteral("Panel"));
  panel_->setGeometry(PanelLeft, PanelTop, GridWidth(nInt) + GridWidth(nReal) + 40,
                      std::max(GridHeight(nInt), GridHeight(nReal)) + 38);

  integersGrid_ = MakeGrid(content_.Integers, "GridInt");
  integersGrid_->setGeometry(IntegersGridLeft - PanelLeft, GridTop, GridWidth(nInt), GridHeight(nInt));
  realsGrid_ = MakeGrid(content_.Reals, "GridReal");
  // right()+1 is the first column past the integers grid, so the reals grid starts 14 pixels after
  // it.
  realsGrid_->setGeometry(integersGrid_->geometry().right() + 1 + 14, GridTop, GridWidth(nReal), GridHeight(nReal));

  integersLabel_ = MakeTitleLabel(panel_, QStringLiteral("Целые"), LabelColour);
  integersLabel_->move(integersGrid_->x() + 58, LabelTop);
  realsLabel_ = MakeTitleLabel(panel_, QStringLiteral("Вещественные"), LabelColour);
  realsLabel_->move(realsGrid_->x() + 32, LabelTop);
  // An empty list shows neither its grid nor its label; the other keeps its place.
  integersLabel_->setVisible(nInt > 0);
  realsLabel_->setVisible(nReal > 0);

  // geometry().bottom()+1 is the first row under the panel, so "OK" sits 7 pixels below it.
  okButton_->move((panel_->width() - 53) / 2, panel_->geometry().bottom() + 1 + 7);
  CentreOnScreen(this);
}

CellGrid* VariablesDialog::MakeGrid(const std::vector<NamedValueText>& list, const char* name) {
  // list is a member of content_, which lives as long as the dialog, so the captured reference
  // stays valid while the grid reads cells.
  auto source = [&list](int col, int row) -> GridCell {
    if (row == 0) return {col == 0 ? QStringLiteral("Имя") : QStringLiteral("Значение"), true};
    const NamedValueText& e = list[static_cast<size_t>(row - 1)];
    return col == 0 ? GridCell{ToQString(e.Name), true} : GridCell{ToQString(e.Shown), false};
  };
  auto* grid = new CellGrid(panel_, {90, 90}, static_cast<int>(list.size()) + 1, 1, source);
  grid->setObjectName(QString::fromLatin1(name));
  // An empty list still gets a grid with just its header row, hidden and disabled; GridWidth(0) =
  // 186 still counts in the window and panel widths.
  grid->setEnabled(!list.empty());
  grid->setVisible(!list.empty());
  return grid;
}

/*
 * Builds the parts the two table views share: the coloured panel, the title label, and a CellGrid
 * with a header row and a row-number column. Sizing is left to the subclass, which calls Arrange
 * once it has worked out the window and panel sizes. GridWidth, GridHeight and PanelHeight depend
 * only on content_, so a subclass can use them before Arrange.
 */
#include "ui/dialogs/TableDialogBase.h"

#include <QLabel>
#include <QPushButton>

#include "ui/QtText.h"
#include "ui/dialogs/CellGrid.h"
#include "ui/dialogs/DialogSupport.h"

namespace {

constexpr int VisibleCells = 5;
constexpr int ScrollBar = CellGrid::ScrollBarExtent;

// A vector gets two 90-wide columns; a matrix gets a 50-wide number column plus one 64-wide column
// per matrix column, so 3 columns give {50, 64, 64, 64}.
std::vector<int> ColumnWidths(const TableViewContent& c) {
  if (!c.IsMatrix) return {90, 90};
  std::vector<int> widths{50};
  widths.insert(widths.end(), static_cast<size_t>(c.Cols), 64);
  return widths;
}

}  // namespace

TableDialogBase::TableDialogBase(const TableViewContent& content, const QColor& panelColour, const QColor& titleColour,
                                 QWidget* parent)
    : ModalDialog(parent), content_(content) {
  setWindowTitle(ToQString(content_.Caption));
  panel_ = MakePanel(this, panelColour, false);
  panel_->setObjectName(QStringLiteral("Panel"));
  titleLabel_ = MakeTitleLabel(panel_, ToQString(content_.Title), titleColour);
  titleLabel_->setObjectName(QStringLiteral("LabTitle"));
  grid_ = new CellGrid(panel_, ColumnWidths(content_), content_.Rows + 1, 1,
                       [this](int col, int row) { return CellOf(col, row); });
  grid_->setObjectName(QStringLiteral("GridArr"));
}

int TableDialogBase::GridWidth() const {
  // At most five matrix columns count, so 3 columns give 3*65+55 = 250 and 9 give 380; more than
  // five rows add the scroll bar's width.
  int w = content_.IsMatrix ? std::min(content_.Cols, VisibleCells) * 65 + 55 : 186;
  return w + (content_.Rows > VisibleCells ? ScrollBar : 0);
}

int TableDialogBase::GridHeight() const {
  // For example, 8 rows give 5*25+29 = 154, plus the scroll bar's height when there are more than
  // five columns.
  return std::min(content_.Rows, VisibleCells) * 25 + 29 + (content_.Cols > VisibleCells ? ScrollBar : 0);
}

int TableDialogBase::TitleLabelWidth() const { return titleLabel_->width(); }

void TableDialogBase::Arrange(const QSize& window, int panelWidth, const QPoint& ok) {
  setFixedSize(window);
  // The panel is centred across the window at PanelTop, with the grid 30 pixels down and the title
  // 4 pixels down, both centred in the panel.
  panel_->setGeometry((window.width() - panelWidth) / 2, PanelTop, panelWidth, PanelHeight());
  grid_->setGeometry((panelWidth - GridWidth()) / 2, 30, GridWidth(), GridHeight());
  titleLabel_->move((panelWidth - TitleLabelWidth()) / 2, 4);
  okButton_->move(ok);
  CentreOnScreen(this);
}

GridCell TableDialogBase::CellOf(int col, int row) const {
  // In the header row, a matrix shows its column numbers, while a vector and the corner cell stay
  // blank; column 0 holds the row numbers, and any other cell reads Cells[row-1][col-1].
  if (row == 0) return {content_.IsMatrix && col > 0 ? QString::number(col) : QString(), true};
  if (col == 0) return {QString::number(row), true};
  return {ToQString(content_.Cells[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)]), false};
}

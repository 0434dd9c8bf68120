/*
 * Lays out the parameter table in fixed pixel sizes: a panel holding a three-column CellGrid, with
 * a header row and one row per parameter, and the inherited "OK" below the panel. The grid asks
 * CellOf for each cell's text by column and row.
 */
#include "ui/dialogs/ParamTableDialog.h"

#include <QPushButton>

#include "ui/QtText.h"
#include "ui/dialogs/CellGrid.h"
#include "ui/dialogs/DialogSupport.h"

namespace {

const QColor PanelColour(0xE0, 0xF0, 0xFF);
constexpr int VisibleRows = 5;
constexpr int ColWidth = 120;
const char* const ColumnHeaders[] = {"Фактические", "Формальные", "Значения"};

}  // namespace

ParamTableDialog::ParamTableDialog(const ParamTableContent& content, QWidget* parent)
    : ModalDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      content_(content) {
  int n = static_cast<int>(content_.Rows.size());
  // Past five rows the grid scrolls, and the window and the grid widen by 16 (466 against 450, 382
  // against 366). Height example: 3 rows give 3*25+146 = 221; 8 rows are capped at 5, giving 271.
  bool scrolls = n > VisibleRows;
  setWindowTitle(ToQString(content_.Caption));
  setFixedSize(scrolls ? 466 : 450, std::min(n, VisibleRows) * 25 + 146);

  int gridWidth = scrolls ? 382 : 366;
  int gridHeight = std::min(n, VisibleRows) * 25 + 29;
  panel_ = MakePanel(this, PanelColour, true);
  panel_->setObjectName(QStringLiteral("Panel1"));
  panel_->setGeometry(20, 12, gridWidth + 40, gridHeight + 41);
  grid_ = new CellGrid(panel_, {ColWidth, ColWidth, ColWidth}, n + 1, 0,
                       [this](int col, int row) { return CellOf(col, row); });
  grid_->setObjectName(QStringLiteral("Grid"));
  grid_->setGeometry(20, 20, gridWidth, gridHeight);

  // geometry().bottom() is the panel's last pixel row, so the +1 gives the first row below it and
  // "OK" sits 7 pixels under the panel.
  okButton_->move((panel_->width() - 53) / 2, panel_->geometry().bottom() + 1 + 7);
  CentreOnScreen(this);
}

// Row 0 is the header; any row r above 0 reads content_.Rows[r-1]; column 2 and any higher column
// fall to the value text.
GridCell ParamTableDialog::CellOf(int col, int row) const {
  if (row == 0) return {FromUtf8(ColumnHeaders[col]), true};
  const ParamRowTexts& r = content_.Rows[static_cast<size_t>(row - 1)];
  switch (col) {
    case 0:
      return {ToQString(r.Actual), true};
    case 1:
      return {ToQString(r.Formal), false};
    default:
      return {ToQString(r.Value), false};
  }
}

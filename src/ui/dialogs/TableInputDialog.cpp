/*
 * Sizes the single-table view around its content: the window is 62 wider and the panel 40 wider
 * than the wider of the title and the grid. The 75-wide "OK" is centred at gridHeight+56, which is
 * 5 pixels below the panel (PanelTop 6 plus GridHeight()+45).
 */
#include "ui/dialogs/TableInputDialog.h"

namespace {

const QColor PanelColour(224, 255, 208);
const QColor TitleColour(0, 96, 0);

}  // namespace

TableInputDialog::TableInputDialog(const TableViewContent& content, QWidget* parent)
    : TableDialogBase(content, PanelColour, TitleColour, parent) {
  int gridHeight = GridHeight();
  int contentWidth = std::max(TitleLabelWidth(), GridWidth());
  QSize window(contentWidth + 62, gridHeight + 113);
  Arrange(window, contentWidth + 40, QPoint((window.width() - 75) / 2, gridHeight + 56));
}

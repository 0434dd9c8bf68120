#include "ui/dialogs/TableDialog.h"

#include <algorithm>

#include "ui/dialogs/DialogSupport.h"

namespace {

const QColor PanelColour(255, 255, 221);
const QColor TitleColour(80, 80, 0);

}  // namespace

TableDialog::TableDialog(const TableViewContent& content, QWidget* parent)
    : TableDialogBase(content, PanelColour, TitleColour, parent) {
  int contentWidth = std::max(TitleLabelWidth(), GridWidth());
  int extraHeight = content.Cols > 5 ? 16 : 0;
  // The window is as wide as its caption needs under a window manager; the panel and "OK" keep
  // their places in the middle of the wider window.
  const int tableWidth = std::max(contentWidth + 62, 320);
  const int widening = std::max(CaptionWidth(windowTitle()) - tableWidth, 0);
  QSize window(tableWidth + widening, std::min(content.Rows, 5) * 25 + 142 + extraHeight);
  int panelWidth = std::max(contentWidth + 40, 298);
  Arrange(window, panelWidth, QPoint((panelWidth - 53) / 2 + widening / 2, PanelTop + PanelHeight() + 5));
}

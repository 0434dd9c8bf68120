// What the table view and the single-table view share: a panel with a title label over the
// grid of one vector or matrix (row numbers down the left, column numbers over a matrix), and
// "OK" below. Each subclass decides the window's size and where the panel and "OK" go.
#pragma once

#include "core/texts/MemoryViewTexts.h"
#include "ui/dialogs/ModalDialog.h"

class CellGrid;
struct GridCell;
class QFrame;
class QLabel;

class TableDialogBase : public ModalDialog {
  Q_OBJECT

 protected:
  TableDialogBase(const TableViewContent& content, const QColor& panelColour, const QColor& titleColour,
                  QWidget* parent);

  // The grid's size: five rows and five columns show, the rest scroll.
  int GridWidth() const;
  int GridHeight() const;
  // The width the title label takes.
  int TitleLabelWidth() const;

  // Sizes the window; the panel goes at the top, centred, with the given width; the grid and
  // the title are centred in it.
  void Arrange(const QSize& window, int panelWidth, const QPoint& ok);
  int PanelHeight() const { return GridHeight() + 45; }
  static constexpr int PanelTop = 6;

 private:
  GridCell CellOf(int col, int row) const;

  TableViewContent content_;
  QFrame* panel_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  CellGrid* grid_ = nullptr;
};

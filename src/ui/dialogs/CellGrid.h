// An owner-drawn grid: one fixed header row, optionally one fixed first column, rows 24 pixels
// high, one-pixel lines after every cell, each text centred in its cell and clipped to it.
// Scroll bars (16 pixels) appear when the cells do not fit; they scroll by whole cells and
// leave the fixed cells in place. The current cell (at first the top left one that is not
// fixed) has the selection highlight; a click on a cell makes it current.
#pragma once

#include <QFrame>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QPainter;
class QScrollBar;

struct GridCell {
  QString Text;
  bool Bold = false;  // header cells are always bold
};

class CellGrid : public QFrame {
  Q_OBJECT

 public:
  static constexpr int RowHeight = 24;
  static constexpr int LineWidth = 1;
  static constexpr int ScrollBarExtent = 16;
  static constexpr int BorderWidth = 2;

  // The texts of cell (col, row), both counted from 0; row 0 is the header.
  using CellSource = std::function<GridCell(int col, int row)>;

  CellGrid(QWidget* parent, std::vector<int> colWidths, int rowCount, int fixedCols, CellSource source);

  int RowCount() const { return rowCount_; }
  int ColCount() const { return static_cast<int>(colWidths_.size()); }
  GridCell Cell(int col, int row) const { return source_(col, row); }
  QPoint CurrentCell() const { return current_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  void LayoutScrollBars();
  QRect CellArea() const;
  // The visible columns and rows in drawing order: fixed ones first, then from the scroll position.
  std::vector<int> VisibleCols() const;
  std::vector<int> VisibleRows() const;
  void PaintCell(QPainter& p, int col, int row, const QRect& rect);
  bool IsFixed(int col, int row) const { return row == 0 || col < fixedCols_; }

  std::vector<int> colWidths_;
  int rowCount_;
  int fixedCols_;
  CellSource source_;
  QScrollBar* verticalBar_;
  QScrollBar* horizontalBar_;
  QPoint current_;
};

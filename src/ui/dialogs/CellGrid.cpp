/*
 * Draws a grid whose cell texts come from a callback, with its own two scroll bars instead of a
 * scroll area. LayoutScrollBars sizes both bars from the column widths and the row count whenever
 * the frame is resized. The bars' values then choose which columns and rows VisibleCols and
 * VisibleRows list after the fixed ones. Painting and clicks walk those same lists with the same
 * cell extents, so a click lands on the cell drawn under it.
 */
#include "ui/dialogs/CellGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <numeric>

#include "ui/dialogs/DialogSupport.h"

namespace {

// The distance from one row's top to the next: 24 pixels of cell plus the 1-pixel line below it,
// 25 in all.
constexpr int RowExtent = CellGrid::RowHeight + CellGrid::LineWidth;
const QColor CellLineColour(192, 192, 192);
const QColor FixedLineColour(128, 128, 128);

// The extent of a run of cells; the line after the last one may be cut off.
int RunExtent(int sizes, int count) { return sizes + (count - 1) * CellGrid::LineWidth; }

}  // namespace

// current_ starts at (fixedCols, 1), the top left cell that is neither in the header row nor in a
// fixed column.
CellGrid::CellGrid(QWidget* parent, std::vector<int> colWidths, int rowCount, int fixedCols, CellSource source)
    : QFrame(parent),
      colWidths_(std::move(colWidths)),
      rowCount_(rowCount),
      fixedCols_(fixedCols),
      source_(std::move(source)),
      verticalBar_(new QScrollBar(Qt::Vertical, this)),
      horizontalBar_(new QScrollBar(Qt::Horizontal, this)),
      current_(fixedCols, 1) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(BorderWidth);
  setFocusPolicy(Qt::NoFocus);
  for (QScrollBar* bar : {verticalBar_, horizontalBar_}) {
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setSingleStep(1);
    // Any change of a bar's value repaints, since painting reads the bars' values to find the
    // first scrolled row and column.
    connect(bar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
  }
  LayoutScrollBars();
}

void CellGrid::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  LayoutScrollBars();
}

void CellGrid::LayoutScrollBars() {
  QRect area = contentsRect();
  int cols = ColCount();
  int totalW = RunExtent(std::accumulate(colWidths_.begin(), colWidths_.end(), 0), cols);
  int totalH = RunExtent(rowCount_ * RowHeight, rowCount_);
  bool needV = totalH > area.height();
  if (needV) area.setWidth(area.width() - ScrollBarExtent);
  bool needH = totalW > area.width();
  // Each bar takes 16 pixels from the other direction. When only the horizontal bar was needed at
  // first, the height it takes can make the rows overflow, so the vertical need is checked again.
  if (needH) {
    area.setHeight(area.height() - ScrollBarExtent);
    if (!needV && totalH > area.height()) {
      needV = true;
      area.setWidth(area.width() - ScrollBarExtent);
    }
  }

  // Vertically: how many rows below the header fit whole.
  int fitRows = std::max(1, (area.height() - RowExtent + LineWidth) / RowExtent);
  // fitRows counts the rows under the header that fit whole. For example, a 200-pixel area gives
  // (200-25+1)/25 = 7. With 20 rows the range is 0..12, so rows 13..19 end the view fully shown.
  verticalBar_->setRange(0, std::max(0, rowCount_ - 1 - fitRows));
  verticalBar_->setPageStep(fitRows);
  verticalBar_->setGeometry(area.right() + 1, area.top(), ScrollBarExtent, area.height());
  verticalBar_->setVisible(needV);

  // Horizontally: the first scrollable column from which all the rest fit whole.
  int fixedW = 0;
  // fixedW is the width the fixed columns and their lines always take on the left.
  for (int c = 0; c < fixedCols_ && c < cols; ++c) fixedW += colWidths_[static_cast<size_t>(c)] + LineWidth;
  int maxLeft = fixedCols_;
  // maxLeft moves right until the columns from it to the end fit whole beside the fixed ones. For
  // example, widths 50,100,100,100 with one fixed column in 260 pixels give fixedW 51. From column
  // 1 the rest needs 302 > 209, and from column 2 it needs 201, so the range is 0..1.
  while (maxLeft < cols - 1) {
    int rest = 0;
    for (int c = maxLeft; c < cols; ++c) rest += colWidths_[static_cast<size_t>(c)];
    if (RunExtent(rest, cols - maxLeft) <= area.width() - fixedW) break;
    ++maxLeft;
  }
  horizontalBar_->setRange(0, maxLeft - fixedCols_);
  horizontalBar_->setPageStep(1);
  horizontalBar_->setGeometry(area.left(), area.bottom() + 1, area.width(), ScrollBarExtent);
  horizontalBar_->setVisible(needH);
}

// The cells' rectangle is the contents less the strips of the bars that LayoutScrollBars last made
// visible.
QRect CellGrid::CellArea() const {
  QRect area = contentsRect();
  if (!verticalBar_->isHidden()) area.setWidth(area.width() - ScrollBarExtent);
  if (!horizontalBar_->isHidden()) area.setHeight(area.height() - ScrollBarExtent);
  return area;
}

std::vector<int> CellGrid::VisibleCols() const {
  std::vector<int> cols;
  for (int c = 0; c < fixedCols_ && c < ColCount(); ++c) cols.push_back(c);
  for (int c = fixedCols_ + horizontalBar_->value(); c < ColCount(); ++c) cols.push_back(c);
  return cols;
}

std::vector<int> CellGrid::VisibleRows() const {
  std::vector<int> rows;
  // Row 0, the header, is always drawn first, then the rows from 1 plus the vertical bar's value.
  if (rowCount_ > 0) rows.push_back(0);
  for (int r = 1 + verticalBar_->value(); r < rowCount_; ++r) rows.push_back(r);
  return rows;
}

void CellGrid::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  QPainter p(this);
  QRect area = CellArea();
  p.setClipRect(area);
  p.fillRect(area, palette().color(QPalette::Base));
  int y = area.top();
  for (int row : VisibleRows()) {
    // Drawing stops at the first row or column starting past the edge; a partly visible one is cut
    // by the area's clip.
    if (y > area.bottom()) break;
    int x = area.left();
    for (int col : VisibleCols()) {
      if (x > area.right()) break;
      int w = colWidths_[static_cast<size_t>(col)];
      PaintCell(p, col, row, QRect(x, y, w, RowHeight));
      // Each cell draws only its own right and bottom lines, in a darker grey around fixed cells.
      p.setPen(IsFixed(col, row) ? FixedLineColour : CellLineColour);
      p.drawLine(x + w, y, x + w, y + RowHeight);
      p.drawLine(x, y + RowHeight, x + w, y + RowHeight);
      x += w + LineWidth;
    }
    y += RowExtent;
  }
}

void CellGrid::PaintCell(QPainter& p, int col, int row, const QRect& rect) {
  bool fixed = IsFixed(col, row);
  bool current = QPoint(col, row) == current_;
  // A fixed cell keeps the button colour even when it is current_; any other current cell takes
  // the highlight.
  QPalette::ColorRole background = fixed ? QPalette::Button : current ? QPalette::Highlight : QPalette::Base;
  p.save();
  p.setClipRect(rect, Qt::IntersectClip);
  p.fillRect(rect, palette().color(background));
  GridCell cell = source_(col, row);
  p.setFont(CellFont(cell.Bold || row == 0));
  // Header text is always black, whatever the palette, and always bold through the font chosen
  // above.
  QColor ink = row == 0 ? QColor(Qt::black) : palette().color(current ? QPalette::HighlightedText : QPalette::Text);
  p.setPen(ink);
  QFontMetrics m(p.font());
  // A text wider than its cell gets a negative offset and is cut at both sides by the clip to the
  // cell.
  int x = rect.left() + (rect.width() - m.horizontalAdvance(cell.Text)) / 2;
  int y = rect.top() + (rect.height() - m.height()) / 2;
  p.drawText(x, y + m.ascent(), cell.Text);
  p.restore();
}

void CellGrid::mousePressEvent(QMouseEvent* e) {
  QRect area = CellArea();
  QPoint at = e->position().toPoint();
  int y = area.top();
  for (int row : VisibleRows()) {
    int x = area.left();
    for (int col : VisibleCols()) {
      int w = colWidths_[static_cast<size_t>(col)];
      // The hit rectangle includes the line after the cell, so a click on a line picks the cell
      // left of it or above it. A click on a fixed cell or outside all cells falls through to
      // QFrame.
      if (QRect(x, y, w + LineWidth, RowExtent).contains(at) && !IsFixed(col, row)) {
        current_ = QPoint(col, row);
        update();
        return;
      }
      x += w + LineWidth;
    }
    y += RowExtent;
  }
  QFrame::mousePressEvent(e);
}

void CellGrid::wheelEvent(QWheelEvent* e) {
  // The wheel scrolls rows while the vertical bar is shown, else columns. Each 120-unit notch is
  // one step, and a positive delta moves back toward the start.
  QScrollBar* bar = verticalBar_->isHidden() ? horizontalBar_ : verticalBar_;
  int steps = e->angleDelta().y() / 120;
  // Deltas under one notch round to 0 and, like a wheel with no bar shown, go to QFrame.
  if (bar->isHidden() || steps == 0) return QFrame::wheelEvent(e);
  bar->setValue(bar->value() - steps);
  e->accept();
}

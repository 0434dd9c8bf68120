// The two pictures (the scheme and the trace), their paint boxes, the scroll bars
// that move them, and bringing the current cell into view.
#include <QBuffer>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "core/draw/DrawStyle.h"
#include "core/files/FileMessages.h"
#include "core/files/TextFile.h"
#include "core/files/WorkingFile.h"
#include "ui/QtText.h"
#include "ui/design/LearnerDesign.h"
#include "ui/draw/QtDrawStyle.h"
#include "ui/draw/SchemePicture.h"
#include "ui/draw/TracePicture.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/PaintBox.h"

// --- the pictures -------------------------------------------------------------------------

void MainWindow::CreatePictures() {
  qreal ratio = devicePixelRatioF();
  QColor back = ToQColor(data_.BackColor);
  schemePicture_.Create(QSize(layout_.SchemeBitmapWidth, layout_.SchemeBitmapHeight), ratio, back);
  tracePicture_.Create(QSize(TraceBitmapWidth, TraceBitmapHeight), CellHeight, ratio, back);
}

void MainWindow::DestroyPictures() {
  schemePicture_.Destroy();
  tracePicture_.Destroy();
}

void MainWindow::BlankPictures() {
  schemePicture_.Clear(ToQColor(data_.BackColor));
  tracePicture_.Clear(ToQColor(data_.BackColor));
  schemePaintBox_->update();
  tracePaintBox_->update();
}

// Only the tiles that look different are painted again. A new background shows beside the
// picture as well, and while the learner builds the frame of the selected cell may have moved:
// then the whole paint box is.
void MainWindow::RedrawScheme() {
  if (schemePicture_.IsNull()) return;
  const QColor back = schemePicture_.Back();
  const QRegion changed = schemePicture_.Redraw(data_, schemePaintBox_->height());
  if (Designing() || schemePicture_.Back() != back)
    schemePaintBox_->update();
  else
    schemePaintBox_->update(changed.translated(data_.PicLeft, 0));
}

// --- painting -----------------------------------------------------------------------------

void MainWindow::PaintScheme(QPainter& p, const QRegion& area) {
  ClearPaintBox(p, schemePaintBox_->size(), ToQColor(data_.BackColor));
  schemePicture_.Paint(p, QPoint(data_.PicLeft, 0), area);
  if (Designing()) PaintSelectedCellFrame(p, design_->SelectedRow(), design_->SelectedCol());
}

// While the learner builds, the selected cell is framed, so that a line or an empty place can
// be seen selected as well as a block.
void MainWindow::PaintSelectedCellFrame(QPainter& p, int row, int col) {
  const int left = data_.PicLeft + 1 + (col - 1) * ColumnWidth - data_.ScrollX;
  const int top = 1 + (row - 1) * RowHeight - data_.ScrollY;
  p.save();
  p.setPen(QPen(QColor(0, 0, 255), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(left + 2, top + 2, ColumnWidth - 5, RowHeight - 5));
  p.restore();
}

void MainWindow::PaintTrace(QPainter& p, const QRegion& area) {
  ClearPaintBox(p, tracePaintBox_->size(), ToQColor(data_.BackColor));
  tracePicture_.Paint(p, QPoint(0, -data_.ScrollY), area.boundingRect());
}

void MainWindow::ShowTrace() { tracePaintBox_->update(); }

void MainWindow::ShowTrace(const QRect& changed) { tracePaintBox_->update(changed.translated(0, -data_.ScrollY)); }

// --- the trace ----------------------------------------------------------------------------

void MainWindow::FillTrace(QColor colour) {
  tracePicture_.Clear(colour);
  ShowTrace();
}

void MainWindow::ClearTraceRow(int row) {
  ShowTrace(ClearTraceBand(tracePicture_, ToQColor(data_.BackColor), TraceBitmapWidth, row));
}

void MainWindow::WriteTraceLine(int row, int dy, QColor colour, bool title, const std::string& text) {
  int y = RowHeight * (row - 1) + dy;
  const QColor back = ToQColor(data_.BackColor);
  ShowTrace(title ? DrawTraceTitle(tracePicture_, back, y, colour, text)
                  : DrawTraceText(tracePicture_, back, y, colour, text));
}

// The bitmap is made in memory and written as a working file: never through a link.
void MainWindow::SaveTrace(const std::filesystem::path& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!tracePicture_.ToImage().save(&buffer, "BMP")) return;
  if (WriteWorkingFile(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))))
    errors_.ShowError(FileMessages::CannotWriteFile(ShownPath(path)));
}

void MainWindow::LoadTrace(const std::filesystem::path& path) {
  QImage image;
  if (!image.load(FromPath(path), "BMP")) return;
  image.setDevicePixelRatio(tracePicture_.Ratio());
  tracePicture_.FromImage(image);
  ShowTrace();
}

// --- scrolling ----------------------------------------------------------------------------

// Sets both bars without running their handlers.
void MainWindow::ScrollBarsTo(int x, int y) {
  QSignalBlocker blockH(horizontalScrollBar_), blockV(verticalScrollBar_);
  horizontalScrollBar_->setValue(x);
  verticalScrollBar_->setValue(y);
}

void MainWindow::VerticalScrollChanged() {
  data_.ScrollY = verticalScrollBar_->value();
  RedrawScheme();
  ShowTrace();
}

void MainWindow::HorizontalScrollChanged() {
  data_.ScrollX = horizontalScrollBar_->value();
  RedrawScheme();
}

// The wheel moves the picture through the scroll bars, half a row or half a column a notch;
// with Shift, or on a sideways wheel, it moves it sideways.
void MainWindow::WheelScroll(QWheelEvent* e) {
  QPoint delta = e->angleDelta();
  bool sideways = (e->modifiers() & Qt::ShiftModifier) || (delta.y() == 0 && delta.x() != 0);
  int notches = (sideways && delta.x() != 0 ? delta.x() : delta.y()) / QWheelEvent::DefaultDeltasPerStep;
  if (notches == 0) {
    e->ignore();
    return;
  }
  QScrollBar* bar = sideways ? horizontalScrollBar_ : verticalScrollBar_;
  bar->setValue(bar->value() - notches * bar->pageStep() / 2);
  e->accept();
}

void MainWindow::ScrollToCurrentBlock() {
  const int h = schemePaintBox_->height(), w = schemePaintBox_->width();
  auto scrollTo = [](QScrollBar* bar, int value) {
    QSignalBlocker block(bar);
    bar->setValue(value);  // the bar clamps it to its range
  };
  const int y = RowHeight * data_.CurRow - (RowHeight - 1);
  if (y < data_.ScrollY) {
    scrollTo(verticalScrollBar_, y);
    VerticalScrollChanged();
  }
  if (data_.ScrollY + h < y + RowHeight) {
    scrollTo(verticalScrollBar_, y - h + RowHeight);
    VerticalScrollChanged();
  }
  const int x = ColumnWidth * data_.CurCol - (ColumnWidth - 1);
  if (x < data_.ScrollX) {
    scrollTo(horizontalScrollBar_, x);
    HorizontalScrollChanged();
  }
  if (data_.ScrollX + w < x + ColumnWidth) {
    scrollTo(horizontalScrollBar_, x - w + ColumnWidth);
    HorizontalScrollChanged();
  }
  RedrawScheme();
}

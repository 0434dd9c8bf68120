// The two off-screen pictures (the scheme and the trace), their paint boxes, the scroll bars
// that move them, and bringing the current cell into view.
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/PaintBox.h"
#include "ui/draw/DrawStyle.h"
#include "ui/draw/SchemePicture.h"
#include "ui/draw/TracePicture.h"
#include "core/model/Text1251.h"

namespace {

QColor Rgb(uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QColor TraceQColor(TraceColour colour) {
  switch (colour) {
    case TraceColour::Green: return QColor(0, 128, 0);
    case TraceColour::Red: return QColor(255, 0, 0);
    case TraceColour::Maroon: break;
  }
  return QColor(128, 0, 0);
}

QString FilePath(const std::string& cp1251) { return QString::fromStdString(Utf8(cp1251)); }

}  // namespace

// --- the pictures -------------------------------------------------------------------------

void MainWindow::BitmapsCreate() {
  qreal ratio = devicePixelRatioF();
  QColor back = Rgb(data_.BackColor);
  SchemeBitmap.Create(QSize(layout_.SchemeBitmapWidth, layout_.SchemeBitmapHeight), 0, ratio, back);
  TraceBitmap.Create(QSize(TraceBitmapWidth, TraceBitmapHeight), CellHeight, ratio, back);
}

void MainWindow::BitmapsDestroy() {
  SchemeBitmap.Destroy();
  TraceBitmap.Destroy();
}

void MainWindow::ClearBitmaps() {
  SchemeBitmap.Clear(Rgb(data_.BackColor));
  TraceBitmap.Clear(Rgb(data_.BackColor));
  PaintBoxL->update();
  PaintBoxLT->update();
}

void MainWindow::DrawWholeSchemeH() {
  if (SchemeBitmap.IsNull()) return;
  // Only the part that the tiles reach holds pixels; the rest of the picture is background.
  SchemeBitmap.Redraw(SchemeExtent(data_), Rgb(data_.BackColor),
                      [this](QImage& scheme) { ::DrawWholeSchemeH(scheme, PaintBoxL->height(), data_); });
  PaintBoxL->update();
}

void MainWindow::DrawWholeScheme() { DrawWholeSchemeH(); }

// --- painting -----------------------------------------------------------------------------

void MainWindow::PaintScheme(QPainter& p) {
  ClearPaintBox(p, PaintBoxL->size(), Rgb(data_.BackColor));
  SchemeBitmap.Paint(p, QPoint(data_.PicLeft, 0), PaintBoxL->rect());
}

void MainWindow::PaintTrace(QPainter& p) {
  ClearPaintBox(p, PaintBoxLT->size(), Rgb(data_.BackColor));
  TraceBitmap.Paint(p, QPoint(0, -data_.ScrollY), PaintBoxLT->rect());
}

void MainWindow::ShowTrace() { PaintBoxLT->update(); }

// --- the trace ----------------------------------------------------------------------------

void MainWindow::ClearTrace() { Clear(data_.BackColor); }

void MainWindow::Clear(uint32_t color) {
  TraceBitmap.Clear(Rgb(color));
  ShowTrace();
}

void MainWindow::ClearTraceBand(int row) {
  ::ClearTraceBand(TraceBitmap, Rgb(data_.BackColor), TraceBitmapWidth, row);
  ShowTrace();
}

void MainWindow::DrawTraceLine(int row, int dy, TraceColour colour, bool title, const std::string& text) {
  int y = RowHeight * (row - 1) + dy;
  if (title)
    DrawTraceTitle(TraceBitmap, Rgb(data_.BackColor), y, TraceQColor(colour), text);
  else
    DrawTraceText(TraceBitmap, Rgb(data_.BackColor), y, TraceQColor(colour), text);
  ShowTrace();
}

void MainWindow::SaveToFile(const std::string& path) { TraceBitmap.ToImage().save(FilePath(path), "BMP"); }

void MainWindow::LoadFromFile(const std::string& path) {
  QImage image;
  if (!image.load(FilePath(path), "BMP")) return;
  image.setDevicePixelRatio(TraceBitmap.Ratio());
  TraceBitmap.FromImage(image);
  ShowTrace();
}

// --- scrolling ----------------------------------------------------------------------------

// Sets both bars without running their handlers.
void MainWindow::ScrollBarsTo(int x, int y) {
  QSignalBlocker blockH(HorizScrollBar), blockV(VertScrollBar);
  HorizScrollBar->setValue(x);
  VertScrollBar->setValue(y);
}

void MainWindow::VertScrollBarOnChange() {
  data_.ScrollY = VertScrollBar->value();
  DrawWholeSchemeH();
  ShowTrace();
}

void MainWindow::HorizScrollBarOnChange() {
  data_.ScrollX = HorizScrollBar->value();
  DrawWholeSchemeH();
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
  QScrollBar* bar = sideways ? HorizScrollBar : VertScrollBar;
  bar->setValue(bar->value() - notches * bar->pageStep() / 2);
  e->accept();
}

void MainWindow::PositionBlock() {
  const int h = PaintBoxL->height(), w = PaintBoxL->width();
  auto scrollTo = [](QScrollBar* bar, int value) {
    QSignalBlocker block(bar);
    bar->setValue(value);  // the bar clamps it to its range
  };
  const int y = RowHeight * data_.CurRow - (RowHeight - 1);
  if (y < data_.ScrollY) {
    scrollTo(VertScrollBar, y);
    VertScrollBarOnChange();
  }
  if (data_.ScrollY + h < y + RowHeight) {
    scrollTo(VertScrollBar, y - h + RowHeight);
    VertScrollBarOnChange();
  }
  const int x = ColumnWidth * data_.CurCol - (ColumnWidth - 1);
  if (x < data_.ScrollX) {
    scrollTo(HorizScrollBar, x);
    HorizScrollBarOnChange();
  }
  if (data_.ScrollX + w < x + ColumnWidth) {
    scrollTo(HorizScrollBar, x - w + ColumnWidth);
    HorizScrollBarOnChange();
  }
  DrawWholeSchemeH();
}

void MainWindow::MarkExecutedBlock(int, int) { PositionBlock(); }

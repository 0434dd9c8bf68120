#include "ui/mainwindow/PaintBox.h"

#include <QPainter>
#include <QWheelEvent>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PaintBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (OnPaint) OnPaint(p);
}

void PaintBox::wheelEvent(QWheelEvent* e) {
  if (!OnWheel) {
    QWidget::wheelEvent(e);
    return;
  }
  OnWheel(e);
}

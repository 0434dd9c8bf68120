/*
 * Hands each paint, wheel and left-button event to the owner's callbacks. With no OnPaint set,
 * painting draws nothing, and with no OnWheel the wheel goes to QWidget's handling.
 */
#include "ui/mainwindow/PaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

// With WA_OpaquePaintEvent, Qt does not erase the box before painting, so OnPaint has to cover the
// whole area it is given.
PaintBox::PaintBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PaintBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  if (OnPaint) OnPaint(p, e->region());
}

void PaintBox::wheelEvent(QWheelEvent* e) {
  if (!OnWheel) {
    QWidget::wheelEvent(e);
    return;
  }
  OnWheel(e);
}

void PaintBox::mousePressEvent(QMouseEvent* e) {
  if (OnPress && e->button() == Qt::LeftButton) OnPress(e->position().toPoint(), false);
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (OnPress && e->button() == Qt::LeftButton) OnPress(e->position().toPoint(), true);
}

/*
 * A widget that hands painting and wheel events to optional callbacks; as it is opaque, Qt does
 * not clear it first, so OnPaint must cover the whole area.
 */
#include "app/TPaintBox.h"

#include <QPainter>
#include <QWheelEvent>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (OnPaint) OnPaint(p);
}

void TPaintBox::wheelEvent(QWheelEvent* e) {
  // Without a wheel callback, the base class handles the event and lets it pass to the parent.
  if (!OnWheel) {
    QWidget::wheelEvent(e);
    return;
  }
  OnWheel(e);
}

/*
 * Gives each modal window a default OK button that accepts the dialog. On the window's first
 * activation, FormActivate moves the focus and the pointer onto OK.
 */
#include "views/ModalForm.h"

#include <QCursor>
#include <QEvent>
#include <QPushButton>

#include "views/FormSupport.h"

ModalForm::ModalForm(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
  OkBtn = new QPushButton(QStringLiteral("OK"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setFont(CellFont(true));
  OkBtn->resize(75, 25);
  OkBtn->setDefault(true);
  connect(OkBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

bool ModalForm::event(QEvent* e) {
  // The base handler runs first. activated_ limits FormActivate to the first WindowActivate, so
  // returning to the window later does not move the pointer again.
  bool result = QDialog::event(e);
  if (e->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    FormActivate();
  }
  return result;
}

void ModalForm::OKBtnClick() { accept(); }

void ModalForm::FormActivate() {
  OkBtn->setFocus(Qt::OtherFocusReason);
  QCursor::setPos(OkBtn->mapToGlobal(OkBtn->rect().center()));
}

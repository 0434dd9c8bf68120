#include "ui/dialogs/ModalDialog.h"

#include <QCursor>
#include <QEvent>
#include <QPushButton>

#include "ui/dialogs/DialogSupport.h"

ModalDialog::ModalDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
  OkBtn = new QPushButton(QStringLiteral("OK"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setFont(CellFont(true));
  OkBtn->resize(75, 25);
  OkBtn->setDefault(true);
  connect(OkBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

bool ModalDialog::event(QEvent* e) {
  bool result = QDialog::event(e);
  if (e->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    FormActivate();
  }
  return result;
}

void ModalDialog::OKBtnClick() { accept(); }

void ModalDialog::FormActivate() {
  OkBtn->setFocus(Qt::OtherFocusReason);
  QCursor::setPos(OkBtn->mapToGlobal(OkBtn->rect().center()));
}

#include "ui/dialogs/ModalDialog.h"

#include <QCursor>
#include <QEvent>
#include <QPushButton>

#include "ui/dialogs/DialogSupport.h"

ModalDialog::ModalDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("OkBtn"));
  okButton_->setFont(CellFont(true));
  okButton_->resize(75, 25);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, [this] { OkClicked(); });
}

bool ModalDialog::event(QEvent* e) {
  bool result = QDialog::event(e);
  if (e->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    FocusOkButton();
  }
  return result;
}

void ModalDialog::OkClicked() { accept(); }

void ModalDialog::FocusOkButton() {
  okButton_->setFocus(Qt::OtherFocusReason);
  QCursor::setPos(okButton_->mapToGlobal(okButton_->rect().center()));
}

#include "ui/dialogs/ModalDialog.h"

#include <QCloseEvent>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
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

// Escape would reject the window, which the run takes as going on: a learner pressing it to
// stop would be misled, so it does nothing here.
void ModalDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) return e->accept();
  QDialog::keyPressEvent(e);
}

// The close box does what "OK" does, in every one of these windows (memory views, table
// views, parameter table, value entry): there is no way to cancel, and the run goes on alike.
void ModalDialog::closeEvent(QCloseEvent* e) {
  if (isVisible()) OkClicked();
  e->accept();
}

void ModalDialog::OkClicked() { accept(); }

void ModalDialog::FocusOkButton() {
  okButton_->setFocus(Qt::OtherFocusReason);
  QCursor::setPos(okButton_->mapToGlobal(okButton_->rect().center()));
}

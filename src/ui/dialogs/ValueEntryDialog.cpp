#include "ui/dialogs/ValueEntryDialog.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/expr/Names.h"
#include "ui/QtText.h"
#include "ui/dialogs/DialogSupport.h"

ValueEntryDialog::ValueEntryDialog(SchemeData& d, const EntryContent& content, QWidget* parent)
    : ModalDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), d_(d), content_(content) {
  setWindowTitle(ToQString(content_.Caption));

  label_ = new QLabel(ToQString(content_.Label), this);
  label_->setObjectName(QStringLiteral("LabVar1"));
  label_->setFont(CellFont(true));
  // A label too long for the form (a long table name with two indices) widens the form, the
  // field with it, and keeps "OK" in the middle, rather than cutting the label.
  int labelWidth = label_->sizeHint().width();
  int extra = std::max(0, labelWidth - 308);
  setFixedSize(340 + extra, 130);
  label_->setGeometry(16, 20, std::max(272, labelWidth), 15);

  valueField_ = new QLineEdit(ToQString(content_.Field), this);
  valueField_->setObjectName(QStringLiteral("EditVar"));
  valueField_->setAccessibleName(label_->text());
  valueField_->setFont(CellFont(false));
  valueField_->setGeometry(16, 36, 300 + extra, 23);
  valueField_->setReadOnly(true);
  // An empty field has nothing to confirm; disabled, it cannot hold the focus.
  valueField_->setEnabled(!content_.IndexError && !content_.Field.empty());
  valueField_->installEventFilter(this);

  okButton_->move(133 + extra / 2, 72);
  CentreOnScreen(this);
}

bool ValueEntryDialog::eventFilter(QObject* watched, QEvent* e) {
  if (watched == valueField_ && e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      EnterPressedInField();
      return true;
    }
  }
  if (watched == valueField_ && e->type() == QEvent::FocusOut) {
    Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
    // Only a move of the focus inside the form counts, not a message box or another window.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) FieldLostFocus();
  }
  return ModalDialog::eventFilter(watched, e);
}

bool ValueEntryDialog::FieldRefused() {
  Real value = 0;
  return ReadReal(d_, ToCp1251(valueField_->text()), value) != 0;
}

void ValueEntryDialog::EnterPressedInField() {
  if (FieldRefused())
    valueField_->setFocus(Qt::OtherFocusReason);
  else
    okButton_->setFocus(Qt::OtherFocusReason);
}

void ValueEntryDialog::FieldLostFocus() {
  if (!closing_ && FieldRefused()) valueField_->setFocus(Qt::OtherFocusReason);
}

void ValueEntryDialog::OkClicked() {
  closing_ = true;
  StoreEntry(d_, content_, ToCp1251(valueField_->text()));
  accept();
}

#include "ui/dialogs/ValueEntryDialog.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/mainwindow/MessageBoxReporter.h"
#include "core/expr/Names.h"
#include "core/model/Text1251.h"
#include "ui/dialogs/DialogSupport.h"

ValueEntryDialog::ValueEntryDialog(SchemeData& d, const EntryContent& content, QWidget* parent)
    : ModalDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), d_(d), content_(content) {
  setWindowTitle(ToQString(content_.Caption));

  LabVar1 = new QLabel(ToQString(content_.Label), this);
  LabVar1->setObjectName(QStringLiteral("LabVar1"));
  LabVar1->setFont(CellFont(true));
  // A label too long for the form (a long table name with two indices) widens the form, the
  // field with it, and keeps "OK" in the middle, rather than cutting the label.
  int labelWidth = LabVar1->sizeHint().width();
  int extra = std::max(0, labelWidth - 308);
  setFixedSize(340 + extra, 130);
  LabVar1->setGeometry(16, 20, std::max(272, labelWidth), 15);

  EditVar = new QLineEdit(ToQString(content_.Field), this);
  EditVar->setObjectName(QStringLiteral("EditVar"));
  EditVar->setFont(CellFont(false));
  EditVar->setGeometry(16, 36, 300 + extra, 23);
  EditVar->setReadOnly(true);
  // An empty field has nothing to confirm; disabled, it cannot hold the focus.
  EditVar->setEnabled(!content_.IndexError && !content_.Field.empty());
  EditVar->installEventFilter(this);

  OkBtn->move(133 + extra / 2, 72);
  CentreOnScreen(this);
}

bool ValueEntryDialog::eventFilter(QObject* watched, QEvent* e) {
  if (watched == EditVar && e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      EditVarKeyPress();
      return true;
    }
  }
  if (watched == EditVar && e->type() == QEvent::FocusOut) {
    Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
    // Only a move of the focus inside the form counts, not a message box or another window.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) EditVarExit();
  }
  return ModalDialog::eventFilter(watched, e);
}

bool ValueEntryDialog::FieldRefused() {
  Real value = 0;
  return ReadReal(d_, Cp1251(EditVar->text().toStdString()), value) != 0;
}

void ValueEntryDialog::EditVarKeyPress() {
  if (FieldRefused())
    EditVar->setFocus(Qt::OtherFocusReason);
  else
    OkBtn->setFocus(Qt::OtherFocusReason);
}

void ValueEntryDialog::EditVarExit() {
  if (!closing_ && FieldRefused()) EditVar->setFocus(Qt::OtherFocusReason);
}

void ValueEntryDialog::OKBtnClick() {
  closing_ = true;
  StoreEntry(d_, content_, Cp1251(EditVar->text().toStdString()));
  accept();
}

void ValueEntryDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) return e->accept();
  ModalDialog::keyPressEvent(e);
}

void ValueEntryDialog::closeEvent(QCloseEvent* e) {
  if (closing_)
    e->accept();
  else
    e->ignore();
}

#include "ui/dialogs/BlockTextDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/edit/DesignTexts.h"
#include "ui/QtText.h"

BlockTextDialog::BlockTextDialog(QWidget* parent, const std::string& prompt, const std::string& text, Check check)
    : QDialog(parent), check_(std::move(check)) {
  setWindowTitle(ToQString(DesignTexts::EditCaption()));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(ToQString(prompt), this);
  layout->addWidget(label);
  field_ = new QLineEdit(ToQString(text), this);
  field_->setObjectName(QStringLiteral("BlockText"));
  field_->setAccessibleName(label->text());  // a screen reader names the field by its prompt
  label->setBuddy(field_);
  field_->setMinimumWidth(520);
  layout->addWidget(field_);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("BlockTextMessage"));
  message_->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold"));
  message_->setVisible(false);
  layout->addWidget(message_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(FromUtf8("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(FromUtf8("Отмена"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &BlockTextDialog::TryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

std::string BlockTextDialog::Text() const { return ToCp1251(field_->text()); }

QString BlockTextDialog::Message() const { return message_->isHidden() ? QString() : message_->text(); }

void BlockTextDialog::TryAccept() {
  std::string message = check_(Text());
  if (message.empty()) {
    accept();
    return;
  }
  message_->setText(ToQString(message));
  message_->setVisible(true);
  field_->setAccessibleDescription(message_->text());
  field_->setFocus();
}

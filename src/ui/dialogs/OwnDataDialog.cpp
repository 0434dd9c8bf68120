/*
 * Builds the own-data form from top to bottom: for inputs and then outputs, a bold heading and one
 * form row per field (a part with no fields adds nothing); then a hidden message label; then "OK"
 * and "Отмена". The line edits go into inputs_ and outputs_ in the same order as the fields in
 * fields_, so Data() can copy the texts back by index. "OK" runs TryAccept, which checks Data()
 * with CheckOwnTestData and either accepts the form or shows the message and keeps it open.
 */
#include "ui/dialogs/OwnDataDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/run/DebugTexts.h"
#include "ui/QtText.h"

namespace {

// «A (цел) =» and the field with its value, named for a screen reader by that label.
QLineEdit* AddField(QWidget* parent, QFormLayout* form, const TestValueField& field) {
  const QString label = ToQString(DebugTexts::ValueFieldLabel(field));
  // The field starts with the value the field already holds, and its object name is "Value_"
  // followed by the field's name.
  auto* edit = new QLineEdit(ToQString(field.Value), parent);
  edit->setObjectName(QStringLiteral("Value_") + ToQString(field.Name));
  edit->setAccessibleName(label);
  edit->setMinimumWidth(160);
  form->addRow(label, edit);
  return edit;
}

// Matches by index, so edits must hold exactly one entry per field in the same order, as addPart
// builds them; each text goes back through ToCp1251.
void ReadFields(std::vector<TestValueField>& fields, const std::vector<QLineEdit*>& edits) {
  for (size_t k = 0; k < fields.size(); ++k) fields[k].Value = ToCp1251(edits[k]->text());
}

}  // namespace

OwnDataDialog::OwnDataDialog(QWidget* parent, OwnTestData fields) : QDialog(parent), fields_(std::move(fields)) {
  setObjectName(QStringLiteral("OwnDataDialog"));
  setWindowTitle(ToQString(DebugTexts::OwnDataCaption()));
  auto* layout = new QVBoxLayout(this);
  // Each edit it creates is appended to the vector passed in, so inputs_ and outputs_ follow
  // fields_.Inputs and fields_.Outputs one for one.
  auto addPart = [&](const std::string& heading, const std::vector<TestValueField>& part,
                     std::vector<QLineEdit*>& edits) {
    if (part.empty()) return;
    auto* title = new QLabel(ToQString(heading), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* form = new QFormLayout;
    for (const TestValueField& field : part) edits.push_back(AddField(this, form, field));
    layout->addLayout(form);
  };
  addPart(DebugTexts::InputsHeading(), fields_.Inputs, inputs_);
  addPart(DebugTexts::OutputsHeading(), fields_.Outputs, outputs_);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("OwnDataMessage"));
  message_->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold"));
  message_->setWordWrap(true);
  message_->setVisible(false);
  layout->addWidget(message_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(FromUtf8("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(FromUtf8("Отмена"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &OwnDataDialog::TryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  setMinimumWidth(420);
}

// Works on a copy of fields_, so the names stay as given and only the values are replaced by the
// current texts; fields_ itself is never changed.
OwnTestData OwnDataDialog::Data() const {
  OwnTestData data = fields_;
  ReadFields(data.Inputs, inputs_);
  ReadFields(data.Outputs, outputs_);
  return data;
}

// The label stays hidden until TryAccept first meets a fault; after that it stays visible and
// holds the latest message.
QString OwnDataDialog::Message() const { return message_->isHidden() ? QString() : message_->text(); }

void OwnDataDialog::TryAccept() {
  std::string message = CheckOwnTestData(Data());
  if (message.empty()) {
    accept();
    return;
  }
  message_->setText(ToQString(message));
  message_->setVisible(true);
  adjustSize();  // the form grows to show the whole message
  // The message also goes into the first input field's accessible description, so a screen reader
  // can announce it; when there are no inputs, the message is only shown.
  if (!inputs_.empty()) inputs_.front()->setAccessibleDescription(message_->text());
}

/*
 * Lays out the form that subclasses fill: they add fields to Body() and list them in fields_, and
 * OK runs TryAccept, which calls the subclass's Check. A passing check accepts the dialog. A
 * failing one shows the message in a fixed-size read-only box and focuses the field that the fault
 * names by its index in fields_. The tab order is set at show time, after the subclass constructor
 * has filled fields_.
 */
#include "ui/dialogs/FormDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/QtText.h"

namespace {

constexpr int FormWidth = 560;
constexpr int MessageLines = 5;

}  // namespace

FormDialog::FormDialog(QWidget* parent, const std::string& caption) : QDialog(parent) {
  setWindowTitle(ToQString(caption));
  auto* layout = new QVBoxLayout(this);
  // SetFixedSize holds the window at its layout's size. The fixed widths of the message and the
  // notes keep a long text from widening it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  body_ = new QVBoxLayout;
  layout->addLayout(body_);
  message_ = new QPlainTextEdit(this);
  message_->setObjectName(QStringLiteral("FormMessage"));
  message_->setReadOnly(true);
  message_->setFrameShape(QFrame::NoFrame);
  message_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  message_->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold; background: transparent"));
  // The box is five lines high plus a margin; a longer message scrolls inside it rather than
  // growing the window.
  message_->setFixedSize(FormWidth, message_->fontMetrics().lineSpacing() * MessageLines + 8);
  message_->setVisible(false);
  layout->addWidget(message_);
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(FromUtf8("OK"), QDialogButtonBox::AcceptRole);
  ok_->setObjectName(QStringLiteral("FormOk"));
  cancel_ = buttons->addButton(FromUtf8("Отмена"), QDialogButtonBox::RejectRole);
  cancel_->setObjectName(QStringLiteral("FormCancel"));
  // OK never accepts directly: its signal goes to TryAccept, which accepts only when the check
  // passes.
  connect(buttons, &QDialogButtonBox::accepted, this, &FormDialog::TryAccept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QLineEdit* FormDialog::MakeField(const char* objectName, const std::string& text, const std::string& accessibleName) {
  auto* field = new QLineEdit(ToQString(text), this);
  field->setObjectName(QString::fromLatin1(objectName));
  field->setAccessibleName(ToQString(accessibleName));
  return field;
}

QLabel* FormDialog::MakeNote(const std::string& text) {
  auto* note = new QLabel(ToQString(text), this);
  note->setWordWrap(true);
  note->setFixedWidth(FormWidth);
  return note;
}

void FormDialog::OrderTabs() {
  std::vector<QWidget*> chain = fields_;
  chain.insert(chain.end(), {ok_, cancel_});
  for (size_t k = 1; k < chain.size(); ++k) setTabOrder(chain[k - 1], chain[k]);
}

void FormDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  OrderTabs();
  if (!fields_.empty()) fields_.front()->setFocus();
}

// The text is empty until a check has failed. After that it is the last failure's text, since the
// box is never hidden again.
QString FormDialog::Message() const { return message_->isHidden() ? QString() : message_->toPlainText(); }

void FormDialog::TryAccept() {
  FormFault fault = Check();
  if (!fault.Failed()) {
    accept();
    return;
  }
  message_->setPlainText(ToQString(fault.Message));
  message_->setVisible(true);
  // A negative or out-of-range field index leaves the message shown without moving the focus.
  QWidget* field = fault.Field >= 0 && static_cast<size_t>(fault.Field) < fields_.size()
                       ? fields_[static_cast<size_t>(fault.Field)]
                       : nullptr;
  if (!field) return;
  // The field's accessible description carries the message, so a screen reader gives it along with
  // the field.
  field->setAccessibleDescription(Message());
  field->setFocus();
}

/*
 * Shows the report lines in a read-only text box without wrapping, each line converted and ended
 * by a newline, above the OK button that ModalDialog provides. Report gives the text back as
 * shown.
 */
#include "ui/dialogs/ControlTestDialog.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/run/DebugTexts.h"
#include "ui/QtText.h"

ControlTestDialog::ControlTestDialog(QWidget* parent, const std::vector<std::string>& report) : ModalDialog(parent) {
  setWindowTitle(ToQString(DebugTexts::ControlTestItem()));
  auto* layout = new QVBoxLayout(this);
  report_ = new QTextEdit(this);
  report_->setObjectName(QStringLiteral("ControlTestReport"));
  report_->setReadOnly(true);
  // The report box takes the window's title as its screen-reader name.
  report_->setAccessibleName(windowTitle());
  report_->setLineWrapMode(QTextEdit::NoWrap);
  report_->setMinimumSize(720, 260);
  QString text;
  for (const std::string& line : report) text += ToQString(line) + QLatin1Char('\n');
  report_->setPlainText(text);
  layout->addWidget(report_);
  layout->addWidget(okButton_, 0, Qt::AlignHCenter);
}

QString ControlTestDialog::Report() const { return report_->toPlainText(); }

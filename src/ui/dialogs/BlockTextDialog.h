// The form in which a learner writes the text of a block of their own scheme: a declaration, a
// list of inputs or outputs, an assignment or a fork's condition, in one line under its prompt.
#pragma once

#include <functional>
#include <string>

#include "ui/dialogs/FormDialog.h"

class QLineEdit;

class BlockTextDialog : public FormDialog {
  Q_OBJECT

 public:
  // `check` gives the message for a text (both Windows-1251), empty when the text is right.
  using TextCheck = std::function<std::string(const std::string&)>;

  BlockTextDialog(QWidget* parent, const std::string& prompt, const std::string& text, TextCheck check);

  // The text as written (Windows-1251).
  std::string Text() const;

 protected:
  FormFault Check() override;

 private:
  QLineEdit* field_ = nullptr;
  TextCheck check_;
};

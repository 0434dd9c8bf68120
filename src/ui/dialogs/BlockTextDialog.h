// The dialog in which a learner writes the text of a block of their own scheme. "OK" checks the
// text as the engine would analyse it; while the check gives a message, the message is shown
// under the field (with its "?" at the fault) and the dialog stays open. "Отмена" or Escape
// leaves the block as it was.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;

class BlockTextDialog : public QDialog {
  Q_OBJECT

 public:
  // `check` gives the message for a text (both Windows-1251), empty when the text is right.
  using Check = std::function<std::string(const std::string&)>;

  BlockTextDialog(QWidget* parent, const std::string& prompt, const std::string& text, Check check);

  // The text as written (Windows-1251).
  std::string Text() const;
  // The message shown under the field, empty while there is none.
  QString Message() const;

  // "OK": the text checked, the dialog accepted when it is right.
  void TryAccept();

 private:
  QLineEdit* field_ = nullptr;
  QLabel* message_ = nullptr;
  Check check_;
};

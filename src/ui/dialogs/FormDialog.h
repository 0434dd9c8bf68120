// The base of the forms in which a learner fills in a block of their own scheme: the fields
// above, the message of the check under them, "OK" and "Отмена" at the bottom. "OK" checks the
// form as the engine would analyse what it gives; while the check gives a message, the message
// is shown (with its "?" at the fault), the field it is about gets the focus, and the form stays
// open. "Отмена" or Escape gives the form up. However long a text or a message, the form keeps
// its width and its buttons on the screen: a field scrolls its text, a message wraps and scrolls.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/edit/SchemeNames.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

class FormDialog : public QDialog {
  Q_OBJECT

 public:
  // The message shown under the fields, empty while there is none.
  QString Message() const;
  // "OK": the form checked, the dialog accepted when it is right.
  void TryAccept();

 protected:
  FormDialog(QWidget* parent, const std::string& caption);

  // Where a form puts its fields, above the message.
  QVBoxLayout* Body() const { return body_; }
  // A line field for a text (Windows-1251), named for the tests and for a screen reader.
  QLineEdit* MakeField(const char* objectName, const std::string& text, const std::string& accessibleName);
  // A wrapped label for a note or a prompt.
  QLabel* MakeNote(const std::string& text);
  // The check of the form; its fault's field numbers `fields_`.
  virtual FormFault Check() = 0;
  // The keyboard walks the fields in their order, then "OK" and "Отмена"; the form opens with
  // its first field ready for typing.
  void OrderTabs();
  void showEvent(QShowEvent* e) override;

  std::vector<QWidget*> fields_;  // in the order the check numbers them

 private:
  QVBoxLayout* body_ = nullptr;
  QPlainTextEdit* message_ = nullptr;
  QPushButton *ok_ = nullptr, *cancel_ = nullptr;
};

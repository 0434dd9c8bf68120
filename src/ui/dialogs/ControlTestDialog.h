// The result window of "Контрольный тест": for each test line whether the learner's scheme
// passed, the expected and the obtained outputs, and where it first departs from the correct
// scheme. Closed by "OK".
#pragma once

#include <string>
#include <vector>

#include "ui/dialogs/ModalDialog.h"

class QTextEdit;

class ControlTestDialog : public ModalDialog {
  Q_OBJECT

 public:
  // `report`: the lines of the report (Windows-1251).
  ControlTestDialog(QWidget* parent, const std::vector<std::string>& report);

  QString Report() const;

 private:
  QTextEdit* report_ = nullptr;
};

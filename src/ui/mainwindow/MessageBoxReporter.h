// Shows every error message of the core in a modal message box with the error icon and OK,
// titled with the program's name or with what went wrong.
#pragma once

#include <QWidget>

#include "core/model/ErrorReporter.h"

class MessageBoxReporter : public ErrorReporter {
 public:
  explicit MessageBoxReporter(QWidget* parent = nullptr) : parent_(parent) {}
  void ShowError(const std::string& text) override;
  void ShowTitledError(const std::string& title, const std::string& text);

 private:
  QWidget* parent_;
};

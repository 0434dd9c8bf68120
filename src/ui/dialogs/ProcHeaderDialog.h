// The form of a procedure's header: the procedure's name and, for its inputs and for its
// outputs, the integer ("Цел") and the real ("Вещ") parameters, each a list of names and tables.
// The scheme writes the header's text from the form.
#pragma once

#include <array>
#include <functional>

#include "core/edit/ProcHeaderForm.h"
#include "ui/dialogs/FormDialog.h"

class QLineEdit;

class ProcHeaderDialog : public FormDialog {
  Q_OBJECT

 public:
  using Checker = std::function<FormFault(const HeaderForm&)>;

  ProcHeaderDialog(QWidget* parent, const HeaderForm& form, Checker check);

  HeaderForm Form() const;

 protected:
  FormFault Check() override;

 private:
  Checker check_;
  std::array<QLineEdit*, 5> lines_{};  // in the order of HeaderField
};

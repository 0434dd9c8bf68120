// The form of a loop, laid out as the loop reads: "пока" and the condition above the body of a
// "ПОКА" loop; the body, then "до" and the condition of a "ДО" loop, at its end where it is
// checked; "для" the counter "от" the start "до" the end "шаг" the step above the body of a
// "ДЛЯ" loop. The loop's kind and name are not the learner's to type: the form gives back the
// fields, and the scheme writes the loop's texts from them.
#pragma once

#include <functional>

#include "core/edit/LoopForm.h"
#include "ui/dialogs/FormDialog.h"

class QLineEdit;

class LoopFormDialog : public FormDialog {
  Q_OBJECT

 public:
  using Checker = std::function<FormFault(const LoopForm&)>;

  LoopFormDialog(QWidget* parent, const LoopForm& form, Checker check);

  LoopForm Form() const;

 protected:
  FormFault Check() override;

 private:
  void AddConditionRow(const std::string& word);
  void AddCounterRow();
  void AddBodyMark();

  LoopForm form_;
  Checker check_;
  QLineEdit* cond_ = nullptr;
  QLineEdit *counter_ = nullptr, *from_ = nullptr, *to_ = nullptr, *step_ = nullptr;
};

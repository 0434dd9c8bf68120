// The form of a procedure call: the procedure chosen from the scheme's procedures, and a field
// for the actual parameter of each of its formal parameters, inputs and outputs, each labelled
// with the formal one («V[N] (вещ)»). Choosing another procedure gives its fields. The scheme
// writes the call's text from the form.
#pragma once

#include <functional>
#include <vector>

#include "core/edit/ProcCallForm.h"
#include "ui/dialogs/FormDialog.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

class ProcCallDialog : public FormDialog {
  Q_OBJECT

 public:
  using Checker = std::function<FormFault(const ProcParams&, const CallForm&)>;

  // `procedures`: those of the scheme that have a name; `form`: the call as it stands.
  ProcCallDialog(QWidget* parent, std::vector<ProcParams> procedures, const CallForm& form, Checker check);

  CallForm Form() const;
  // The procedure chosen; an empty one while there is none to choose.
  ProcParams Chosen() const;

 protected:
  FormFault Check() override;

 private:
  // The fields of the chosen procedure, filled from the call when it calls that procedure.
  void ShowParams();

  std::vector<ProcParams> procedures_;
  CallForm call_;
  Checker check_;
  QComboBox* choice_ = nullptr;
  QWidget* params_ = nullptr;  // the fields of the chosen procedure's parameters
  std::vector<QLineEdit*> ins_, outs_;
};

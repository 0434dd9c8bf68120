/*
 * Builds the call form on FormDialog: a labelled combo box of the procedures, a params_ container
 * whose parameter fields ShowParams rebuilds whenever the choice changes, and a note. ShowParams
 * resets fields_ to the combo box plus the new fields and then calls OrderTabs. Form() reads the
 * chosen name and the field texts, and Check passes the chosen procedure and that form to the
 * checker given at construction.
 */
#include "ui/dialogs/ProcCallDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/edit/DesignTexts.h"
#include "ui/QtText.h"

namespace {

// The text is HTML-escaped, so characters such as < show as written inside the bold markup.
QLabel* Bold(QWidget* parent, const std::string& text) {
  return new QLabel(QStringLiteral("<b>%1</b>").arg(ToQString(text).toHtmlEscaped()), parent);
}

}  // namespace

ProcCallDialog::ProcCallDialog(QWidget* parent, std::vector<ProcParams> procedures, const CallForm& form, Checker check)
    : FormDialog(parent, DesignTexts::CallFormCaption()),
      procedures_(std::move(procedures)),
      call_(form),
      check_(std::move(check)) {
  auto* row = new QHBoxLayout;
  choice_ = new QComboBox(this);
  choice_->setObjectName(QStringLiteral("CallProcedure"));
  choice_->setAccessibleName(ToQString(DesignTexts::CallProcLabel()));
  // Selects the procedure the call already names, or the first when none matches (with duplicate
  // names, the last match wins); an empty list gives index -1, so nothing is selected.
  int chosen = 0;
  for (const ProcParams& p : procedures_) {
    if (p.Name == call_.Name) chosen = choice_->count();
    choice_->addItem(ToQString(p.Name));
  }
  choice_->setCurrentIndex(procedures_.empty() ? -1 : chosen);
  QLabel* label = Bold(this, DesignTexts::CallProcLabel());
  label->setBuddy(choice_);
  row->addWidget(label);
  row->addWidget(choice_, 1);
  Body()->addLayout(row);
  params_ = new QWidget(this);
  Body()->addWidget(params_);
  Body()->addWidget(MakeNote(procedures_.empty() ? DesignTexts::NoProceduresYet() : DesignTexts::CallFormNote()));
  // The index was set before this connection, so no signal fired; the explicit ShowParams call
  // builds the first set of fields.
  connect(choice_, &QComboBox::currentIndexChanged, this, &ProcCallDialog::ShowParams);
  ShowParams();
}

ProcParams ProcCallDialog::Chosen() const {
  const int k = choice_->currentIndex();
  // Index -1 (no procedures) yields a default ProcParams rather than indexing the vector.
  return k < 0 ? ProcParams{} : procedures_[static_cast<size_t>(k)];
}

void ProcCallDialog::ShowParams() {
  const ProcParams proc = Chosen();
  // The call's existing actuals are offered only while the chosen procedure is the one the call
  // names; any other choice starts with empty fields.
  const CallForm filled = proc.Name == call_.Name ? call_ : CallForm{};
  // The old layout and the direct child widgets are deleted first, because params_ can hold only
  // one layout and the new grid is installed on it.
  delete params_->layout();
  for (QWidget* old : params_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete old;
  auto* grid = new QGridLayout(params_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setColumnStretch(2, 1);
  // Restarting fields_ with the combo box makes the tab order run from the choice through the
  // fields in row order.
  fields_ = {choice_};
  int row = 0, number = 0;
  auto addSide = [&](const std::string& side, const std::vector<FormParam>& formals,
                     const std::vector<std::string>& actuals, const char* prefix, std::vector<QLineEdit*>& lines) {
    lines.clear();
    // row keeps counting across both sides, so outputs sit below inputs, while number restarts for
    // each side, giving CallIn1, CallIn2, CallOut1. Formals without an actual start empty, and
    // extra actuals are ignored.
    for (size_t k = 0; k < formals.size(); ++k, ++row) {
      if (k == 0) grid->addWidget(Bold(params_, side), row, 0);
      const std::string formal = FormalParamLabel(formals[k]);
      auto* label = new QLabel(ToQString(formal), params_);
      QLineEdit* line = MakeField((std::string(prefix) + std::to_string(++number)).c_str(),
                                  k < actuals.size() ? actuals[k] : std::string(), side + " " + formal);
      line->setParent(params_);
      label->setBuddy(line);
      grid->addWidget(label, row, 1);
      grid->addWidget(line, row, 2);
      lines.push_back(line);
      fields_.push_back(line);
    }
    number = 0;
  };
  addSide(DesignTexts::InputsLabel(), proc.Ins, filled.Ins, "CallIn", ins_);
  addSide(DesignTexts::OutputsLabel(), proc.Outs, filled.Outs, "CallOut", outs_);
  OrderTabs();
}

// The number of fields follows the chosen procedure's formal parameters, not call_.
CallForm ProcCallDialog::Form() const {
  CallForm form{Chosen().Name, {}, {}};
  for (QLineEdit* line : ins_) form.Ins.push_back(ToCp1251(line->text()));
  for (QLineEdit* line : outs_) form.Outs.push_back(ToCp1251(line->text()));
  return form;
}

FormFault ProcCallDialog::Check() { return check_(Chosen(), Form()); }

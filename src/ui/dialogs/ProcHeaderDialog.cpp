/*
 * Builds the header form as a grid of five fields driven by the Members table: each entry pairs a
 * HeaderForm member with the field's object name, and lines_ is filled in the same order. Form()
 * reads the fields back through the same member pointers, so the table, lines_ (both sized 5) and
 * HeaderField have to stay in step. Check passes Form() to the checker.
 */
#include "ui/dialogs/ProcHeaderDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/edit/DesignTexts.h"
#include "ui/QtText.h"

namespace {

// The members of the form in the order of HeaderField, with the fields' names.
constexpr std::array<std::pair<std::string HeaderForm::*, const char*>, 5> Members{{
    {&HeaderForm::Name, "HeaderName"},
    {&HeaderForm::InInts, "HeaderInInts"},
    {&HeaderForm::InReals, "HeaderInReals"},
    {&HeaderForm::OutInts, "HeaderOutInts"},
    {&HeaderForm::OutReals, "HeaderOutReals"},
}};

QLabel* Bold(QWidget* parent, const std::string& text) {
  return new QLabel(QStringLiteral("<b>%1</b>").arg(ToQString(text).toHtmlEscaped()), parent);
}

}  // namespace

ProcHeaderDialog::ProcHeaderDialog(QWidget* parent, const HeaderForm& form, Checker check)
    : FormDialog(parent, DesignTexts::HeaderFormCaption()), check_(std::move(check)) {
  const std::string side[] = {DesignTexts::InputsLabel(), DesignTexts::OutputsLabel()};
  const std::string type[] = {DesignTexts::IntsLabel(), DesignTexts::RealsLabel()};
  auto* grid = new QGridLayout;
  for (size_t k = 0; k < Members.size(); ++k) {
    const auto& [member, name] = Members[k];
    // From k = 1, (k-1)/2 picks inputs for 1 and 2 and outputs for 3 and 4, and (k-1)%2 picks
    // integers for odd k and reals for even k; for example, k = 3 gives outputs and integers.
    const std::string label =
        k == Index(HeaderField::Name) ? DesignTexts::ProcNameLabel() : side[(k - 1) / 2] + " " + type[(k - 1) % 2];
    lines_[k] = MakeField(name, form.*member, label);
    const int row = static_cast<int>(k);
    // The name's label spans both label columns; a side's heading appears only on its first (odd)
    // row, and the type label goes in column 1 on every row.
    if (k == Index(HeaderField::Name)) {
      grid->addWidget(Bold(this, label), row, 0, 1, 2);
    } else {
      if (k % 2 == 1) grid->addWidget(Bold(this, side[(k - 1) / 2]), row, 0);
      grid->addWidget(Bold(this, type[(k - 1) % 2]), row, 1);
    }
    grid->addWidget(lines_[k], row, 2);
    fields_.push_back(lines_[k]);
  }
  grid->setColumnStretch(2, 1);
  Body()->addLayout(grid);
  Body()->addWidget(MakeNote(DesignTexts::HeaderFormNote()));
}

HeaderForm ProcHeaderDialog::Form() const {
  HeaderForm form;
  // Each text is stored through the member pointer at the same index, after ToCp1251.
  for (size_t k = 0; k < Members.size(); ++k) form.*(Members[k].first) = ToCp1251(lines_[k]->text());
  return form;
}

FormFault ProcHeaderDialog::Check() { return check_(Form()); }

/*
 * Builds a loop's form from a LoopForm: a note for its kind, then the fields and the body mark in
 * the order that loop reads. Only the fields of that kind are created. Form copies the given
 * LoopForm and overwrites every text with its field's text. Check hands that result to the given
 * checker, whose fault's field index counts into fields_.
 */
#include "ui/dialogs/LoopFormDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/edit/DesignTexts.h"
#include "ui/QtText.h"

namespace {

// The word is escaped before it is wrapped in bold tags, so characters such as "<" show as typed.
// setBuddy ties the label to its field.
QLabel* Word(QWidget* parent, const std::string& word, QWidget* field) {
  auto* label = new QLabel(QStringLiteral("<b>%1</b>").arg(ToQString(word).toHtmlEscaped()), parent);
  label->setBuddy(field);
  return label;
}

}  // namespace

LoopFormDialog::LoopFormDialog(QWidget* parent, const LoopForm& form, Checker check)
    : FormDialog(parent, DesignTexts::LoopKindName(form.Type)), form_(form), check_(std::move(check)) {
  Body()->addWidget(MakeNote(DesignTexts::LoopFormNote(form.Type)));
  // Until puts the body mark above its condition row. For puts its counter row above the body.
  // Every other kind takes the while form, with the condition above the body.
  switch (form.Type) {
    case LoopKind::Until:
      AddBodyMark();
      AddConditionRow(DesignTexts::UntilWord());
      break;
    case LoopKind::For:
      AddCounterRow();
      AddBodyMark();
      break;
    default:
      AddConditionRow(DesignTexts::WhileWord());
      AddBodyMark();
      break;
  }
}

void LoopFormDialog::AddConditionRow(const std::string& word) {
  auto* row = new QHBoxLayout;
  cond_ = MakeField("LoopCond", form_.Cond, word);
  row->addWidget(Word(this, word, cond_));
  row->addWidget(cond_, 1);
  Body()->addLayout(row);
  // The single condition field is index 0 for the checker.
  fields_ = {cond_};
}

void LoopFormDialog::AddCounterRow() {
  auto* row = new QHBoxLayout;
  counter_ = MakeField("LoopCounter", form_.Counter, DesignTexts::ForWord());
  from_ = MakeField("LoopFrom", form_.From, DesignTexts::FromWord());
  to_ = MakeField("LoopTo", form_.To, DesignTexts::ToWord());
  step_ = MakeField("LoopStep", form_.Step, DesignTexts::StepWord());
  // Each word is laid beside its field in one row, and the four fields stretch equally.
  const std::pair<std::string, QLineEdit*> parts[] = {{DesignTexts::ForWord(), counter_},
                                                      {DesignTexts::FromWord(), from_},
                                                      {DesignTexts::ToWord(), to_},
                                                      {DesignTexts::StepWord(), step_}};
  for (const auto& [word, field] : parts) {
    row->addWidget(Word(this, word, field));
    row->addWidget(field, 1);
  }
  Body()->addLayout(row);
  // The checker's indexes run counter 0, start 1, end 2, step 3.
  fields_ = {counter_, from_, to_, step_};
}

// Where the body goes, between the head and the end: the condition of a "ДО" loop is below it.
void LoopFormDialog::AddBodyMark() {
  auto* mark = new QLabel(QStringLiteral("      … %1 …").arg(ToQString(DesignTexts::LoopBodyMark())), this);
  mark->setStyleSheet(QStringLiteral("color: #606060; font-style: italic"));
  Body()->addWidget(mark);
}

LoopForm LoopFormDialog::Form() const {
  LoopForm form = form_;
  // Fields this kind did not build are null and give empty texts, so a For loop's Cond comes back
  // empty even if the given form had one.
  auto text = [](QLineEdit* field) { return field ? ToCp1251(field->text()) : std::string(); };
  form.Cond = text(cond_);
  form.Counter = text(counter_);
  form.From = text(from_);
  form.To = text(to_);
  form.Step = text(step_);
  return form;
}

FormFault LoopFormDialog::Check() { return check_(Form()); }

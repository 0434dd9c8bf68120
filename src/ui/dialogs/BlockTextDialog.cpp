/*
 * Builds the one-line form for a block's text: a prompt label bound to the field, which is the
 * only entry in fields_.
 */
#include "ui/dialogs/BlockTextDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/edit/DesignTexts.h"
#include "ui/QtText.h"

BlockTextDialog::BlockTextDialog(QWidget* parent, const std::string& prompt, const std::string& text, TextCheck check)
    : FormDialog(parent, DesignTexts::EditCaption()), check_(std::move(check)) {
  QLabel* label = MakeNote(prompt);
  Body()->addWidget(label);
  field_ = MakeField("BlockText", text, prompt);  // a screen reader names the field by its prompt
  label->setBuddy(field_);
  Body()->addWidget(field_);
  fields_ = {field_};
}

std::string BlockTextDialog::Text() const { return ToCp1251(field_->text()); }

// The check's message is paired with field 0, the text field, so a failed check puts the focus
// back there.
FormFault BlockTextDialog::Check() { return {check_(Text()), 0}; }

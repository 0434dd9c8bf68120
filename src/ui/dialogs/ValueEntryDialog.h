// The value-entry form: shows the value offered for one variable or table element of an input
// list, read-only, and stores it when the learner confirms with "OK". The texts and the item
// come from PrepareEntry; there is no way to cancel, so the form offers no close box (one a
// window manager adds anyway does what "OK" does) and ignores Escape. After an index error (or with no value to offer)
// the field is empty and disabled and "OK" closes the form without storing anything.
#pragma once

#include "core/texts/ValueEntryTexts.h"
#include "ui/dialogs/ModalDialog.h"

class QLabel;
class QLineEdit;

class ValueEntryDialog : public ModalDialog {
  Q_OBJECT

 public:
  ValueEntryDialog(SchemeData& d, const EntryContent& content, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void OkClicked() override;

 private:
  // Enter in the field: "OK" takes the focus if the text converts, the field keeps it otherwise.
  void EnterPressedInField();
  // The focus left the field: it comes back while the text does not convert.
  void FieldLostFocus();
  // Converts the field's text with ReadReal (its message shown); true on error.
  bool FieldRefused();

  SchemeData& d_;
  EntryContent content_;
  bool closing_ = false;
  QLabel* label_ = nullptr;
  QLineEdit* valueField_ = nullptr;
};

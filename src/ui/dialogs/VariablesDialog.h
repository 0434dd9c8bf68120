// The variables view: the integer and the real variables side by side in two grids of names
// and values, with the caption and the shown values composed by ComposeVarsView.
#pragma once

#include "core/texts/MemoryViewTexts.h"
#include "ui/dialogs/ModalDialog.h"

class CellGrid;
class QFrame;
class QLabel;

class VariablesDialog : public ModalDialog {
  Q_OBJECT

 public:
  explicit VariablesDialog(const VarsViewContent& content, QWidget* parent = nullptr);

 private:
  CellGrid* MakeGrid(const std::vector<NamedValueText>& list, const char* name);

  VarsViewContent content_;
  QFrame* panel_ = nullptr;
  QLabel* integersLabel_ = nullptr;
  QLabel* realsLabel_ = nullptr;
  CellGrid* integersGrid_ = nullptr;
  CellGrid* realsGrid_ = nullptr;
};

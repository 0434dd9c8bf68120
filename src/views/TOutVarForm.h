// The variables view: the integer and the real variables side by side in two grids of names
// and values, with the caption and the shown values composed by ComposeVarsView.
#pragma once

#include "views/MemoryViewTexts.h"
#include "views/ModalForm.h"

class DrawGrid;
class QFrame;
class QLabel;

class TOutVarForm : public ModalForm {
  Q_OBJECT

 public:
  explicit TOutVarForm(const VarsViewContent& content, QWidget* parent = nullptr);

 private:
  DrawGrid* MakeGrid(const std::vector<NamedValueText>& list, const char* name);

  VarsViewContent content_;
  QFrame* Panel = nullptr;
  QLabel* LabInt = nullptr;
  QLabel* LabReal = nullptr;
  DrawGrid* GridInt = nullptr;
  DrawGrid* GridReal = nullptr;
};

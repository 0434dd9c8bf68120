// The parameter table of a procedure call: the actual parameters beside the formal ones with
// the values passed, composed by ComposeParamTable.
#pragma once

#include "blocks/ParamTableTexts.h"
#include "views/ModalForm.h"

class DrawGrid;
struct GridCell;
class QFrame;

class TOutProcParForm : public ModalForm {
  Q_OBJECT

 public:
  explicit TOutProcParForm(const ParamTableContent& content, QWidget* parent = nullptr);

 private:
  GridCell GridDrawCell(int col, int row) const;

  ParamTableContent content_;
  QFrame* Panel1 = nullptr;
  DrawGrid* Grid = nullptr;
};

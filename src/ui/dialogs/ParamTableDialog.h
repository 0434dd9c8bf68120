// The parameter table of a procedure call: the actual parameters beside the formal ones with
// the values passed, composed by ComposeParamTable.
#pragma once

#include "core/texts/ParamTableTexts.h"
#include "ui/dialogs/ModalDialog.h"

class CellGrid;
struct GridCell;
class QFrame;

class ParamTableDialog : public ModalDialog {
  Q_OBJECT

 public:
  explicit ParamTableDialog(const ParamTableContent& content, QWidget* parent = nullptr);

 private:
  GridCell CellOf(int col, int row) const;

  ParamTableContent content_;
  QFrame* panel_ = nullptr;
  CellGrid* grid_ = nullptr;
};

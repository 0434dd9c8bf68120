// The parameter table of a procedure call: the actual parameters beside the formal ones with
// the values passed, composed by ComposeParamTable.
#pragma once

#include "core/texts/ParamTableTexts.h"
#include "ui/dialogs/ModalDialog.h"

class DrawGrid;
struct GridCell;
class QFrame;

class ParamTableDialog : public ModalDialog {
  Q_OBJECT

 public:
  explicit ParamTableDialog(const ParamTableContent& content, QWidget* parent = nullptr);

 private:
  GridCell GridDrawCell(int col, int row) const;

  ParamTableContent content_;
  QFrame* Panel1 = nullptr;
  DrawGrid* Grid = nullptr;
};

// The parameter table of a procedure call: the actual parameters beside the formal ones with
// the values passed, composed by ComposeParamTable.
#pragma once

#include <QDialog>

#include "blocks/ParamTableTexts.h"

class DrawGrid;
struct GridCell;
class QFrame;
class QPushButton;

class TOutProcParForm : public QDialog {
  Q_OBJECT

 public:
  explicit TOutProcParForm(const ParamTableContent& content, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  GridCell GridDrawCell(int col, int row) const;

  ParamTableContent content_;
  QFrame* Panel1 = nullptr;
  DrawGrid* Grid = nullptr;
  QPushButton* OkBtn = nullptr;
};

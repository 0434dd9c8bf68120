// The variables view: the integer and the real variables side by side in two grids of names
// and values, with the caption and the shown values composed by ComposeVarsView.
#pragma once

#include <QDialog>

#include "views/MemoryViewTexts.h"

class DrawGrid;
class QFrame;
class QLabel;
class QPushButton;

class TOutVarForm : public QDialog {
  Q_OBJECT

 public:
  explicit TOutVarForm(const VarsViewContent& content, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  DrawGrid* MakeGrid(const std::vector<NamedValueText>& list, const char* name);

  VarsViewContent content_;
  QFrame* Panel = nullptr;
  QLabel* LabInt = nullptr;
  QLabel* LabReal = nullptr;
  DrawGrid* GridInt = nullptr;
  DrawGrid* GridReal = nullptr;
  QPushButton* OkBtn = nullptr;
};

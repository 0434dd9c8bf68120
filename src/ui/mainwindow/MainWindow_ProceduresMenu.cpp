// The procedures menu and the window state of each side: the main scheme or a procedure in
// the grid.
#include <QAction>
#include <QMenu>

#include "ui/QtText.h"
#include "ui/design/LearnerDesign.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/PaintBox.h"

void MainWindow::FillProcedureItems() {
  procedureSeparator_->setEnabled(false);
  procedureSeparator_->setVisible(false);
  for (QAction* item : procedureItems_) {
    item->setEnabled(false);
    item->setVisible(false);
  }
  if (data_.ProcCount <= 0) return;
  procedureSeparator_->setEnabled(true);
  procedureSeparator_->setVisible(true);
  for (int k = 0; k < std::min(data_.ProcCount, MaxProcs); ++k) {
    QAction* item = procedureItems_[static_cast<size_t>(k)];
    item->setEnabled(true);
    item->setVisible(true);
    item->setText(ToQString(data_.ProcTable[static_cast<size_t>(k)].Name));
  }
}

void MainWindow::MarkProcedureItem() {
  for (QAction* item : procedureItems_) item->setChecked(false);
  if (checkedProc_ >= 1 && checkedProc_ <= MaxProcs)
    procedureItems_[static_cast<size_t>(checkedProc_ - 1)]->setChecked(true);
}

void MainWindow::ProcedureChosen(int n) {
  if (Designing()) {  // one of the learner's procedures, to be edited
    design_->ShowEditedScheme(static_cast<size_t>(n));
    return;
  }
  checkedProc_ = n;
  data_.CurProc = n;
  if (!engine_.EnterCurProcedure()) engine_.ShowGuidance(GuidanceNumber::ProcedureShown);
}

// A procedure has been read into the grid: the menus and the palette of the procedure side,
// with editing switched off.
void MainWindow::SetControlsForProcedure() {
  MarkProcedureItem();
  startItem_->setEnabled(false);
  startItem_->setVisible(false);
  proceduresItem_->setEnabled(false);
  proceduresItem_->setVisible(false);
  exitItem_->setText(FromUtf8("Возврат в главный алгоритм"));
  exitItem_->setEnabled(true);
  beginButton_->setEnabled(false);
  beginButton_->setVisible(false);
  procBeginButton_->setEnabled(true);
  procBeginButton_->setVisible(true);
  DisableEditing();
  designItem_->setEnabled(false);
  EnableDesignItems();
}

// The caller is back in the grid: after a call in the middle of a run, whose menus stay as the
// run set them (a procedure shown then would end the run), or after a procedure shown from the
// menu, when everything a stopped run offers is on again.
void MainWindow::SetControlsForMainScheme() {
  proceduresItem_->setEnabled(!engine_.Running());
  proceduresItem_->setVisible(true);
  exitItem_->setText(FromUtf8("Выход"));
  SetHint(runButton_, FromUtf8("Исполнить схему алгоритма"));
  FillProcedureItems();
  ScrollBarsTo(data_.ScrollX, data_.ScrollY);
  tracePaintBox_->update();
  if (!engine_.Running()) EnableChooserItem(true);
  EnableDesignItems();
}

// The procedures menu and the window state of each side: the main scheme or a procedure in
// the grid.
#include <QAction>
#include <QMenu>

#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/PaintBox.h"
#include "core/model/Text1251.h"

namespace {
QString T(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

void MainWindow::FillProcedureItems() {
  Separator4->setEnabled(false);
  Separator4->setVisible(false);
  for (QAction* item : Procedures) {
    item->setEnabled(false);
    item->setVisible(false);
  }
  if (data_.ProcCount <= 0) return;
  Separator4->setEnabled(true);
  Separator4->setVisible(true);
  for (int k = 0; k < std::min(data_.ProcCount, MaxProcs); ++k) {
    QAction* item = Procedures[static_cast<size_t>(k)];
    item->setEnabled(true);
    item->setVisible(true);
    item->setText(ToQString(data_.ProcTable[static_cast<size_t>(k)].Name));
  }
}

void MainWindow::MarkProcedureItem() {
  for (QAction* item : Procedures) item->setChecked(false);
  if (checkedProc_ >= 1 && checkedProc_ <= MaxProcs) Procedures[static_cast<size_t>(checkedProc_ - 1)]->setChecked(true);
}

void MainWindow::ProcedureClick(int n) {
  checkedProc_ = n;
  data_.CurProc = n;
  engine_.EnterCurProcedure();
}

// A procedure has been read into the grid: the menus and the palette of the procedure side,
// with editing switched off.
void MainWindow::ProcedureShown() {
  MarkProcedureItem();
  StartOpt->setEnabled(false);
  StartOpt->setVisible(false);
  ProcOpt->setEnabled(false);
  ProcOpt->setVisible(false);
  ReturnOpt->setText(T("Возврат в главный алгоритм"));
  ReturnOpt->setEnabled(true);
  BeginBl->setEnabled(false);
  BeginBl->setVisible(false);
  BegPrBl->setEnabled(true);
  BegPrBl->setVisible(true);
  EditOptDeactiv();
  DesignOpt->setEnabled(false);
}

// The caller is back in the grid.
void MainWindow::MainSchemeShown() {
  ProcOpt->setEnabled(true);
  ProcOpt->setVisible(true);
  ReturnOpt->setText(T("Выход"));
  SetHint(RunBtn, T("Исполнить схему алгоритма"));
  FillProcedureItems();
  ScrollBarsTo(data_.ScrollX, data_.ScrollY);
  PaintBoxLT->update();
}

void MainWindow::ClearPictures() { InitQuesPrbParam(); }

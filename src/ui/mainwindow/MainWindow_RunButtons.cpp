// The run buttons and the engine's view: the modal windows of a step, the rich-text fields and
// the states of the buttons and menus that each turn of a run brings.
#include <QDialog>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/PaintBox.h"
#include "ui/dialogs/ValueEntryDialog.h"
#include "ui/dialogs/ParamTableDialog.h"
#include "ui/draw/RichTextFields.h"
#include "core/model/Text1251.h"
#include "ui/dialogs/TableInputDialog.h"
#include "ui/dialogs/TableDialog.h"
#include "ui/dialogs/VariablesDialog.h"

// --- run buttons --------------------------------------------------------------------------

void MainWindow::RunClicked() { engine_.RunProgram(); }

void MainWindow::NextBlockClicked() { engine_.NextBlockCommand(); }

void MainWindow::ToEndClicked() { engine_.ToEndCommand(); }

void MainWindow::AbortClicked() { engine_.AbortCommand(); }

void MainWindow::ProcessEvents() { QCoreApplication::processEvents(); }

// --- rich-text fields ---------------------------------------------------------------------

void MainWindow::ShowGuidanceField(const GuidanceField& field) {
  guidanceField_->clear();
  bool append = false;
  for (const GuidanceParagraph& p : field.Paragraphs) {
    ShowParagraph(*guidanceField_, p, append);
    append = true;
  }
}

void MainWindow::ShowProblemField(const GuidanceParagraph& paragraph) {
  ShowParagraph(*problemField_, paragraph, false);
}

// --- modal windows ------------------------------------------------------------------------

// Shows a modal window for one use; afterwards the main window takes the keyboard again, so
// the run keys work on at once even where no window manager hands the focus back.
void MainWindow::ShowModal(QDialog& form) {
  form.exec();
  activateWindow();
}

void MainWindow::OpenValueEntry(SchemeData& d) {
  ValueEntryDialog form(d, PrepareEntry(d), this);
  ShowModal(form);
}

void MainWindow::OpenVariablesView(const VarsViewContent& content) {
  VariablesDialog form(content, this);
  ShowModal(form);
}

void MainWindow::OpenTableView(const TableViewContent& content) {
  TableDialog form(content, this);
  ShowModal(form);
}

void MainWindow::OpenSingleTableView(const TableViewContent& content) {
  TableInputDialog form(content, this);
  ShowModal(form);
}

void MainWindow::OpenParamTable(const ParamTableContent& content) {
  ParamTableDialog form(content, this);
  ShowModal(form);
}

// --- states of the buttons and menus ------------------------------------------------------

void MainWindow::DemonstrationStarted() {
  runButton_->setEnabled(true);
  if (data_.Section == 7) proceduresItem_->setEnabled(true);
  startItem_->setEnabled(false);
  exitItem_->setEnabled(true);
}

void MainWindow::RunStarted() {
  EnableRunButtons();
  DisablePalette();
  proceduresItem_->setEnabled(false);
  startItem_->setEnabled(false);
}


void MainWindow::RunToEndStarted() {
  nextBlockButton_->setEnabled(false);
  toEndButton_->setEnabled(false);
}

void MainWindow::RunStopped() {
  ResetRunButtons();
  exitItem_->setEnabled(true);
  if (data_.Section == 7) proceduresItem_->setEnabled(true);
}

void MainWindow::BetweenTests() {
  for (QAction* a : {nextBlockButton_, toEndButton_, abortButton_}) a->setEnabled(false);
  runButton_->setEnabled(true);
  exitItem_->setEnabled(true);
}

void MainWindow::CallEntered() {
  EnableRunButtons();
  DisableEditing();
  designItem_->setEnabled(false);
  exitItem_->setEnabled(false);
}

// The run buttons, the rich-text fields and the states of the buttons and menus that each turn
// of a run brings.
#include <QAction>
#include <QPushButton>
#include <QTextEdit>

#include "ui/draw/RichTextFields.h"
#include "ui/mainwindow/MainWindow.h"

// --- run buttons --------------------------------------------------------------------------

void MainWindow::RunClicked() { engine_.RunProgram(); }

void MainWindow::NextBlockClicked() { engine_.NextBlockCommand(); }

void MainWindow::ToEndClicked() { engine_.ToEndCommand(); }

void MainWindow::AbortClicked() { engine_.AbortCommand(); }

// --- rich-text fields ---------------------------------------------------------------------

void MainWindow::ShowGuidanceField(const GuidanceField& field) {
  // The field is emptied first; only the first paragraph is shown with append false and every
  // later one with true, so all of them end up in the field in order. An empty list leaves it
  // blank.
  guidanceField_->clear();
  bool append = false;
  for (const ShownParagraph& p : field.Paragraphs) {
    ShowParagraph(*guidanceField_, *p, append);
    append = true;
  }
}

void MainWindow::ShowProblemField(const GuidanceParagraph& paragraph) {
  ShowParagraph(*problemField_, paragraph, false);
}

// --- states of the buttons and menus ------------------------------------------------------

void MainWindow::SetControlsForDemonstration() {
  runButton_->setEnabled(true);
  // The procedures menu is switched on here only when the section number is 7; otherwise it keeps
  // whatever state it had.
  if (data_.Section == 7) proceduresItem_->setEnabled(true);
  startItem_->setEnabled(false);
  exitItem_->setEnabled(true);
}

// While a run goes on, the palette, the procedures menu, the start item and the chooser are off.
// EnableDesignItems comes last and does nothing when there is no design.
void MainWindow::SetControlsForRun() {
  EnableRunButtons();
  DisablePalette();
  proceduresItem_->setEnabled(false);
  startItem_->setEnabled(false);
  EnableChooserItem(false);
  EnableDesignItems();
}

void MainWindow::SetControlsForRunToEnd() {
  // Only stepping and running to the end are switched off; the abort button is left as it was.
  nextBlockButton_->setEnabled(false);
  toEndButton_->setEnabled(false);
}

void MainWindow::SetControlsForStoppedRun() {
  ResetRunButtons();
  exitItem_->setEnabled(true);
  if (data_.Section == 7) proceduresItem_->setEnabled(true);
  EnableChooserItem(true);
  EnableDesignItems();
}

void MainWindow::SetControlsBetweenTests() {
  // The step and abort buttons are off and the run button is on, so the next test starts from the
  // run button.
  for (QAction* a : {nextBlockButton_, toEndButton_, abortButton_}) a->setEnabled(false);
  runButton_->setEnabled(true);
  exitItem_->setEnabled(true);
  EnableChooserItem(true);
  EnableDesignItems();
}

void MainWindow::SetControlsForCall() {
  EnableRunButtons();
  DisableEditing();
  designItem_->setEnabled(false);
  exitItem_->setEnabled(false);
  EnableDesignItems();
}

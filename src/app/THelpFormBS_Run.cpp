// The run buttons and the engine's view: the modal windows of a step, the rich-text fields and
// the states of the buttons and menus that each turn of a run brings.
#include <QDialog>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "app/THelpFormBS.h"
#include "app/TPaintBox.h"
#include "blocks/TInputForm.h"
#include "blocks/TOutProcParForm.h"
#include "draw/Guidance.h"
#include "model/Text1251.h"
#include "views/TOutPutForm.h"
#include "views/TOutTablForm.h"
#include "views/TOutVarForm.h"

// --- run buttons --------------------------------------------------------------------------

void THelpFormBS::RunBtnClick() { engine_.RunProgram(); }

void THelpFormBS::NextBlBtnClick() { engine_.NextBlockCommand(); }

void THelpFormBS::ToEndBtnClick() { engine_.ToEndCommand(); }

void THelpFormBS::AbortBtnClick() { engine_.AbortCommand(); }

void THelpFormBS::ProcessEvents() { QCoreApplication::processEvents(); }

// --- rich-text fields ---------------------------------------------------------------------

void THelpFormBS::ShowGuidanceField(const GuidanceField& field) {
  HelpREdit->clear();
  bool append = false;
  for (const GuidanceParagraph& p : field.Paragraphs) {
    ShowParagraph(*HelpREdit, p, append);
    append = true;
  }
}

void THelpFormBS::ShowProblemField(const GuidanceParagraph& paragraph) { ShowParagraph(*ProblREdit, paragraph, false); }

// --- modal windows ------------------------------------------------------------------------

// Shows a modal window for one use; afterwards the main window takes the keyboard again, so
// the run keys work on at once even where no window manager hands the focus back.
void THelpFormBS::ShowModal(QDialog& form) {
  form.exec();
  activateWindow();
}

void THelpFormBS::OpenValueEntry() {
  TInputForm form(data_, PrepareEntry(data_), this);
  ShowModal(form);
}

void THelpFormBS::OpenVariablesView(const VarsViewContent& content) {
  TOutVarForm form(content, this);
  ShowModal(form);
}

void THelpFormBS::OpenTableView(const TableViewContent& content) {
  TOutTablForm form(content, this);
  ShowModal(form);
}

void THelpFormBS::OpenSingleTableView(const TableViewContent& content) {
  TOutPutForm form(content, this);
  ShowModal(form);
}

void THelpFormBS::OpenParamTable(const ParamTableContent& content) {
  TOutProcParForm form(content, this);
  ShowModal(form);
}

// --- states of the buttons and menus ------------------------------------------------------

void THelpFormBS::DemonstrationStarted() {
  RunBtn->setEnabled(true);
  if (data_.Section == 7) ProcOpt->setEnabled(true);
  StartOpt->setEnabled(false);
  ReturnOpt->setEnabled(true);
}

void THelpFormBS::RunStarted() {
  RunOptActiv();
  DrawDeactiv();
  ProcOpt->setEnabled(false);
  StartOpt->setEnabled(false);
}

void THelpFormBS::RunStepping() { RunOptActiv(); }

void THelpFormBS::RunToEndStarted() {
  NextBlBtn->setEnabled(false);
  ToEndBtn->setEnabled(false);
}

void THelpFormBS::RunStopped() {
  InitRunOpt();
  ReturnOpt->setEnabled(true);
  if (data_.Section == 7) ProcOpt->setEnabled(true);
}

void THelpFormBS::BetweenTests() {
  for (QAction* a : {NextBlBtn, ToEndBtn, AbortBtn}) a->setEnabled(false);
  RunBtn->setEnabled(true);
  ReturnOpt->setEnabled(true);
}

void THelpFormBS::CallEntered() {
  RunOptActiv();
  EditOptDeactiv();
  DesignOpt->setEnabled(false);
  ReturnOpt->setEnabled(false);
}

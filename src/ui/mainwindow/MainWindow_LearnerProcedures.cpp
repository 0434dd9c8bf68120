// The learner's procedures, in the section of procedures: " Процедуры " lists them while the
// learner builds, with the main scheme and a new procedure; each starts from its header block,
// whose form opens at once.
// " Отладка " makes them the procedure table of the run, so that the learner's calls reach them.
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>

#include "core/edit/DesignTexts.h"
#include "core/files/SchemeFile.h"
#include "core/model/Text1251.h"
#include "core/run/Startup.h"
#include "ui/QtText.h"
#include "ui/mainwindow/MainWindow.h"

namespace {

// The name a header gives a procedure: what stands before its parameter list.
std::string ProcedureName(const StepList& procedure, int k) {
  std::string header = procedure.empty() ? std::string() : procedure.front().Text;
  std::string name = Trim(header.substr(0, header.find('(')));
  return name.empty() ? DesignTexts::UnnamedProcedure(k) : name;
}

}  // namespace

void MainWindow::CreateDesignProcedureItems() {
  QMenu* menu = proceduresItem_->menu();
  mainSchemeItem_ = new QAction(ToQString(DesignTexts::MainSchemeItem()), this);
  mainSchemeItem_->setObjectName(QStringLiteral("MainSchemeItem"));
  mainSchemeItem_->setCheckable(true);
  menu->insertAction(procedureSeparator_, mainSchemeItem_);
  newProcedureItem_ = menu->addAction(ToQString(DesignTexts::NewProcedureItem()));
  newProcedureItem_->setObjectName(QStringLiteral("NewProcedureItem"));
  for (QAction* item : {mainSchemeItem_, newProcedureItem_}) item->setVisible(false);
  connect(mainSchemeItem_, &QAction::triggered, this, [this] { ShowEditedScheme(0); });
  connect(newProcedureItem_, &QAction::triggered, this, &MainWindow::AddProcedure);
}

void MainWindow::FillDesignProcedureItems() {
  const int procedures = static_cast<int>(learner_->Count()) - 1;
  mainSchemeItem_->setVisible(true);
  mainSchemeItem_->setChecked(shown_ == 0);
  procedureSeparator_->setVisible(true);
  newProcedureItem_->setVisible(true);
  newProcedureItem_->setEnabled(procedures < MaxProcs);
  for (int k = 1; k <= MaxProcs; ++k) {
    QAction* item = procedureItems_[static_cast<size_t>(k - 1)];
    item->setVisible(k <= procedures);
    item->setEnabled(k <= procedures);
    if (k > procedures) continue;
    item->setText(ToQString(ProcedureName(learner_->Scheme(static_cast<size_t>(k)).Steps(), k)));
    item->setChecked(shown_ == static_cast<size_t>(k));
  }
}

void MainWindow::AddProcedure() {
  if (!designing_ || learner_->AddProcedure()) return;
  KeepLearnerScheme();
  ShowEditedScheme(learner_->Count() - 1);
  (void)EditSelected();  // its header; given up, the procedure stays without one
}

void MainWindow::ShowEditedScheme(size_t k) {
  if (!designing_ || k >= learner_->Count()) return;
  shown_ = k;
  selectedRow_ = selectedCol_ = 1;
  FillDesignProcedureItems();
  ShowDesign();
}

void MainWindow::RemoveShownProcedure(bool askFirst) {
  if (shown_ == 0) return;
  if (askFirst &&
      QMessageBox::question(this, windowTitle(), ToQString(DesignTexts::RemoveProcedureQuestion())) != QMessageBox::Yes)
    return;
  if (learner_->RemoveProcedure(shown_)) return;
  KeepLearnerScheme();
  ShowEditedScheme(0);
}

// Each procedure is written to a file of a folder of the window's own (the example's procedure
// files stay as they are), and the procedure table is taken from their headers.
void MainWindow::InstallLearnerProcedures() {
  learnerProcedureFolder_ = std::make_unique<QTemporaryDir>();
  const std::filesystem::path folder = ToPath(learnerProcedureFolder_->path());
  std::vector<ProcEntry> procedures;
  for (size_t k = 1; k < learner_->Count(); ++k) {
    const SchemeLayout& layout = learner_->Scheme(k).Layout();
    ProcEntry entry{{}, folder / ("procedure" + std::to_string(k) + ".prc"), Trim(layout.Grid.Cell(1, 1).Text)};
    if (!learnerProcedureFolder_->isValid() || WriteScheme(entry.File, layout.Grid, layout.Rows, layout.Cols))
      errors_.ShowError(DesignTexts::SchemeNotSaved());
    procedures.push_back(std::move(entry));
  }
  TakeOverProcedures(data_, procedures);
  FillProcedureItems();
}

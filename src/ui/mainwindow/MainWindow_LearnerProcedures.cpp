// The learner's procedures, in the section of procedures: " Процедуры " lists them while the
// learner builds, with the main scheme and a new procedure; each starts from its header block.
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
  const int procedures = static_cast<int>(editors_.size()) - 1;
  mainSchemeItem_->setVisible(true);
  mainSchemeItem_->setChecked(editor_ == editors_.front().get());
  procedureSeparator_->setVisible(true);
  newProcedureItem_->setVisible(true);
  newProcedureItem_->setEnabled(procedures < MaxProcs);
  for (int k = 1; k <= MaxProcs; ++k) {
    QAction* item = procedureItems_[static_cast<size_t>(k - 1)];
    item->setVisible(k <= procedures);
    item->setEnabled(k <= procedures);
    if (k > procedures) continue;
    item->setText(ToQString(ProcedureName(editors_[static_cast<size_t>(k)]->Steps(), k)));
    item->setChecked(editor_ == editors_[static_cast<size_t>(k)].get());
  }
}

void MainWindow::AddProcedure() {
  if (!designing_ || editors_.size() > MaxProcs) return;
  editors_.push_back(std::make_unique<SchemeEditor>(StepList{}, bkProcBegin, bkProcEnd));
  KeepLearnerScheme();
  ShowEditedScheme(editors_.size() - 1);
}

void MainWindow::ShowEditedScheme(size_t k) {
  if (!designing_ || k >= editors_.size()) return;
  editor_ = editors_[k].get();
  selectedRow_ = selectedCol_ = 1;
  FillDesignProcedureItems();
  ShowDesign();
}

void MainWindow::RemoveShownProcedure(bool askFirst) {
  auto shown = std::find_if(editors_.begin() + 1, editors_.end(), [this](const auto& e) { return e.get() == editor_; });
  if (shown == editors_.end()) return;
  if (askFirst &&
      QMessageBox::question(this, windowTitle(), ToQString(DesignTexts::RemoveProcedureQuestion())) != QMessageBox::Yes)
    return;
  editors_.erase(shown);
  KeepLearnerScheme();
  ShowEditedScheme(0);
}

// Each procedure is written to a file of a folder of the window's own (the example's procedure
// files stay as they are), and the procedure table is taken from their headers.
void MainWindow::InstallLearnerProcedures() {
  learnerProcedureFolder_ = std::make_unique<QTemporaryDir>();
  const std::filesystem::path folder = ToPath(learnerProcedureFolder_->path());
  std::vector<ProcEntry> procedures;
  for (size_t k = 1; k < editors_.size(); ++k) {
    const SchemeLayout& layout = editors_[k]->Layout();
    ProcEntry entry{{}, folder / ("procedure" + std::to_string(k) + ".prc"), Trim(layout.Grid.Cell(1, 1).Text)};
    if (!learnerProcedureFolder_->isValid() || WriteScheme(entry.File, layout.Grid, layout.Rows, layout.Cols))
      errors_.ShowError(DesignTexts::SchemeNotSaved());
    procedures.push_back(std::move(entry));
  }
  TakeOverProcedures(data_, procedures);
  FillProcedureItems();
}

// The learner's procedures, in the section of procedures: " Процедуры " lists them while the
// learner builds, with the main scheme and a new procedure; each starts from its header block,
// whose form opens at once.
// " Отладка " makes them the procedure table of the run, so that the learner's calls reach them.
#include <QMessageBox>
#include <QTemporaryDir>

#include "core/edit/DesignTexts.h"
#include "core/files/SchemeFile.h"
#include "core/model/Text1251.h"
#include "core/run/Startup.h"
#include "ui/QtText.h"
#include "ui/design/DesignHost.h"
#include "ui/design/LearnerDesign.h"

void LearnerDesign::FillDesignProcedureItems() {
  std::vector<std::string> names;
  for (size_t k = 1; k < learner_->Count(); ++k)
    names.push_back(DesignTexts::ProcedureItem(learner_->Scheme(k).Steps().front().Text, static_cast<int>(k)));
  host_.ShowLearnerProcedureItems(names, shown_);
}

void LearnerDesign::AddProcedure() {
  if (!designing_ || learner_->AddProcedure()) return;
  KeepLearnerScheme();
  ShowEditedScheme(learner_->Count() - 1);
  (void)EditSelected();  // its header; given up, the procedure stays without one
}

void LearnerDesign::ShowEditedScheme(size_t k) {
  if (!designing_ || k >= learner_->Count()) return;
  shown_ = k;
  selectedRow_ = selectedCol_ = 1;
  FillDesignProcedureItems();
  ShowDesign();
}

void LearnerDesign::RemoveShownProcedure(bool askFirst) {
  if (shown_ == 0) return;
  if (askFirst && QMessageBox::question(&window_, window_.windowTitle(),
                                        ToQString(DesignTexts::RemoveProcedureQuestion())) != QMessageBox::Yes)
    return;
  if (learner_->RemoveProcedure(shown_)) return;
  KeepLearnerScheme();
  ShowEditedScheme(0);
}

// Each procedure is written to a file of a folder of the window's own (the example's procedure
// files stay as they are), and the procedure table is taken from their headers.
void LearnerDesign::InstallLearnerProcedures() {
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
  host_.FillProcedureItems();
}

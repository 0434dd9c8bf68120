// Debugging the learner's scheme: " Отладка " runs it with the whole demonstration on the
// example's test lines, "Свои данные" on data the learner gives in a form, and each test
// line's outputs are checked, the learner told at the end how each line went. These items,
// " Разработка " and "Контрольный тест" work at any time, a run in progress aborted first
// (the control test runs apart from it).
#include <QAction>

#include "core/examples/OwnProblem.h"
#include "core/model/Text1251.h"
#include "core/run/DebugTexts.h"
#include "core/run/Startup.h"
#include "ui/QtText.h"
#include "ui/design/DesignHost.h"
#include "ui/design/LearnerDesign.h"
#include "ui/dialogs/OwnDataDialog.h"

void LearnerDesign::CreateOwnDataItem() {
  ownDataItem_ = new QAction(ToQString(DebugTexts::OwnDataItem()), this);
  ownDataItem_->setObjectName(QStringLiteral("OwnDataOpt"));
  host_.AddMenuItem(ownDataItem_);
  connect(ownDataItem_, &QAction::triggered, this, &LearnerDesign::OwnDataClicked);
}

void LearnerDesign::EnableItems() {
  const bool built = learner_ != nullptr;
  ownDataItem_->setEnabled(built);
  schemeMenuItem_->setEnabled(!engine_.Running());
  saveItem_->setEnabled(built);
  saveAsItem_->setEnabled(built);
}

// Where the example has no test lines of its own, the learner's own data are the test.
void LearnerDesign::DebugClicked() {
  if (!learner_) return;
  if (IsOwnProblem(example_)) {
    OwnDataClicked();
    return;
  }
  std::vector<std::string> lines;
  for (const std::string& line : example_.TestLines) lines.push_back(Cp1251(line));
  StartDebugRun(lines);
}

void LearnerDesign::OwnDataClicked() {
  if (!learner_) return;
  OwnDataDialog form(&window_, OwnTestFields(learner_->Scheme(0).Steps(), ownData_));
  if (form.Data().Inputs.empty()) {
    errors_.ShowError(DebugTexts::NoInputs());
    return;
  }
  if (form.exec() == QDialog::Accepted) (void)DebugWithOwnData(form.Data());  // the form checked them
}

bool LearnerDesign::DebugWithOwnData(const OwnTestData& data) {
  if (std::string why = CheckOwnTestData(data); !why.empty()) {
    errors_.ShowError(why);
    return true;
  }
  ownData_ = data;
  StartDebugRun({ComposeTestLine(data)});
  return false;
}

void LearnerDesign::StartDebugRun(const std::vector<std::string>& testLines) {
  host_.EndRunInProgress();
  UseTestLines(data_, testLines);
  LeaveDesign();
  shown_ = 0;
  ShowLearnerScheme();
  data_.CurRow = data_.CurCol = 0;  // the cell selected for building is no current block
  if (data_.Section == 7) InstallLearnerProcedures();
  engine_.CheckOutputs(true);
  engine_.ShowTaskText(TaskMode::ProblemAndTest);
  engine_.StartDemonstration();
}

// Debugging the learner's scheme: " Отладка " runs it with the whole demonstration on the
// example's test lines, "Свои данные" on data the learner gives in a form, and each test
// line's outputs are checked, the learner told at the end how each line went. These items,
// " Разработка " and "Контрольный тест" work at any time, a run in progress aborted first
// (the control test runs apart from it).
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>

#include "core/edit/DesignTexts.h"
#include "core/examples/OwnProblem.h"
#include "core/files/SchemeFile.h"
#include "core/model/Text1251.h"
#include "core/run/DebugTexts.h"
#include "core/run/Startup.h"
#include "ui/QtText.h"
#include "ui/dialogs/OwnDataDialog.h"
#include "ui/mainwindow/MainWindow.h"

void MainWindow::CreateDebugItems() {
  connect(debugItem_, &QAction::triggered, this, &MainWindow::DebugClicked);
  ownDataItem_ = new QAction(ToQString(DebugTexts::OwnDataItem()), this);
  ownDataItem_->setObjectName(QStringLiteral("OwnDataOpt"));
  menuBar()->insertAction(helpItem_, ownDataItem_);
  connect(ownDataItem_, &QAction::triggered, this, &MainWindow::OwnDataClicked);

  connect(controlTestButton_, &QPushButton::clicked, this, &MainWindow::ControlTestClicked);
  controlTestButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  controlTestButton_->setToolTip(ToQString(DebugTexts::ControlTestHint()));
  controlTestButton_->setAccessibleDescription(controlTestButton_->toolTip());
  // Here the button is enabled whenever the learner has a scheme to check: disabled, it looks so.
  QPalette pal = controlTestButton_->palette();
  pal.setColor(QPalette::Disabled, QPalette::ButtonText,
               QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
  controlTestButton_->setPalette(pal);
}

void MainWindow::EnableDesignItems() {
  if (!designOffered_) return;
  const bool built = learner_ != nullptr;
  designItem_->setEnabled(true);
  debugItem_->setEnabled(built);
  ownDataItem_->setEnabled(built);
  controlTestButton_->setEnabled(built && !IsOwnProblem(example_));
  schemeMenuItem_->setEnabled(!engine_.Running());
  saveItem_->setEnabled(built);
  saveAsItem_->setEnabled(built);
}

void MainWindow::EndRunInProgress() {
  if (engine_.Running())
    engine_.AbortCommand();
  else if (data_.InProcedure)
    ExitClicked();  // "Возврат в главный алгоритм"
}

// Where the example has no test lines of its own, the learner's own data are the test.
void MainWindow::DebugClicked() {
  if (!learner_) return;
  if (IsOwnProblem(example_)) {
    OwnDataClicked();
    return;
  }
  std::vector<std::string> lines;
  for (const std::string& line : example_.TestLines) lines.push_back(Cp1251(line));
  StartDebugRun(lines);
}

void MainWindow::OwnDataClicked() {
  if (!learner_) return;
  OwnDataDialog form(this, OwnTestFields(learner_->Scheme(0).Steps(), ownData_));
  if (form.Data().Inputs.empty()) {
    errors_.ShowError(DebugTexts::NoInputs());
    return;
  }
  if (form.exec() == QDialog::Accepted) (void)DebugWithOwnData(form.Data());  // the form checked them
}

bool MainWindow::DebugWithOwnData(const OwnTestData& data) {
  if (std::string why = CheckOwnTestData(data); !why.empty()) {
    errors_.ShowError(why);
    return true;
  }
  ownData_ = data;
  StartDebugRun({ComposeTestLine(data)});
  return false;
}

void MainWindow::StartDebugRun(const std::vector<std::string>& testLines) {
  EndRunInProgress();
  UseTestLines(data_, testLines);
  LeaveDesign();
  shown_ = 0;
  ShowLearnerScheme();
  data_.CurRow = data_.CurCol = 0;  // the cell selected for building is no current block
  if (WriteScheme(data_.SchemeFileName, data_.Blocks, data_.LastBlRow, data_.LastBlCol))
    errors_.ShowError(DesignTexts::SchemeNotSaved());
  if (data_.Section == 7) InstallLearnerProcedures();
  engine_.CheckOutputs(true);
  engine_.ShowTaskText(TaskMode::ProblemAndTest);
  engine_.StartDemonstration();
}

// The window's side of the learner's own scheme (LearnerDesign): the window's controls handed
// to the design (the palette, the block buttons, " Разработка ", " Отладка ", "Контрольный
// тест", the scheme panel, the design's items in " Процедуры "), and what the design asks of
// the window.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

#include "core/edit/DesignTexts.h"
#include "core/examples/OwnProblem.h"
#include "core/run/DebugTexts.h"
#include "ui/QtText.h"
#include "ui/design/LearnerDesign.h"
#include "ui/draw/QtDrawStyle.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/PaintBox.h"

void MainWindow::OfferDesign(std::filesystem::path keptFile) {
  DesignHost& host = *this;
  design_ = std::make_unique<LearnerDesign>(host, *this, example_, data_, engine_, std::move(keptFile));
  ConnectDesign();
  // F10: the items of the main menu as a pop-up under it, walked with the arrows and Enter;
  // Escape or a choice gives the keys back to the scheme.
  auto* menuKey = new QAction(this);
  menuKey->setShortcut(Qt::Key_F10);
  connect(menuKey, &QAction::triggered, this, [this] {
    QMenu items;
    items.addActions(menuBar()->actions());
    items.exec(menuBar()->mapToGlobal(QPoint(0, menuBar()->height())));
  });
  addAction(menuKey);
  CreateDesignProcedureItems();
}

bool MainWindow::Designing() const { return design_ && design_->Designing(); }

void MainWindow::ConnectDesign() {
  LearnerDesign* design = design_.get();
  connect(designItem_, &QAction::triggered, design, &LearnerDesign::DesignClicked);
  const std::pair<QAction*, BlockKind> palette[] = {
      {varDeclButton_, BlockKind::VarDecl},   {tableDeclButton_, BlockKind::TableDecl},
      {inputButton_, BlockKind::Input},       {outputButton_, BlockKind::Output},
      {assignButton_, BlockKind::Assign},     {forkButton_, BlockKind::Fork},
      {procCallButton_, BlockKind::ProcCall},
  };
  for (const auto& [button, kind] : palette)
    connect(button, &QAction::triggered, design, [design, kind = kind] { design->PaletteClicked(kind); });
  connect(loopButton_, &QAction::triggered, design, &LearnerDesign::ChooseLoop);
  // Ctrl and the button's number puts a block in below the selected cell, with Shift above it.
  int number = 0;
  for (QAction* button : {varDeclButton_, tableDeclButton_, inputButton_, outputButton_, assignButton_, forkButton_,
                          loopButton_, procCallButton_}) {
    const auto key = static_cast<Qt::Key>(Qt::Key_1 + number++);
    button->setShortcuts({QKeySequence(Qt::CTRL | key), QKeySequence(Qt::CTRL | Qt::SHIFT | key)});
    button->setShortcutContext(Qt::WindowShortcut);
    SetHint(button, button->text());
  }
  connect(deleteButton_, &QAction::triggered, design, [design] { design->RemoveSelected(); });
  connect(editButton_, &QAction::triggered, design, &LearnerDesign::EditSelected);
  schemePaintBox_->OnPress = [design](QPoint at, bool twice) { design->CellPressed(at, twice); };

  connect(debugItem_, &QAction::triggered, design, &LearnerDesign::DebugClicked);
  connect(controlTestButton_, &QPushButton::clicked, design, &LearnerDesign::ControlTestClicked);
  controlTestButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  controlTestButton_->setToolTip(ToQString(DebugTexts::ControlTestHint()));
  controlTestButton_->setAccessibleDescription(controlTestButton_->toolTip());
  // Here the button is enabled whenever the learner has a scheme to check: disabled, it looks so.
  QPalette pal = controlTestButton_->palette();
  pal.setColor(QPalette::Disabled, QPalette::ButtonText,
               QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
  controlTestButton_->setPalette(pal);
}

void MainWindow::CreateDesignProcedureItems() {
  QMenu* menu = proceduresItem_->menu();
  mainSchemeItem_ = new QAction(ToQString(DesignTexts::MainSchemeItem()), this);
  mainSchemeItem_->setObjectName(QStringLiteral("MainSchemeItem"));
  mainSchemeItem_->setCheckable(true);
  menu->insertAction(procedureSeparator_, mainSchemeItem_);
  newProcedureItem_ = menu->addAction(ToQString(DesignTexts::NewProcedureItem()));
  newProcedureItem_->setObjectName(QStringLiteral("NewProcedureItem"));
  for (QAction* item : {mainSchemeItem_, newProcedureItem_}) item->setVisible(false);
  connect(mainSchemeItem_, &QAction::triggered, design_.get(), [this] { design_->ShowEditedScheme(0); });
  connect(newProcedureItem_, &QAction::triggered, design_.get(), &LearnerDesign::AddProcedure);
}

void MainWindow::EnableDesignItems() {
  if (!design_) return;
  const bool built = design_->HasScheme();
  designItem_->setEnabled(true);
  debugItem_->setEnabled(built);
  controlTestButton_->setEnabled(built && !IsOwnProblem(example_));
  design_->EnableItems();
}

// --- what the design asks of the window ---------------------------------------------------

void MainWindow::AddMenuItem(QAction* item) { menuBar()->insertAction(helpItem_, item); }

void MainWindow::EndRunInProgress() {
  if (engine_.Running())
    engine_.AbortCommand();
  else if (data_.InProcedure)
    ExitClicked();  // "Возврат в главный алгоритм"
}

void MainWindow::EnterDesignMode(const std::string& guidance) {
  EnableEditing();
  runButton_->setEnabled(false);
  startItem_->setEnabled(false);
  EnableDesignItems();
  FillTrace(ToQColor(data_.BackColor));
  ShowTrace();
  guidanceField_->setPlainText(ToQString(guidance));
}

void MainWindow::LeaveDesignMode() {
  DisableEditing();
  for (QAction* item : {mainSchemeItem_, newProcedureItem_}) item->setVisible(false);
  FillProcedureItems();
  schemePaintBox_->update();  // without the selected cell's frame
}

void MainWindow::ShowSelectedCell(bool editable, bool removable, const std::string& description) {
  ScrollToCurrentBlock();
  RedrawScheme();
  editButton_->setEnabled(editable);
  deleteButton_->setEnabled(removable);
  schemePaintBox_->setAccessibleDescription(ToQString(description));
}

void MainWindow::ShowLearnerProcedureItems(const std::vector<std::string>& names, size_t shown) {
  const int procedures = static_cast<int>(names.size());
  mainSchemeItem_->setVisible(true);
  mainSchemeItem_->setChecked(shown == 0);
  procedureSeparator_->setVisible(true);
  newProcedureItem_->setVisible(true);
  newProcedureItem_->setEnabled(procedures < MaxProcs);
  for (int k = 1; k <= MaxProcs; ++k) {
    QAction* item = procedureItems_[static_cast<size_t>(k - 1)];
    item->setVisible(k <= procedures);
    item->setEnabled(k <= procedures);
    if (k > procedures) continue;
    item->setText(ToQString(names[static_cast<size_t>(k - 1)]));
    item->setChecked(shown == static_cast<size_t>(k));
  }
}

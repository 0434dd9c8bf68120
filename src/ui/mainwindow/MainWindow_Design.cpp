// The learner's own scheme, in a program that offers it: " Разработка " builds it in the
// scheme panel (a cell is selected with the mouse or the arrow keys, a palette button puts a
// block below it, or above it with Shift held, Enter or a double click edits its text, "Удалить блок" takes it out,
// Ctrl+Z and Ctrl+Y undo and redo), and " Отладка " runs it with the whole demonstration.
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "core/edit/BlockTextCheck.h"
#include "core/edit/DesignTexts.h"
#include "core/files/SchemeFile.h"
#include "core/files/TextFile.h"
#include "core/model/Text1251.h"
#include "core/run/ControlTest.h"
#include "core/run/ControlTestReport.h"
#include "ui/QtText.h"
#include "ui/dialogs/BlockTextDialog.h"
#include "ui/dialogs/ControlTestDialog.h"
#include "ui/draw/DrawStyle.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/PaintBox.h"

namespace {

// The kind the editor knows a selected cell by, or bkNone when its text is not the learner's.
int EditedKind(const CellOwner& owner, int cellKind) {
  switch (owner.Part) {
    case CellPart::Block:
      return cellKind == bkBegin || cellKind == bkEnd || cellKind == bkProcEnd || cellKind == bkEmpty ? bkNone
                                                                                                      : cellKind;
    case CellPart::ForkHead:
      return bkFork;
    case CellPart::LoopHead:
      return bkLoop;
    case CellPart::LoopEnd:
      return bkLoopEnd;
    default:
      return bkNone;
  }
}

bool ShiftHeld() { return QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }

// Everything but lines, empty places and the begin and end blocks can be taken out; a
// procedure's header takes the whole procedure with it.
bool Removable(const CellOwner& owner, int cellKind) {
  if (owner.Part == CellPart::Block) return cellKind != bkBegin && cellKind != bkEnd && cellKind != bkProcEnd;
  return owner.Part != CellPart::None && owner.Part != CellPart::EmptyPlace;
}

}  // namespace

void MainWindow::OfferDesign(std::filesystem::path keptFile) {
  designOffered_ = true;
  keptFile_ = std::move(keptFile);
  CreateSchemeMenu();
  connect(designItem_, &QAction::triggered, this, &MainWindow::DesignClicked);
  connect(debugItem_, &QAction::triggered, this, &MainWindow::DebugClicked);
  const std::pair<QAction*, int> palette[] = {
      {varDeclButton_, bkVarDecl},   {tableDeclButton_, bkTableDecl}, {inputButton_, bkInput},
      {outputButton_, bkOutput},     {assignButton_, bkAssign},       {forkButton_, bkFork},
      {procCallButton_, bkProcCall},
  };
  for (const auto& [button, kind] : palette)
    connect(button, &QAction::triggered, this, [this, kind = kind] { InsertStep(kind, ltWhile, ShiftHeld()); });
  connect(loopButton_, &QAction::triggered, this, &MainWindow::ChooseLoop);
  // Ctrl and the button's number puts a block in below the selected cell, with Shift above it.
  int number = 0;
  for (QAction* button : {varDeclButton_, tableDeclButton_, inputButton_, outputButton_, assignButton_, forkButton_,
                          loopButton_, procCallButton_}) {
    const auto key = static_cast<Qt::Key>(Qt::Key_1 + number++);
    button->setShortcuts({QKeySequence(Qt::CTRL | key), QKeySequence(Qt::CTRL | Qt::SHIFT | key)});
    button->setShortcutContext(Qt::WindowShortcut);
    SetHint(button, button->text());
  }
  connect(deleteButton_, &QAction::triggered, this, [this] { RemoveSelected(); });
  connect(editButton_, &QAction::triggered, this, &MainWindow::EditSelected);
  connect(controlTestButton_, &QPushButton::clicked, this, &MainWindow::ControlTestClicked);
  controlTestButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  auto key = [this](QKeySequence keys, std::function<void()> act) {
    auto* a = new QAction(this);
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, std::move(act));
    addAction(a);
    designKeys_.push_back(a);
    return a;
  };
  key(Qt::Key_Up, [this] { SelectCell(selectedRow_ - 1, selectedCol_); });
  key(Qt::Key_Down, [this] { SelectCell(selectedRow_ + 1, selectedCol_); });
  key(Qt::Key_Left, [this] { SelectCell(selectedRow_, selectedCol_ - 1); });
  key(Qt::Key_Right, [this] { SelectCell(selectedRow_, selectedCol_ + 1); });
  key(Qt::Key_Return, [this] { EditSelected(); });
  key(Qt::Key_Enter, [this] { EditSelected(); });
  key(Qt::Key_Delete, [this] { RemoveSelected(); });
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
  undoKey_ = key(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { UndoEdit(); });
  redoKey_ = key(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { RedoEdit(); });
  schemePaintBox_->OnPress = [this](QPoint at, bool twice) { CellPressed(at, twice); };
  CreateDesignProcedureItems();
}

void MainWindow::EnableDesignItems(bool on) {
  if (!designOffered_) return;
  designItem_->setEnabled(on);
  debugItem_->setEnabled(on && editor_ != nullptr);
  controlTestButton_->setEnabled(on && editor_ != nullptr);
  schemeMenuItem_->setEnabled(on);
  saveItem_->setEnabled(on && editor_ != nullptr);
  saveAsItem_->setEnabled(on && editor_ != nullptr);
}

void MainWindow::DesignClicked() {
  if (engine_.Running()) return;
  if (editors_.empty()) StartLearnerScheme();
  designing_ = true;
  EnableEditing();
  for (QAction* a : designKeys_) a->setEnabled(true);
  runButton_->setEnabled(false);
  startItem_->setEnabled(false);
  EnableDesignItems(true);
  FillDesignProcedureItems();
  FillTrace(ToQColor(data_.BackColor));
  ShowTrace();
  guidanceField_->setPlainText(ToQString(DesignTexts::BuildGuidance()));
  ShowDesign();
}

void MainWindow::DebugClicked() {
  if (!editor_ || engine_.Running()) return;
  LeaveDesign();
  editor_ = editors_.front().get();
  ShowLearnerScheme();
  if (WriteScheme(data_.SchemeFileName, data_.Blocks, data_.LastBlRow, data_.LastBlCol))
    errors_.ShowError(DesignTexts::SchemeNotSaved());
  if (data_.Section == 7) InstallLearnerProcedures();
  engine_.StartDemonstration();
}

void MainWindow::LeaveDesign() {
  designing_ = false;
  for (QAction* a : designKeys_) a->setEnabled(false);
  DisableEditing();
  for (QAction* item : {mainSchemeItem_, newProcedureItem_}) item->setVisible(false);
  FillProcedureItems();
}

// The learner's scheme laid out into the grid that the picture and the engine use.
void MainWindow::ShowLearnerScheme() {
  const SchemeLayout& layout = editor_->Layout();
  data_.Blocks = layout.Grid;
  data_.LastBlRow = layout.Rows;
  data_.LastBlCol = layout.Cols;
}

void MainWindow::ShowDesign() {
  ShowLearnerScheme();
  selectedRow_ = std::clamp(selectedRow_, 1, data_.LastBlRow);
  selectedCol_ = std::clamp(selectedCol_, 1, data_.LastBlCol);
  data_.CurRow = selectedRow_;
  data_.CurCol = selectedCol_;
  ScrollToCurrentBlock();
  RedrawScheme();
  const CellOwner& owner = editor_->Layout().Owner(selectedRow_, selectedCol_);
  editButton_->setEnabled(EditedKind(owner, data_.Blocks.Cell(selectedRow_, selectedCol_).Kind) != bkNone);
  deleteButton_->setEnabled(Removable(owner, data_.Blocks.Cell(selectedRow_, selectedCol_).Kind));
  undoKey_->setEnabled(editor_->CanUndo());
  redoKey_->setEnabled(editor_->CanRedo());
  ShowSelectedCellForAssistiveTechnology();
}

// The scheme panel tells a screen reader which cell is selected and what it holds.
void MainWindow::ShowSelectedCellForAssistiveTechnology() {
  const BlockElem& cell = data_.Blocks.Cell(selectedRow_, selectedCol_);
  const CellOwner& owner = editor_->Layout().Owner(selectedRow_, selectedCol_);
  const int kind = owner.Part == CellPart::EmptyPlace ? static_cast<int>(bkEmpty) : cell.Kind;
  schemePaintBox_->setAccessibleDescription(
      ToQString(DesignTexts::CellDescription(selectedRow_, selectedCol_, kind, cell.Text)));
}

void MainWindow::SelectCell(int row, int col) {
  if (!designing_ || row < 1 || col < 1 || row > data_.LastBlRow || col > data_.LastBlCol) return;
  selectedRow_ = row;
  selectedCol_ = col;
  ShowDesign();
}

void MainWindow::CellPressed(QPoint at, bool twice) {
  if (!designing_) return;
  int x = at.x() - data_.PicLeft - 1 + data_.ScrollX, y = at.y() - 1 + data_.ScrollY;
  if (x < 0 || y < 0) return;
  SelectCell(y / RowHeight + 1, x / ColumnWidth + 1);
  if (twice) EditSelected();
}

void MainWindow::ChooseLoop() {
  const bool above = ShiftHeld();  // as the button was pressed, before the choice
  QStringList kinds;
  for (int type : {ltWhile, ltUntil, ltFor}) kinds << ToQString(DesignTexts::LoopKindName(type));
  bool chosen = false;
  QString kind = QInputDialog::getItem(this, ToQString(DesignTexts::LoopChoiceCaption()),
                                       ToQString(DesignTexts::LoopChoicePrompt()), kinds, 0, false, &chosen);
  if (chosen) InsertStep(bkLoop, static_cast<int>(kinds.indexOf(kind)) + ltWhile, above);
}

void MainWindow::InsertStep(int kind, int loopType, bool above) {
  if (!designing_) return;
  std::optional<StepPath> place =
      above ? editor_->PlaceAbove(selectedRow_, selectedCol_) : editor_->PlaceBelow(selectedRow_, selectedCol_);
  if (!place) {
    errors_.ShowError(DesignTexts::NothingBelow());
    return;
  }
  if (editor_->Insert(*place, editor_->NewStep(kind, loopType))) {
    errors_.ShowError(DesignTexts::SchemeFull());
    return;
  }
  SelectStep(*place);
  EditDone();
}

// Selects the cell of the step at `path`: a block, a fork's diamond or a loop's head.
void MainWindow::SelectStep(const StepPath& path) {
  const SchemeLayout& layout = editor_->Layout();
  for (int r = 1; r <= layout.Rows; ++r)
    for (int c = 1; c <= layout.Cols; ++c) {
      const CellOwner& owner = layout.Owner(r, c);
      bool head = owner.Part == CellPart::Block || owner.Part == CellPart::ForkHead || owner.Part == CellPart::LoopHead;
      if (head && owner.Path == path) {
        selectedRow_ = r;
        selectedCol_ = c;
        return;
      }
    }
}

void MainWindow::RemoveSelected(bool askFirst) {
  if (!designing_) return;
  const CellOwner owner = editor_->Layout().Owner(selectedRow_, selectedCol_);
  const int kind = data_.Blocks.Cell(selectedRow_, selectedCol_).Kind;
  const SchemeStep* step = Removable(owner, kind) ? StepAt(editor_->Steps(), owner.Path) : nullptr;
  if (!step) return;
  if (step->Kind == bkProcBegin) {
    RemoveShownProcedure(askFirst);
    return;
  }
  if (askFirst && IsCompound(*step) &&
      QMessageBox::question(this, windowTitle(), ToQString(DesignTexts::RemoveCompoundQuestion())) != QMessageBox::Yes)
    return;
  if (editor_->Remove(owner.Path)) {
    errors_.ShowError(DesignTexts::CannotRemove());
    return;
  }
  EditDone();
}

void MainWindow::EditSelected() {
  if (!designing_) return;
  const CellOwner owner = editor_->Layout().Owner(selectedRow_, selectedCol_);
  const int kind = EditedKind(owner, data_.Blocks.Cell(selectedRow_, selectedCol_).Kind);
  if (kind == bkNone) return;
  const BlockElem& cell = data_.Blocks.Cell(selectedRow_, selectedCol_);
  BlockTextDialog dialog(this, DesignTexts::EditPrompt(kind), cell.Text, [this, kind](const std::string& text) {
    return CheckBlockText(editor_->Steps(), kind, text);
  });
  if (dialog.exec() != QDialog::Accepted) return;
  SetSelectedText(dialog.Text());
}

void MainWindow::SetSelectedText(const std::string& text) {
  const CellOwner owner = editor_->Layout().Owner(selectedRow_, selectedCol_);
  bool unchanged =
      owner.Part == CellPart::LoopEnd ? editor_->SetEndText(owner.Path, text) : editor_->SetText(owner.Path, text);
  if (!unchanged) EditDone();
}

std::vector<ControlTestResult> MainWindow::ControlTestResults() {
  QTemporaryDir dir;
  const std::filesystem::path folder = ToPath(dir.path());
  WorkedExample learner = example_;
  ControlTest test;
  test.CorrectTaskFile = folder / "correct.txt";
  test.LearnerTaskFile = folder / "learner.txt";
  if (!dir.isValid() || PutLearnerScheme(CurrentLearnerScheme(), learner) ||
      WriteTextFile(test.CorrectTaskFile, TaskFileLines(example_)) ||
      WriteTextFile(test.LearnerTaskFile, TaskFileLines(learner))) {
    errors_.ShowError(DesignTexts::SchemeNotSaved());
    return {};
  }
  for (const std::string& line : example_.TestLines) test.TestLines.push_back(Cp1251(line));
  test.WorkingDir = folder;
  test.TableDir = example_.TableDir;
  return RunControlTest(test);
}

std::vector<std::string> MainWindow::ControlTestReportLines() { return ControlTestReport(ControlTestResults()); }

void MainWindow::ControlTestClicked() {
  if (!editor_ || engine_.Running()) return;
  const std::vector<ControlTestResult> results = ControlTestResults();
  if (results.empty()) return;
  ControlTestDialog dialog(this, ControlTestReport(results));
  dialog.exec();
  if (std::optional<BlockPlace> block = BlockToShow(results)) ShowLearnerBlock(*block);
}

// The learner's scheme that holds `block`, shown for editing with the block selected.
void MainWindow::ShowLearnerBlock(const BlockPlace& block) {
  if (!designing_) DesignClicked();
  if (!designing_) return;
  ShowEditedScheme(static_cast<size_t>(block.Scheme));
  SelectCell(block.Row, block.Col);
}

void MainWindow::UndoEdit() {
  editor_->Undo();
  EditDone();
}

void MainWindow::RedoEdit() {
  editor_->Redo();
  EditDone();
}

void MainWindow::EditDone() {
  KeepLearnerScheme();
  FillDesignProcedureItems();  // a header may have renamed its procedure
  ShowDesign();
}

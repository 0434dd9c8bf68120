// The learner's own scheme, in a program that offers it: " Разработка " builds it in the
// scheme panel (a cell is selected with the mouse or the arrow keys, a palette button puts a
// block below it, or above it with Shift held, and opens its form; Enter or a double click opens
// the form of a block, loop, header or call; "Удалить блок" takes it out; Ctrl+Z and Ctrl+Y undo
// and redo), and " Отладка " runs it with the whole demonstration.
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "core/draw/DrawStyle.h"
#include "core/edit/BlockTextCheck.h"
#include "core/edit/DesignTexts.h"
#include "core/edit/ProcCallForm.h"
#include "core/edit/ProcHeaderForm.h"
#include "core/examples/OwnProblem.h"
#include "core/files/SchemeFile.h"
#include "core/files/TextFile.h"
#include "core/model/Text1251.h"
#include "core/run/ControlCheck.h"
#include "core/run/ControlTestReport.h"
#include "ui/QtText.h"
#include "ui/dialogs/BlockTextDialog.h"
#include "ui/dialogs/ControlTestDialog.h"
#include "ui/dialogs/LoopFormDialog.h"
#include "ui/dialogs/ProcCallDialog.h"
#include "ui/dialogs/ProcHeaderDialog.h"
#include "ui/draw/QtDrawStyle.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/PaintBox.h"

namespace {

// The kind the editor knows a selected cell by, or BlockKind::None when its text is not the learner's.
int EditedKind(const CellOwner& owner, int cellKind) {
  switch (owner.Part) {
    case CellPart::Block:
      return cellKind == BlockKind::Begin || cellKind == BlockKind::End || cellKind == BlockKind::ProcEnd || cellKind == BlockKind::Empty ? BlockKind::None
                                                                                                      : cellKind;
    case CellPart::ForkHead:
      return BlockKind::Fork;
    case CellPart::LoopHead:
      return BlockKind::Loop;
    case CellPart::LoopEnd:
      return BlockKind::LoopEnd;
    default:
      return BlockKind::None;
  }
}

bool ShiftHeld() { return QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }

// Everything but lines, empty places and the begin and end blocks can be taken out; a
// procedure's header takes the whole procedure with it.
bool Removable(const CellOwner& owner, int cellKind) {
  if (owner.Part == CellPart::Block) return cellKind != BlockKind::Begin && cellKind != BlockKind::End && cellKind != BlockKind::ProcEnd;
  return owner.Part != CellPart::None && owner.Part != CellPart::EmptyPlace;
}

}  // namespace

void MainWindow::OfferDesign(std::filesystem::path keptFile) {
  designOffered_ = true;
  keptFile_ = std::move(keptFile);
  CreateDebugItems();
  CreateSchemeMenu();
  connect(designItem_, &QAction::triggered, this, &MainWindow::DesignClicked);
  const std::pair<QAction*, int> palette[] = {
      {varDeclButton_, BlockKind::VarDecl},   {tableDeclButton_, BlockKind::TableDecl}, {inputButton_, BlockKind::Input},
      {outputButton_, BlockKind::Output},     {assignButton_, BlockKind::Assign},       {forkButton_, BlockKind::Fork},
      {procCallButton_, BlockKind::ProcCall},
  };
  for (const auto& [button, kind] : palette)
    connect(button, &QAction::triggered, this, [this, kind = kind] { InsertAndEdit(kind, LoopKind::While, ShiftHeld()); });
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

void MainWindow::DesignClicked() {
  EndRunInProgress();
  if (!learner_) StartLearnerScheme();
  designing_ = true;
  EnableEditing();
  for (QAction* a : designKeys_) a->setEnabled(true);
  runButton_->setEnabled(false);
  startItem_->setEnabled(false);
  EnableDesignItems();
  FillDesignProcedureItems();
  FillTrace(ToQColor(data_.BackColor));
  ShowTrace();
  guidanceField_->setPlainText(ToQString(DesignTexts::BuildGuidance()));
  ShowDesign();
}

void MainWindow::LeaveDesign() {
  designing_ = false;
  for (QAction* a : designKeys_) a->setEnabled(false);
  DisableEditing();
  for (QAction* item : {mainSchemeItem_, newProcedureItem_}) item->setVisible(false);
  FillProcedureItems();
  schemePaintBox_->update();  // without the selected cell's frame
}

// The learner's scheme laid out into the grid that the picture and the engine use.
// A procedure's begin and end blocks show its header as it stands.
void MainWindow::ShowLearnerScheme() {
  const SchemeLayout& layout = Shown().Layout();
  data_.Blocks = layout.Grid;
  data_.LastBlRow = layout.Rows;
  data_.LastBlCol = layout.Cols;
  if (shown_ > 0) PutHeaderForPicture(Shown().Steps().front().Text, data_);
}

void MainWindow::ShowDesign() {
  ShowLearnerScheme();
  selectedRow_ = std::clamp(selectedRow_, 1, data_.LastBlRow);
  selectedCol_ = std::clamp(selectedCol_, 1, data_.LastBlCol);
  data_.CurRow = selectedRow_;
  data_.CurCol = selectedCol_;
  ScrollToCurrentBlock();
  RedrawScheme();
  const CellOwner& owner = Shown().Layout().Owner(selectedRow_, selectedCol_);
  editButton_->setEnabled(EditedKind(owner, data_.Blocks.Cell(selectedRow_, selectedCol_).Kind) != BlockKind::None);
  deleteButton_->setEnabled(Removable(owner, data_.Blocks.Cell(selectedRow_, selectedCol_).Kind));
  undoKey_->setEnabled(learner_->CanUndo());
  redoKey_->setEnabled(learner_->CanRedo());
  ShowSelectedCellForAssistiveTechnology();
}

// The scheme panel tells a screen reader which cell is selected and what it holds.
void MainWindow::ShowSelectedCellForAssistiveTechnology() {
  const BlockElem& cell = data_.Blocks.Cell(selectedRow_, selectedCol_);
  const CellOwner& owner = Shown().Layout().Owner(selectedRow_, selectedCol_);
  const int kind = owner.Part == CellPart::EmptyPlace ? static_cast<int>(BlockKind::Empty) : cell.Kind;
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
  for (int type : {LoopKind::While, LoopKind::Until, LoopKind::For}) kinds << ToQString(DesignTexts::LoopKindName(type));
  bool chosen = false;
  QString kind = QInputDialog::getItem(this, ToQString(DesignTexts::LoopChoiceCaption()),
                                       ToQString(DesignTexts::LoopChoicePrompt()), kinds, 0, false, &chosen);
  if (chosen) InsertAndEdit(BlockKind::Loop, static_cast<int>(kinds.indexOf(kind)) + LoopKind::While, above);
}

bool MainWindow::InsertStep(int kind, LoopKind loopType, bool above) {
  if (!designing_) return true;
  std::optional<StepPath> place =
      above ? Shown().PlaceAbove(selectedRow_, selectedCol_) : Shown().PlaceBelow(selectedRow_, selectedCol_);
  if (!place) {
    errors_.ShowError(DesignTexts::NothingBelow());
    return true;
  }
  if (learner_->Insert(shown_, *place, Shown().NewStep(kind, loopType))) {
    errors_.ShowError(DesignTexts::SchemeFull());
    return true;
  }
  SelectStep(*place);
  EditDone();
  return false;
}

// A block whose first form is given up goes, as if it had never been put in.
void MainWindow::InsertAndEdit(int kind, LoopKind loopType, bool above) {
  const int row = selectedRow_, col = selectedCol_;
  if (InsertStep(kind, loopType, above) || EditSelected()) return;
  learner_->WithdrawEdit();
  selectedRow_ = row;
  selectedCol_ = col;
  EditDone();
}

// Selects the cell of the step at `path`: a block, a fork's diamond or a loop's head.
void MainWindow::SelectStep(const StepPath& path) {
  const SchemeLayout& layout = Shown().Layout();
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
  const CellOwner owner = Shown().Layout().Owner(selectedRow_, selectedCol_);
  const int kind = data_.Blocks.Cell(selectedRow_, selectedCol_).Kind;
  const SchemeStep* step = Removable(owner, kind) ? StepAt(Shown().Steps(), owner.Path) : nullptr;
  if (!step) return;
  if (step->Kind == BlockKind::ProcBegin) {
    RemoveShownProcedure(askFirst);
    return;
  }
  if (askFirst && IsCompound(*step) &&
      QMessageBox::question(this, windowTitle(), ToQString(DesignTexts::RemoveCompoundQuestion())) != QMessageBox::Yes)
    return;
  if (learner_->Remove(shown_, owner.Path)) {
    errors_.ShowError(DesignTexts::CannotRemove());
    return;
  }
  EditDone();
}

bool MainWindow::EditSelected() {
  if (!designing_) return false;
  const CellOwner owner = Shown().Layout().Owner(selectedRow_, selectedCol_);
  const int kind = EditedKind(owner, data_.Blocks.Cell(selectedRow_, selectedCol_).Kind);
  const SchemeStep* found = StepAt(Shown().Steps(), owner.Path);
  if (kind == BlockKind::None || !found) return false;
  const SchemeStep step = *found;  // the scheme changes when the form is done
  switch (kind) {
    case BlockKind::Loop:
    case BlockKind::LoopEnd:
      return EditLoop(owner.Path, step);
    case BlockKind::ProcBegin:
      return EditHeader(owner.Path, step);
    case BlockKind::ProcCall:
      return EditCall(owner.Path, step);
    default:
      return EditText(owner.Path, step);
  }
}

bool MainWindow::EditText(const StepPath& path, const SchemeStep& block) {
  const int kind = block.Kind;
  BlockTextDialog dialog(this, DesignTexts::EditPrompt(kind), block.Text, [this, kind](const std::string& text) {
    return CheckBlockText(Shown().Steps(), kind, TidyBlockText(kind, text));
  });
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!learner_->SetText(shown_, path, TidyBlockText(kind, dialog.Text()))) EditDone();
  return true;
}

bool MainWindow::EditLoop(const StepPath& path, const SchemeStep& loop) {
  LoopFormDialog dialog(this, ReadLoopForm(loop),
                        [this](const LoopForm& form) { return CheckLoopForm(Shown().Steps(), form); });
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!learner_->SetLoop(shown_, path, dialog.Form())) EditDone();
  return true;
}

// A procedure's name must differ from the other procedures' names.
bool MainWindow::EditHeader(const StepPath& path, const SchemeStep& header) {
  std::vector<std::string> others;
  for (size_t k = 1; k < learner_->Count(); ++k)
    if (k != shown_) others.push_back(ReadProcParams(learner_->Scheme(k).Steps().front().Text).Name);
  ProcHeaderDialog dialog(this, ReadHeaderForm(header.Text),
                          [others](const HeaderForm& form) { return CheckHeaderForm(form, others); });
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!learner_->SetText(shown_, path, HeaderText(dialog.Form()))) EditDone();
  return true;
}

// The procedures a call may name: the learner's, each by its header.
bool MainWindow::EditCall(const StepPath& path, const SchemeStep& call) {
  std::vector<ProcParams> procedures;
  for (size_t k = 1; k < learner_->Count(); ++k)
    if (ProcParams p = ReadProcParams(learner_->Scheme(k).Steps().front().Text); !p.Name.empty())
      procedures.push_back(std::move(p));
  const ProcParams* called = nullptr;
  for (const ProcParams& p : procedures)
    if (p.Name == Trim(call.Text.substr(0, call.Text.find('(')))) called = &p;
  ProcCallDialog dialog(
      this, procedures, called ? ReadCallForm(call.Text, *called) : CallForm{},
      [this](const ProcParams& proc, const CallForm& form) { return CheckCallForm(Shown().Steps(), proc, form); });
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!learner_->SetText(shown_, path, CallText(dialog.Form(), dialog.Chosen()))) EditDone();
  return true;
}

void MainWindow::SetSelectedText(const std::string& text) {
  const CellOwner owner = Shown().Layout().Owner(selectedRow_, selectedCol_);
  if (!learner_->SetText(shown_, owner.Path, text)) EditDone();
}

void MainWindow::SetSelectedLoop(const LoopForm& form) {
  const CellOwner owner = Shown().Layout().Owner(selectedRow_, selectedCol_);
  if (!learner_->SetLoop(shown_, owner.Path, form)) EditDone();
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

// A run in progress goes on after the report: the control test runs apart from it.
void MainWindow::ControlTestClicked() {
  if (!learner_ || IsOwnProblem(example_)) return;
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

// The change undone or redone is shown, in whichever scheme it was.
void MainWindow::UndoEdit() {
  if (!learner_ || !learner_->CanUndo()) return;
  shown_ = learner_->Undo();
  EditDone();
}

void MainWindow::RedoEdit() {
  if (!learner_ || !learner_->CanRedo()) return;
  shown_ = learner_->Redo();
  EditDone();
}

void MainWindow::EditDone() {
  KeepLearnerScheme();
  FillDesignProcedureItems();  // a header may have renamed its procedure
  ShowDesign();
}

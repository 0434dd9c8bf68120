// Building the learner's own scheme: " Разработка " builds it in the scheme panel (a cell is
// selected with the mouse or the arrow keys, a palette button puts a block below it, or above
// it with Shift held, and opens its form; Enter or a double click opens the form of a block,
// loop, header or call; "Удалить блок" takes it out; Ctrl+Z and Ctrl+Y undo and redo); and
// "Контрольный тест", which checks it.
#include "ui/design/LearnerDesign.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include "core/draw/DrawStyle.h"
#include "core/edit/BlockTextCheck.h"
#include "core/edit/CellSelection.h"
#include "core/edit/DesignTexts.h"
#include "core/edit/ProcCallForm.h"
#include "core/edit/ProcHeaderForm.h"
#include "core/examples/OwnProblem.h"
#include "core/files/SchemeFile.h"
#include "core/model/Text1251.h"
#include "core/run/ControlCheck.h"
#include "core/run/ControlTestReport.h"
#include "ui/QtText.h"
#include "ui/design/DesignHost.h"
#include "ui/dialogs/BlockTextDialog.h"
#include "ui/dialogs/ControlTestDialog.h"
#include "ui/dialogs/LoopFormDialog.h"
#include "ui/dialogs/ProcCallDialog.h"
#include "ui/dialogs/ProcHeaderDialog.h"

namespace {

bool ShiftHeld() { return QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier); }

}  // namespace

LearnerDesign::LearnerDesign(DesignHost& host, QWidget& window, const WorkedExample& example, SchemeData& data,
                             Engine& engine, std::filesystem::path keptFile)
    : QObject(&window),
      host_(host),
      window_(window),
      example_(example),
      data_(data),
      engine_(engine),
      errors_(&window),
      keptFile_(std::move(keptFile)) {
  CreateOwnDataItem();
  CreateSchemeMenu();
  CreateDesignKeys();
}

LearnerDesign::~LearnerDesign() = default;

void LearnerDesign::CreateDesignKeys() {
  auto key = [this](QKeySequence keys, std::function<void()> act) {
    auto* a = new QAction(this);
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, std::move(act));
    window_.addAction(a);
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
  undoKey_ = key(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { UndoEdit(); });
  redoKey_ = key(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { RedoEdit(); });
}

void LearnerDesign::DesignClicked() {
  host_.EndRunInProgress();
  if (!learner_) StartLearnerScheme();
  designing_ = true;
  for (QAction* a : designKeys_) a->setEnabled(true);
  host_.EnterDesignMode(DesignTexts::BuildGuidance());
  FillDesignProcedureItems();
  ShowDesign();
}

void LearnerDesign::LeaveDesign() {
  designing_ = false;
  for (QAction* a : designKeys_) a->setEnabled(false);
  host_.LeaveDesignMode();
}

// The learner's scheme laid out into the grid that the picture and the engine use.
// A procedure's begin and end blocks show its header as it stands.
void LearnerDesign::ShowLearnerScheme() {
  const SchemeLayout& layout = Shown().Layout();
  data_.Blocks = layout.Grid;
  data_.LastBlRow = layout.Rows;
  data_.LastBlCol = layout.Cols;
  if (shown_ > 0) PutHeaderForPicture(Shown().Steps().front().Text, data_);
}

void LearnerDesign::ShowDesign() {
  ShowLearnerScheme();
  selectedRow_ = std::clamp(selectedRow_, 1, data_.LastBlRow);
  selectedCol_ = std::clamp(selectedCol_, 1, data_.LastBlCol);
  data_.CurRow = selectedRow_;
  data_.CurCol = selectedCol_;
  const CellOwner& owner = Shown().Layout().Owner(selectedRow_, selectedCol_);
  undoKey_->setEnabled(learner_->CanUndo());
  redoKey_->setEnabled(learner_->CanRedo());
  host_.ShowSelectedCell(EditedKind(owner, data_.Blocks.Cell(selectedRow_, selectedCol_).Kind) != BlockKind::None,
                         Removable(owner, data_.Blocks.Cell(selectedRow_, selectedCol_).Kind),
                         SelectedCellDescription());
}

// The scheme panel tells a screen reader which cell is selected and what it holds.
std::string LearnerDesign::SelectedCellDescription() const {
  const BlockElem& cell = data_.Blocks.Cell(selectedRow_, selectedCol_);
  const CellOwner& owner = Shown().Layout().Owner(selectedRow_, selectedCol_);
  const BlockKind kind = owner.Part == CellPart::EmptyPlace ? BlockKind::Empty : cell.Kind;
  return DesignTexts::CellDescription(selectedRow_, selectedCol_, kind, cell.Text);
}

void LearnerDesign::SelectCell(int row, int col) {
  if (!designing_ || row < 1 || col < 1 || row > data_.LastBlRow || col > data_.LastBlCol) return;
  selectedRow_ = row;
  selectedCol_ = col;
  ShowDesign();
}

void LearnerDesign::CellPressed(QPoint at, bool twice) {
  if (!designing_) return;
  int x = at.x() - data_.PicLeft - 1 + data_.ScrollX, y = at.y() - 1 + data_.ScrollY;
  if (x < 0 || y < 0) return;
  SelectCell(y / CellHeight + 1, x / CellWidth + 1);
  if (twice) EditSelected();
}

void LearnerDesign::PaletteClicked(BlockKind kind) { InsertAndEdit(kind, LoopKind::While, ShiftHeld()); }

void LearnerDesign::ChooseLoop() {
  const bool above = ShiftHeld();  // as the button was pressed, before the choice
  QStringList kinds;
  for (LoopKind type : {LoopKind::While, LoopKind::Until, LoopKind::For})
    kinds << ToQString(DesignTexts::LoopKindName(type));
  bool chosen = false;
  QString kind = QInputDialog::getItem(&window_, ToQString(DesignTexts::LoopChoiceCaption()),
                                       ToQString(DesignTexts::LoopChoicePrompt()), kinds, 0, false, &chosen);
  if (chosen)
    InsertAndEdit(BlockKind::Loop, static_cast<LoopKind>(ToUnderlying(LoopKind::While) + kinds.indexOf(kind)), above);
}

bool LearnerDesign::InsertStep(BlockKind kind, LoopKind loopType, bool above) {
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
void LearnerDesign::InsertAndEdit(BlockKind kind, LoopKind loopType, bool above) {
  const int row = selectedRow_, col = selectedCol_;
  if (InsertStep(kind, loopType, above) || EditSelected()) return;
  learner_->WithdrawEdit();
  selectedRow_ = row;
  selectedCol_ = col;
  EditDone();
}

// Selects the cell of the step at `path`: a block, a fork's diamond or a loop's head.
void LearnerDesign::SelectStep(const StepPath& path) {
  if (std::optional<std::pair<int, int>> cell = CellOfStep(Shown().Layout(), path)) {
    selectedRow_ = cell->first;
    selectedCol_ = cell->second;
  }
}

void LearnerDesign::RemoveSelected(bool askFirst) {
  if (!designing_) return;
  const CellOwner owner = Shown().Layout().Owner(selectedRow_, selectedCol_);
  const BlockKind kind = data_.Blocks.Cell(selectedRow_, selectedCol_).Kind;
  const SchemeStep* step = Removable(owner, kind) ? StepAt(Shown().Steps(), owner.Path) : nullptr;
  if (!step) return;
  if (step->Kind == BlockKind::ProcBegin) {
    RemoveShownProcedure(askFirst);
    return;
  }
  if (askFirst && IsCompound(*step) &&
      QMessageBox::question(&window_, window_.windowTitle(), ToQString(DesignTexts::RemoveCompoundQuestion())) !=
          QMessageBox::Yes)
    return;
  if (learner_->Remove(shown_, owner.Path)) {
    errors_.ShowError(DesignTexts::CannotRemove());
    return;
  }
  EditDone();
}

bool LearnerDesign::EditSelected() {
  if (!designing_) return false;
  const CellOwner owner = Shown().Layout().Owner(selectedRow_, selectedCol_);
  const BlockKind kind = EditedKind(owner, data_.Blocks.Cell(selectedRow_, selectedCol_).Kind);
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

bool LearnerDesign::EditText(const StepPath& path, const SchemeStep& block) {
  const BlockKind kind = block.Kind;
  BlockTextDialog dialog(&window_, DesignTexts::EditPrompt(kind), block.Text, [this, kind](const std::string& text) {
    return CheckBlockText(Shown().Steps(), kind, TidyBlockText(kind, text));
  });
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!learner_->SetText(shown_, path, TidyBlockText(kind, dialog.Text()))) EditDone();
  return true;
}

bool LearnerDesign::EditLoop(const StepPath& path, const SchemeStep& loop) {
  LoopFormDialog dialog(&window_, ReadLoopForm(loop),
                        [this](const LoopForm& form) { return CheckLoopForm(Shown().Steps(), form); });
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!learner_->SetLoop(shown_, path, dialog.Form())) EditDone();
  return true;
}

// A procedure's name must differ from the other procedures' names.
bool LearnerDesign::EditHeader(const StepPath& path, const SchemeStep& header) {
  std::vector<std::string> others;
  for (size_t k = 1; k < learner_->Count(); ++k)
    if (k != shown_) others.push_back(ReadProcParams(learner_->Scheme(k).Steps().front().Text).Name);
  ProcHeaderDialog dialog(&window_, ReadHeaderForm(header.Text),
                          [others](const HeaderForm& form) { return CheckHeaderForm(form, others); });
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!learner_->SetText(shown_, path, HeaderText(dialog.Form()))) EditDone();
  return true;
}

// The procedures a call may name: the learner's, each by its header.
bool LearnerDesign::EditCall(const StepPath& path, const SchemeStep& call) {
  std::vector<ProcParams> procedures;
  for (size_t k = 1; k < learner_->Count(); ++k)
    if (ProcParams p = ReadProcParams(learner_->Scheme(k).Steps().front().Text); !p.Name.empty())
      procedures.push_back(std::move(p));
  const ProcParams* called = nullptr;
  for (const ProcParams& p : procedures)
    if (p.Name == Trim(call.Text.substr(0, call.Text.find('(')))) called = &p;
  ProcCallDialog dialog(
      &window_, procedures, called ? ReadCallForm(call.Text, *called) : CallForm{},
      [this](const ProcParams& proc, const CallForm& form) { return CheckCallForm(Shown().Steps(), proc, form); });
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!learner_->SetText(shown_, path, CallText(dialog.Form(), dialog.Chosen()))) EditDone();
  return true;
}

void LearnerDesign::SetSelectedText(const std::string& text) {
  const CellOwner owner = Shown().Layout().Owner(selectedRow_, selectedCol_);
  if (!learner_->SetText(shown_, owner.Path, text)) EditDone();
}

void LearnerDesign::SetSelectedLoop(const LoopForm& form) {
  const CellOwner owner = Shown().Layout().Owner(selectedRow_, selectedCol_);
  if (!learner_->SetLoop(shown_, owner.Path, form)) EditDone();
}

std::vector<ControlTestResult> LearnerDesign::ControlTestResults() {
  QTemporaryDir dir;
  ControlTest test;
  if (!dir.isValid() || PrepareControlTest(example_, CurrentLearnerScheme(), ToPath(dir.path()), test)) {
    errors_.ShowError(DesignTexts::SchemeNotSaved());
    return {};
  }
  return RunControlTest(test);
}

std::vector<std::string> LearnerDesign::ControlTestReportLines() { return ControlTestReport(ControlTestResults()); }

// A run in progress goes on after the report: the control test runs apart from it.
void LearnerDesign::ControlTestClicked() {
  if (!learner_ || IsOwnProblem(example_)) return;
  const std::vector<ControlTestResult> results = ControlTestResults();
  if (results.empty()) return;
  ControlTestDialog dialog(&window_, ControlTestReport(results));
  dialog.exec();
  if (std::optional<BlockPlace> block = BlockToShow(results)) ShowLearnerBlock(*block);
}

// The learner's scheme that holds `block`, shown for editing with the block selected.
void LearnerDesign::ShowLearnerBlock(const BlockPlace& block) {
  if (!designing_) DesignClicked();
  if (!designing_) return;
  ShowEditedScheme(static_cast<size_t>(block.Scheme));
  SelectCell(block.Row, block.Col);
}

// The change undone or redone is shown, in whichever scheme it was.
void LearnerDesign::UndoEdit() {
  if (!learner_ || !learner_->CanUndo()) return;
  shown_ = learner_->Undo();
  EditDone();
}

void LearnerDesign::RedoEdit() {
  if (!learner_ || !learner_->CanRedo()) return;
  shown_ = learner_->Redo();
  EditDone();
}

void LearnerDesign::EditDone() {
  KeepLearnerScheme();
  FillDesignProcedureItems();  // a header may have renamed its procedure
  ShowDesign();
}

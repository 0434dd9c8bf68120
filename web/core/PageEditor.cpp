#include "PageEditor.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/edit/BlockTextCheck.h"
#include "core/edit/CellSelection.h"
#include "core/edit/DesignTexts.h"
#include "core/model/Text1251.h"

namespace {

// A folder of its own for the task files read and written, emptied each time.
std::filesystem::path ScratchFile(std::string_view name) {
  const std::filesystem::path folder = std::filesystem::path(PageSession::Folder) / ".design";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  return folder / std::filesystem::path(std::string(name)).filename();
}

// Reads task file bytes into `scheme`: why they cannot be read, or an empty text.
std::string ReadTask(std::string_view name, std::string_view task, LearnerScheme& scheme) {
  const std::filesystem::path file = ScratchFile(name.empty() ? std::string_view("learner.task") : name);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  const bool written = out && std::fwrite(task.data(), 1, task.size(), out) == task.size();
  if (out) std::fclose(out);
  if (!written) return DesignTexts::NotAScheme();
  return ReadLearnerScheme(file, scheme);
}

// The bytes of a file; true (failed) when it cannot be read.
bool ReadBytes(const std::filesystem::path& file, std::string& bytes) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return true;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, got);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  return failed;
}

}  // namespace

std::string PageEditor::Begin(std::string_view kept) {
  End();
  if (!session_.Example() || !session_.Scheme()) return {};
  LearnerScheme scheme;
  std::string why;
  if (!kept.empty()) why = ReadTask("", kept, scheme);
  if (!why.empty()) {
    why = DesignTexts::KeptSchemeNotRead(why);
    scheme = {};
  }
  learner_ = std::make_unique<LearnerEditor>(scheme);
  row_ = col_ = 1;
  begunOn_ = opening_ = session_.Openings();
  Show();
  return why;
}

bool PageEditor::Designing() const {
  return learner_ && opening_ != 0 && opening_ == session_.Openings() && session_.Scheme();
}

bool PageEditor::Resume() {
  if (!Begun()) return false;
  opening_ = begunOn_;
  Show();
  return true;
}

bool PageEditor::HoldsBlocks(std::string_view task) {
  LearnerScheme scheme;
  return ReadTask("", task, scheme).empty() && (scheme.Main.size() > 2 || !scheme.Procedures.empty());
}

void PageEditor::Show() {
  if (!Designing()) return;
  SchemeData& d = *session_.Scheme();
  const SchemeLayout& layout = Main().Layout();
  d.Blocks = layout.Grid;
  d.LastBlRow = layout.Rows;
  d.LastBlCol = layout.Cols;
  row_ = std::clamp(row_, 1, d.LastBlRow);
  col_ = std::clamp(col_, 1, d.LastBlCol);
  d.CurRow = row_;
  d.CurCol = col_;
}

void PageEditor::Select(int row, int col) {
  if (!Designing() || row < 1 || col < 1 || row > Main().Layout().Rows || col > Main().Layout().Cols) return;
  row_ = row;
  col_ = col;
  Show();
}

BlockKind PageEditor::CellKind() const { return Main().Layout().Grid.Cell(row_, col_).Kind; }

BlockKind PageEditor::EditedKind() const { return Designing() ? ::EditedKind(Owner(), CellKind()) : BlockKind::None; }

bool PageEditor::Removable() const { return Designing() && ::Removable(Owner(), CellKind()); }

bool PageEditor::Compound() const {
  const SchemeStep* step = Designing() ? StepAt(Main().Steps(), Owner().Path) : nullptr;
  return step && Removable() && IsCompound(*step);
}

std::string PageEditor::Text() const {
  const SchemeStep* step = EditedKind() != BlockKind::None ? StepAt(Main().Steps(), Owner().Path) : nullptr;
  return step ? step->Text : std::string();
}

std::string PageEditor::Description() const {
  if (!Designing()) return {};
  const BlockElem& cell = Main().Layout().Grid.Cell(row_, col_);
  const BlockKind kind = Owner().Part == CellPart::EmptyPlace ? BlockKind::Empty : cell.Kind;
  return DesignTexts::CellDescription(row_, col_, kind, cell.Text);
}

std::string PageEditor::Insert(BlockKind kind, bool above, LoopKind loopType) {
  if (!Designing()) return {};
  const std::optional<StepPath> place = above ? Main().PlaceAbove(row_, col_) : Main().PlaceBelow(row_, col_);
  if (!place) return DesignTexts::NothingBelow();
  if (learner_->Insert(0, *place, Main().NewStep(kind, loopType))) return DesignTexts::SchemeFull();
  if (std::optional<std::pair<int, int>> cell = CellOfStep(Main().Layout(), *place)) {
    row_ = cell->first;
    col_ = cell->second;
  }
  Show();
  return {};
}

std::string PageEditor::Check(const std::string& text) const {
  const BlockKind kind = EditedKind();
  return kind == BlockKind::None ? std::string() : CheckBlockText(Main().Steps(), kind, TidyBlockText(kind, text));
}

std::string PageEditor::SetText(const std::string& text) {
  const BlockKind kind = EditedKind();
  if (kind == BlockKind::None || kind == BlockKind::Loop || kind == BlockKind::LoopEnd) return {};
  if (std::string why = Check(text); !why.empty()) return why;
  if (!learner_->SetText(0, Owner().Path, TidyBlockText(kind, text))) Show();
  return {};
}

LoopForm PageEditor::Loop() const {
  const BlockKind kind = EditedKind();
  const SchemeStep* step =
      kind == BlockKind::Loop || kind == BlockKind::LoopEnd ? StepAt(Main().Steps(), Owner().Path) : nullptr;
  return step ? ReadLoopForm(*step) : LoopForm{};
}

FormFault PageEditor::SetLoop(const LoopForm& form) {
  const BlockKind kind = EditedKind();
  if (kind != BlockKind::Loop && kind != BlockKind::LoopEnd) return {};
  LoopForm set = form;
  set.Type = Loop().Type;  // the loop's kind is not the form's to change
  if (FormFault fault = CheckLoopForm(Main().Steps(), set); fault.Failed()) return fault;
  if (!learner_->SetLoop(0, Owner().Path, set)) Show();
  return {};
}

void PageEditor::Withdraw() {
  if (!Designing()) return;
  learner_->WithdrawEdit();
  Show();
}

std::string PageEditor::Remove() {
  if (!Removable()) return {};
  if (learner_->Remove(0, Owner().Path)) return DesignTexts::CannotRemove();
  Show();
  return {};
}

void PageEditor::Undo() {
  if (!Designing() || !learner_->CanUndo()) return;
  (void)learner_->Undo();
  Show();
}

void PageEditor::Redo() {
  if (!Designing() || !learner_->CanRedo()) return;
  (void)learner_->Redo();
  Show();
}

std::string PageEditor::Open(std::string_view name, std::string_view task) {
  if (!Designing()) return {};
  LearnerScheme scheme;
  if (std::string why = ReadTask(name, task, scheme); !why.empty()) return DesignTexts::CannotOpen(Cp1251(name), why);
  learner_->Replace(scheme);
  row_ = col_ = 1;
  Show();
  return {};
}

std::string PageEditor::TaskFile() const {
  if (!learner_) return {};
  const std::filesystem::path file = ScratchFile("learner.task");
  std::string bytes;
  if (WriteLearnerScheme(file, learner_->Current()) || ReadBytes(file, bytes)) return {};
  return bytes;
}

void PageEditor::Debug() {
  if (!Resume()) return;
  End();
  session_.Debug();
}

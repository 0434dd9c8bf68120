/*
 * Holds one SchemeEditor for the main scheme at index 0 and one for each procedure after it, with
 * one undo history over all of them. An edit inside a scheme is undone by that scheme's own
 * editor, and only its index is recorded here. Adding, removing and replacing schemes are undone
 * by moving editors between schemes_ and a change's Kept list. Every new change clears the redo
 * list. Every mutating call returns true when it refuses and leaves nothing changed.
 */
#include "core/edit/LearnerEditor.h"

namespace {

// The main scheme keeps the editor's default ends. Each procedure gets procedure-begin and
// procedure-end ends.
std::vector<std::unique_ptr<SchemeEditor>> Editors(const LearnerScheme& scheme) {
  std::vector<std::unique_ptr<SchemeEditor>> editors;
  editors.push_back(std::make_unique<SchemeEditor>(scheme.Main));
  for (const StepList& procedure : scheme.Procedures)
    editors.push_back(std::make_unique<SchemeEditor>(procedure, BlockKind::ProcBegin, BlockKind::ProcEnd));
  return editors;
}

}  // namespace

LearnerEditor::LearnerEditor(const LearnerScheme& scheme) : schemes_(Editors(scheme)) {}

LearnerScheme LearnerEditor::Current() const {
  LearnerScheme scheme;
  scheme.Main = schemes_.front()->Steps();
  for (size_t k = 1; k < schemes_.size(); ++k) scheme.Procedures.push_back(schemes_[k]->Steps());
  return scheme;
}

// The scheme editors return true when they refuse. Only an accepted edit enters the history, and
// the refusal is passed back.
bool LearnerEditor::Record(size_t k, bool refused) {
  if (!refused) Push({What::Edit, k, {}});
  return refused;
}

void LearnerEditor::Push(Change change) {
  undo_.push_back(std::move(change));
  redo_.clear();
}

bool LearnerEditor::Insert(size_t k, const StepPath& place, SchemeStep step) {
  // An index past the last scheme is refused, and the insert is not attempted.
  return k >= Count() || Record(k, schemes_[k]->Insert(place, std::move(step)));
}

bool LearnerEditor::Remove(size_t k, const StepPath& path) {
  return k >= Count() || Record(k, schemes_[k]->Remove(path));
}

bool LearnerEditor::SetText(size_t k, const StepPath& path, const std::string& text) {
  return k >= Count() || Record(k, schemes_[k]->SetText(path, text));
}

bool LearnerEditor::SetLoop(size_t k, const StepPath& loopPath, const LoopForm& form) {
  return k >= Count() || Record(k, schemes_[k]->SetLoop(loopPath, form));
}

bool LearnerEditor::AddProcedure() {
  // A procedure can be added only while Count() is at most MaxProcs.
  if (Count() > MaxProcs) return true;
  schemes_.push_back(std::make_unique<SchemeEditor>(StepList{}, BlockKind::ProcBegin, BlockKind::ProcEnd));
  Push({What::Added, Count() - 1, {}});
  return false;
}

bool LearnerEditor::RemoveProcedure(size_t k) {
  // The main scheme at index 0 can never be removed.
  if (k == 0 || k >= Count()) return true;
  Change change{What::Removed, k, {}};
  // Toggle moves the editor into the change. Undoing puts back that same editor, together with its
  // own edit history, at index k.
  Toggle(change);
  Push(std::move(change));
  return false;
}

void LearnerEditor::Replace(const LearnerScheme& scheme) {
  Change change{What::Replaced, 0, Editors(scheme)};
  // The new editors are swapped in and the old ones are held in the change. Undo and redo swap
  // them back and forth.
  schemes_.swap(change.Kept);
  Push(std::move(change));
}

void LearnerEditor::Toggle(Change& change) {
  // An empty Kept takes the editor at Scheme out, and a full one puts it back at Scheme. The same
  // call therefore both does and undoes an add or a removal.
  const auto at = schemes_.begin() + static_cast<std::ptrdiff_t>(change.Scheme);
  if (change.Kept.empty()) {
    change.Kept.push_back(std::move(*at));
    schemes_.erase(at);
  } else {
    schemes_.insert(at, std::move(change.Kept.front()));
    change.Kept.clear();
  }
}

size_t LearnerEditor::Apply(Change& change, bool back) {
  switch (change.Kind) {
    case What::Edit:
      back ? schemes_[change.Scheme]->Undo() : schemes_[change.Scheme]->Redo();
      return change.Scheme;
    case What::Added:
    case What::Removed:
      Toggle(change);
      // Returns the scheme to show: the one just put back, or the main scheme 0 once a scheme has
      // been taken out.
      return change.Kept.empty() ? change.Scheme : 0;
    case What::Replaced:
      schemes_.swap(change.Kept);
      return 0;
  }
  // Reached only for a Kind outside the listed values.
  return 0;
}

size_t LearnerEditor::Undo() {
  if (undo_.empty()) return 0;
  Change change = std::move(undo_.back());
  undo_.pop_back();
  // `true` marks an undo. Whichever way it is applied, the change moves to the opposite list.
  size_t shown = Apply(change, true);
  redo_.push_back(std::move(change));
  return shown;
}

size_t LearnerEditor::Redo() {
  if (redo_.empty()) return 0;
  Change change = std::move(redo_.back());
  redo_.pop_back();
  size_t shown = Apply(change, false);
  undo_.push_back(std::move(change));
  return shown;
}

// Only an Edit on top of the history is withdrawn. The scheme that took the edit withdraws it, and
// its record is dropped without going to the redo list, unlike in Undo.
void LearnerEditor::WithdrawEdit() {
  if (undo_.empty() || undo_.back().Kind != What::Edit) return;
  schemes_[undo_.back().Scheme]->Withdraw();
  undo_.pop_back();
}

/*
 * Keeps one scheme's step tree, its layout, and two stacks of whole earlier and later step lists.
 * Each edit copies the steps, changes the copy and passes it to Keep, which lays it out and only
 * then pushes the old steps for undo, clears redo and takes the copy with its new layout. An edit
 * refused at any point leaves the steps, the layout and both stacks as they were. PlaceBelow and
 * PlaceAbove read the layout's owner of a cell to find the path an insertion there would take.
 */
#include "core/edit/SchemeEditor.h"

#include <set>

namespace {

// Goes through branches and bodies at every depth, so a nested loop's name is taken as well.
void CollectLoopNames(const StepList& steps, std::set<std::string>& names) {
  for (const SchemeStep& step : steps) {
    if (step.Kind == BlockKind::Loop) names.insert(LoopName(step));
    CollectLoopNames(step.Yes, names);
    CollectLoopNames(step.No, names);
    CollectLoopNames(step.Body, names);
  }
}

}  // namespace

SchemeEditor::SchemeEditor(StepList steps, BlockKind beginKind, BlockKind endKind)
    : beginKind_(beginKind), endKind_(endKind), steps_(std::move(steps)) {
  // The layout's result is not checked here, which is why the steps passed in must fit the grid.
  if (steps_.empty()) steps_ = {SchemeStep{beginKind, {}, {}, {}, {}, {}}, SchemeStep{endKind, {}, {}, {}, {}, {}}};
  (void)LayOutScheme(steps_, layout_);
}

// The begin and end kinds are this editor's own, so a procedure's editor holds its header and end
// blocks in place.
bool SchemeEditor::IsFixed(const SchemeStep& step) const { return step.Kind == beginKind_ || step.Kind == endKind_; }

std::optional<StepPath> SchemeEditor::PlaceBelow(int r, int c) const {
  if (!InGrid(r, c)) return std::nullopt;
  const CellOwner& owner = layout_.Owner(r, c);
  switch (owner.Part) {
    case CellPart::Block:
      if (layout_.Grid.Cell(r, c).Kind == endKind_) return std::nullopt;
      return After(owner.Path);
    case CellPart::ForkHead:
      return Into(owner.Path, Branch::Yes);
    case CellPart::NoBranchStart:
      return Into(owner.Path, Branch::No);
    case CellPart::LoopHead:
      return Into(owner.Path, Branch::Body);
    case CellPart::ForkJoin:
    case CellPart::LoopEnd:
      return After(owner.Path);
    case CellPart::EmptyPlace:
      return owner.Path;
    case CellPart::None:
      break;
  }
  return std::nullopt;
}

std::optional<StepPath> SchemeEditor::PlaceAbove(int r, int c) const {
  if (!InGrid(r, c)) return std::nullopt;
  const CellOwner& owner = layout_.Owner(r, c);
  switch (owner.Part) {
    case CellPart::Block:
      if (layout_.Grid.Cell(r, c).Kind == beginKind_) return std::nullopt;
      return owner.Path;
    case CellPart::ForkHead:
    case CellPart::LoopHead:
    case CellPart::EmptyPlace:
      return owner.Path;
    case CellPart::NoBranchStart:
      return Into(owner.Path, Branch::No);
    case CellPart::LoopEnd: {
      const SchemeStep* loop = StepAt(steps_, owner.Path);
      // Above a loop's end is the place after the body's last step: a body of three steps gives
      // index 3.
      return Into(owner.Path, Branch::Body, loop ? loop->Body.size() : 0);
    }
    case CellPart::ForkJoin:
    case CellPart::None:
      break;
  }
  return std::nullopt;
}

SchemeStep SchemeEditor::NewStep(BlockKind kind, LoopKind loopType) const {
  SchemeStep step{kind, {}, {}, {}, {}, {}};
  if (kind != BlockKind::Loop) return step;
  std::set<std::string> names;
  CollectLoopNames(steps_, names);
  int number = 1;
  while (names.count("L" + std::to_string(number))) ++number;
  WriteLoopForm(LoopForm{loopType, {}, {}, {}, {}, {}}, "L" + std::to_string(number), step);
  return step;
}

bool SchemeEditor::Insert(const StepPath& place, SchemeStep step) {
  StepList edited = steps_;
  StepList* list = ListOf(edited, place);
  // The last hop's index is the position in the target list; a path with no hops means position 0
  // of the top list.
  size_t index = place.Hops.empty() ? 0 : place.Hops.back().second;
  if (!list || index > list->size()) return true;
  // Position 0 of the top list lies before the begin block, and a position just after an end-kind
  // step lies past the end block; both are refused.
  bool beforeBegin = list == &edited && index == 0;
  bool afterEnd = index > 0 && (*list)[index - 1].Kind == endKind_;
  if (beforeBegin || afterEnd || IsFixed(step)) return true;
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(step));
  return Keep(std::move(edited));
}

bool SchemeEditor::Remove(const StepPath& path) {
  StepList edited = steps_;
  StepList* list = ListOf(edited, path);
  SchemeStep* step = StepAt(edited, path);
  if (!step || IsFixed(*step)) return true;
  // The step is erased by the last hop's index; a fork or loop takes its branches or body with it.
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(path.Hops.back().second));
  return Keep(std::move(edited));
}

bool SchemeEditor::SetText(const StepPath& path, const std::string& text) {
  StepList edited = steps_;
  SchemeStep* step = StepAt(edited, path);
  // Text equal to the old one is refused, so no undo entry records a change that did nothing.
  if (!step || step->Kind == BlockKind::Loop || step->Text == text) return true;
  step->Text = text;
  return Keep(std::move(edited));
}

bool SchemeEditor::SetLoop(const StepPath& loopPath, const LoopForm& form) {
  StepList edited = steps_;
  SchemeStep* step = StepAt(edited, loopPath);
  if (!step || step->Kind != BlockKind::Loop) return true;
  const SchemeStep before = *step;
  WriteLoopForm(form, LoopName(before), *step);
  // Rewriting with the loop's own name may reproduce the same texts; that is refused so no undo
  // entry is empty.
  if (*step == before) return true;
  return Keep(std::move(edited));
}

bool SchemeEditor::Keep(StepList edited) {
  SchemeLayout layout;
  // A copy that does not fit the grid is dropped before anything is changed.
  if (LayOutScheme(edited, layout)) return true;
  undo_.push_back(std::move(steps_));
  redo_.clear();
  steps_ = std::move(edited);
  layout_ = std::move(layout);
  return false;
}

void SchemeEditor::Undo() {
  if (undo_.empty()) return;
  redo_.push_back(std::move(steps_));
  steps_ = std::move(undo_.back());
  undo_.pop_back();
  (void)LayOutScheme(steps_, layout_);
}

void SchemeEditor::Redo() {
  if (redo_.empty()) return;
  undo_.push_back(std::move(steps_));
  steps_ = std::move(redo_.back());
  redo_.pop_back();
  (void)LayOutScheme(steps_, layout_);
}

void SchemeEditor::Withdraw() {
  if (undo_.empty()) return;
  Undo();
  // Undo has just pushed the edit onto redo; popping it makes the edit impossible to redo.
  redo_.pop_back();
}

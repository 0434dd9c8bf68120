/*
 * Helpers for the step tree. Paths are built by copying and adjusting the hop list, and ListOf and
 * StepAt follow a path down from the scheme's list.
 */
#include "core/edit/SchemeTree.h"

#include "core/blocks/LoopText.h"

bool ExitsAtHead(const SchemeStep& loop) {
  LoopKind type = SplitLoopText(loop.Text).Type;
  return type == LoopKind::While || type == LoopKind::For;
}

StepPath Into(const StepPath& path, Branch branch, size_t index) {
  StepPath inner = path;
  inner.Hops.emplace_back(branch, index);
  return inner;
}

StepPath WithIndex(const StepPath& path, size_t index) {
  StepPath moved = path;
  // Needs at least one hop; the last hop's branch is kept.
  moved.Hops.back().second = index;
  return moved;
}

StepPath After(const StepPath& path) { return WithIndex(path, path.Hops.back().second + 1); }

namespace {

StepList* SubList(SchemeStep& step, Branch branch) {
  if (step.Kind == BlockKind::Fork && branch == Branch::Yes) return &step.Yes;
  if (step.Kind == BlockKind::Fork && branch == Branch::No) return &step.No;
  if (step.Kind == BlockKind::Loop && branch == Branch::Body) return &step.Body;
  return nullptr;
}

}  // namespace

// Each hop's index picks a step of the current list, and the next hop's branch picks that step's
// sub-list. Example: {{Main, 3}, {Yes, 0}} gives the "да" list of main step 3. The last index is
// not checked, so a path to the place after a list's last step still yields that list.
StepList* ListOf(StepList& steps, const StepPath& path) {
  if (path.Hops.empty() || path.Hops.front().first != Branch::Main) return nullptr;
  StepList* list = &steps;
  for (size_t k = 1; k < path.Hops.size(); ++k) {
    size_t index = path.Hops[k - 1].second;
    if (index >= list->size()) return nullptr;
    list = SubList((*list)[index], path.Hops[k].first);
    if (!list) return nullptr;
  }
  return list;
}

SchemeStep* StepAt(StepList& steps, const StepPath& path) {
  StepList* list = ListOf(steps, path);
  // Here the last index must name an existing step.
  if (!list || path.Hops.back().second >= list->size()) return nullptr;
  return &(*list)[path.Hops.back().second];
}

const SchemeStep* StepAt(const StepList& steps, const StepPath& path) {
  return StepAt(const_cast<StepList&>(steps), path);  // the search itself changes nothing
}

// An edit session over the steps of one scheme. Every edit is laid out before it is kept, so an
// edit after which the scheme would not fit the grid is refused and the scheme stays as it was;
// every kept edit can be undone and redone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/edit/LoopForm.h"
#include "core/edit/SchemeLayout.h"
#include "core/edit/SchemeTree.h"

class SchemeEditor {
 public:
  // `steps` must fit the grid; an empty list starts from a begin and an end block.
  explicit SchemeEditor(StepList steps, BlockKind beginKind = BlockKind::Begin, BlockKind endKind = BlockKind::End);

  const StepList& Steps() const { return steps_; }
  const SchemeLayout& Layout() const { return layout_; }

  // Where a step inserted below cell (r, c) goes: after a block, at the start of a fork's "да"
  // branch (below its diamond) or "нет" branch (below its turn), after a fork (its join line),
  // at the start of a loop's body (below its head), after a loop (below its end), or into an
  // empty place. Nothing goes below the end block or a line.
  std::optional<StepPath> PlaceBelow(int r, int c) const;
  // Where a step inserted above cell (r, c) goes: before a block, fork or loop (so also after a
  // fork or loop, above what follows it), at the end of a loop's body (above its end), at the
  // start of a fork's "нет" branch (its turn), or into an empty place. Nothing goes above the
  // begin block or a line.
  std::optional<StepPath> PlaceAbove(int r, int c) const;

  // A new step of `kind`: a block with no text, a fork with two empty branches, or a loop of
  // `loopType` with an empty body and a name no other loop of the scheme has.
  SchemeStep NewStep(BlockKind kind, LoopKind loopType = LoopKind::While) const;

  // The edits; each returns true when it was refused and changed nothing.
  [[nodiscard]] bool Insert(const StepPath& place, SchemeStep step);
  // A fork or loop goes with everything inside it. The begin and end blocks stay.
  [[nodiscard]] bool Remove(const StepPath& path);
  // The text of a block or a fork; a loop's texts are set from its form only.
  [[nodiscard]] bool SetText(const StepPath& path, const std::string& text);
  // A loop's head and end, written from the form with the loop's own name.
  [[nodiscard]] bool SetLoop(const StepPath& loopPath, const LoopForm& form);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  void Undo();
  void Redo();
  // Undoes the last edit for good: it cannot be redone (a new block whose first edit is given up).
  void Withdraw();

 private:
  bool Keep(StepList edited);
  bool IsFixed(const SchemeStep& step) const;

  BlockKind beginKind_, endKind_;
  StepList steps_;
  SchemeLayout layout_;
  std::vector<StepList> undo_, redo_;
};

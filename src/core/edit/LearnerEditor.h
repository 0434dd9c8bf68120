// The learner's whole scheme being edited: the main scheme and each procedure in an edit session
// of its own, under one history, so that undo and redo walk every change in the order it was
// made, whichever scheme it was in: an edit of a scheme, a procedure added or removed, the
// whole scheme replaced by a new one.
#pragma once

#include <memory>
#include <vector>

#include "core/edit/LearnerScheme.h"
#include "core/edit/SchemeEditor.h"

class LearnerEditor {
 public:
  explicit LearnerEditor(const LearnerScheme& scheme = {});

  // Scheme 0 is the main scheme, scheme k procedure k.
  size_t Count() const { return schemes_.size(); }
  const SchemeEditor& Scheme(size_t k) const { return *schemes_[k]; }
  LearnerScheme Current() const;

  // The edits of scheme k; each returns true when it was refused and changed nothing.
  [[nodiscard]] bool Insert(size_t k, const StepPath& place, SchemeStep step);
  [[nodiscard]] bool Remove(size_t k, const StepPath& path);
  [[nodiscard]] bool SetText(size_t k, const StepPath& path, const std::string& text);
  [[nodiscard]] bool SetLoop(size_t k, const StepPath& loopPath, const LoopForm& form);

  // A new procedure, from its header block (with no header yet) to its end block, as the last
  // scheme; refused (true) when there are as many procedures as a scheme may call.
  [[nodiscard]] bool AddProcedure();
  // Procedure k (1 and up) goes; refused (true) for the main scheme or a scheme not there.
  [[nodiscard]] bool RemoveProcedure(size_t k);
  // The whole scheme replaced, as by a new scheme or one opened from a file.
  void Replace(const LearnerScheme& scheme);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // Each returns the scheme the change was in, or the main scheme when the change took a
  // procedure away or replaced the whole scheme.
  size_t Undo();
  size_t Redo();
  // Undoes the last change for good when it was an edit: it cannot be redone.
  void WithdrawEdit();

 private:
  enum class What { Edit, Added, Removed, Replaced };
  struct Change {
    What Kind;
    size_t Scheme = 0;
    // What the change took out: the removed procedure (while removed), or the schemes before a
    // replacement (or after it, once undone).
    std::vector<std::unique_ptr<SchemeEditor>> Kept;
  };

  bool Record(size_t k, bool refused);
  void Push(Change change);
  size_t Apply(Change& change, bool back);
  void Toggle(Change& change);  // a procedure added or removed: in if it is out, out if it is in

  std::vector<std::unique_ptr<SchemeEditor>> schemes_;
  std::vector<Change> undo_, redo_;
};

// The learner's own scheme in the page, built as the window's design mode builds it: a cell
// of the scheme selected (by a click or the arrow keys), a palette block put in below it (or
// above it), a block's text set once the engine's analysis finds nothing wrong in it, a step
// taken out, every change undone and redone; the scheme as a task file to keep and to save,
// a task file opened in its place, and " Отладка ", which runs it.
//
// The scheme is built on the worked example open in the session: while designing, its grid is
// laid out into the session's data module, the selected cell as the current block, so that
// the page draws and names it as it draws and names a run. Only the main scheme is built here;
// the section of procedures builds no procedures in the page.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PageSession.h"
#include "core/edit/LearnerEditor.h"
#include "core/edit/LoopForm.h"

class PageEditor {
 public:
  explicit PageEditor(PageSession& session) : session_(session) {}

  // Design mode begins on the worked example open, with the scheme of the task file `kept`
  // (Windows-1251 bytes), or with an empty one when `kept` is empty or cannot be read. Returns
  // the message of a kept scheme that was not read (Windows-1251), or an empty text. Nothing
  // begins without a worked example (see Designing).
  std::string Begin(std::string_view kept);
  // Design mode goes on with the scheme begun on the scheme open, as it was left (true), or
  // does not, when none was begun on it (false).
  bool Resume();
  // A scheme was begun on the scheme open: it can be resumed and debugged.
  bool Begun() const { return learner_ && begunOn_ == session_.Openings() && session_.Scheme(); }
  // Design mode ends: the scheme stays as it is in the data module.
  void End() { opening_ = 0; }
  // True while designing on the scheme open in the session, which a new opening ends.
  bool Designing() const;
  // A kept scheme is worth offering again when it can be read and holds more than its ends.
  static bool HoldsBlocks(std::string_view task);

  // The cell selected; outside the used part of the grid nothing changes.
  void Select(int row, int col);
  int SelectedRow() const { return row_; }
  int SelectedCol() const { return col_; }
  // The selected cell: the kind its text is edited as (BlockKind::None: none), whether it can be taken
  // out, whether it is a fork or loop (taken out with all inside it), its text, and what it
  // holds in words for a screen reader.
  BlockKind EditedKind() const;
  bool Removable() const;
  bool Compound() const;
  std::string Text() const;
  std::string Description() const;

  // The edits; each gives back the message that refused it (Windows-1251), empty when done.
  // A new block of `kind` (a loop of `loopType`) below the selected cell or above it, selected
  // then.
  std::string Insert(BlockKind kind, bool above, LoopKind loopType = LoopKind::While);
  // The selected block's text (Windows-1251), checked as the engine analyses it: the engine's
  // message keeps the text out.
  std::string Check(const std::string& text) const;
  std::string SetText(const std::string& text);
  // The form of the selected loop (its head or its end), and the form set once its check finds
  // nothing wrong: the check's message and the field it is about.
  LoopForm Loop() const;
  FormFault SetLoop(const LoopForm& form);
  // The block just put in goes again, for good, when its first text is given up.
  void Withdraw();
  std::string Remove();
  void Undo();
  void Redo();
  bool CanUndo() const { return learner_ && learner_->CanUndo(); }
  bool CanRedo() const { return learner_ && learner_->CanRedo(); }
  // A task file `name` read in place of the scheme, a change that can be undone; the message
  // why it cannot be, naming the file.
  std::string Open(std::string_view name, std::string_view task);

  // The scheme as a task file, Windows-1251 with CR LF as the window saves it; empty when it
  // could not be written.
  std::string TaskFile() const;
  // " Отладка ": design mode ends and the scheme begun runs with the whole demonstration.
  void Debug();

 private:
  // The scheme laid out into the data module, the selected cell kept inside it and current.
  void Show();
  const SchemeEditor& Main() const { return learner_->Scheme(0); }
  const CellOwner& Owner() const { return Main().Layout().Owner(row_, col_); }
  BlockKind CellKind() const;

  PageSession& session_;
  std::unique_ptr<LearnerEditor> learner_;
  long begunOn_ = 0;  // the session's opening the scheme was begun on
  long opening_ = 0;  // the session's opening designed in, 0 when not designing
  int row_ = 1, col_ = 1;
};

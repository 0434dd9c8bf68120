// The learner's own scheme in the page, built as the window's design mode builds it: a cell
// of the scheme selected (by a click or the arrow keys), a palette block put in below it (or
// above it), a block's text set once the engine's analysis finds nothing wrong in it, a step
// taken out, every change undone and redone; the scheme as a task file to keep and to save,
// a task file opened in its place, and " Отладка ", which runs it.
//
// The scheme is built on the worked example open in the session: while designing, its grid is
// laid out into the session's data module, the selected cell as the current block, so that
// the page draws and names it as it draws and names a run. In the section of procedures the
// learner builds procedures too: each from its header block, shown for editing in place of the
// main scheme, and called from a call block.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PageSession.h"
#include "core/edit/LearnerEditor.h"
#include "core/edit/LoopForm.h"
#include "core/edit/ProcCallForm.h"
#include "core/edit/ProcHeaderForm.h"
#include "core/run/OwnTestData.h"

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
  // out, whether it is a fork or loop (taken out with all inside it) or a procedure's header
  // (the procedure goes), its text, and what it holds in words for a screen reader.
  BlockKind EditedKind() const;
  bool Removable() const;
  bool Compound() const;
  bool ProcedureHeader() const;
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
  // The form of the selected procedure header, and the form set once its check finds nothing
  // wrong; the procedure's name must differ from the other procedures' names.
  HeaderForm Header() const;
  FormFault SetHeader(const HeaderForm& form);
  // The procedures a call may name: the learner's that have a name, each by its header; the
  // form of the selected call (for the procedure it names, when it is one of them); and the
  // call set to procedure `k` of them with the actual parameters of `form`, once its check
  // finds nothing wrong.
  std::vector<ProcParams> Callable() const;
  CallForm Call() const;
  FormFault SetCall(size_t k, const CallForm& form);
  // The block just put in goes again, for good, when its first text is given up.
  void Withdraw();
  std::string Remove();
  void Undo();
  void Redo();
  bool CanUndo() const { return learner_ && learner_->CanUndo(); }
  bool CanRedo() const { return learner_ && learner_->CanRedo(); }
  // The schemes being built: 0 the main scheme, k procedure k. The one shown for editing, and
  // each procedure's item in the procedures menu.
  size_t Shown() const { return shown_; }
  size_t Count() const { return learner_ ? learner_->Count() : 0; }
  std::string ProcedureItem(size_t k) const;
  void ShowScheme(size_t k);
  // A new procedure, shown with its header selected; true (refused) when there are as many as
  // a scheme may call.
  bool CanAddProcedure() const { return Designing() && learner_->Count() <= MaxProcs; }
  [[nodiscard]] bool AddProcedure();
  // A task file `name` read in place of the scheme, a change that can be undone; the message
  // why it cannot be, naming the file.
  std::string Open(std::string_view name, std::string_view task);
  // "Новая схема": an empty scheme in place of the one being built, a change that can be undone.
  void NewScheme();

  // The scheme as a task file, Windows-1251 with CR LF as the window saves it; empty when it
  // could not be written.
  std::string TaskFile() const;
  // " Отладка ": design mode ends and the scheme begun runs with the whole demonstration on the
  // worked example's test lines, its procedures (in the section of procedures) the procedure
  // table of the run.
  void Debug();
  // " Свои данные ": the fields of the learner's own data for the main scheme begun, with the
  // values given last; the data checked as the engine reads a test line (the message that
  // refuses them, Windows-1251, or an empty text) and kept; and the scheme run as " Отладка "
  // runs it, on the test line of the data kept.
  OwnTestData OwnFields() const;
  std::string SetOwnData(const OwnTestData& data);
  void DebugOwn();

 private:
  // The scheme laid out into the data module, the selected cell kept inside it and current.
  void Show();
  const SchemeEditor& Edited() const { return learner_->Scheme(shown_); }
  const CellOwner& Owner() const { return Edited().Layout().Owner(row_, col_); }
  BlockKind CellKind() const;
  // The selected step where its form is of `kind`; none otherwise.
  const SchemeStep* EditedStep(BlockKind kind) const;
  void InstallProcedures();
  void Replace(const LearnerScheme& scheme);  // in place of the scheme, a change that can be undone
  void StartDebugRun(const std::vector<std::string>& testLines);

  PageSession& session_;
  std::unique_ptr<LearnerEditor> learner_;
  long begunOn_ = 0;     // the session's opening the scheme was begun on
  long opening_ = 0;     // the session's opening designed in, 0 when not designing
  size_t shown_ = 0;     // the scheme shown: 0 the main one, k procedure k
  OwnTestData ownData_;  // the learner's own data, as last given
  int row_ = 1, col_ = 1;
};

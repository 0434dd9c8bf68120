/*
 * Executes a flowchart scheme block by block for the demonstration, driven by the window's
 * commands and drawing through EngineView. RunProgram puts the cursor on cell (1,1). Each
 * NextBlockCommand first moves from the current cell by its kind, passing over empty cells, then
 * executes the cell it reached. So a block's outcome (held_, loopType_, counter_) is read by the
 * movement of the next command. Execution parses block text into the shared SchemeData d_, draws
 * trace lines in the row's band and shows guidance, with parses and cell comments cached in
 * prepared_. An end block moves on to the next test line, and a procedure call swaps the grid for
 * the procedure's scheme until its end block restores the caller.
 */
#include "core/run/Engine.h"

#include "core/blocks/Assignment.h"
#include "core/blocks/Conditions.h"
#include "core/blocks/ForLoop.h"
#include "core/blocks/InOutList.h"
#include "core/blocks/LoopText.h"
#include "core/blocks/TableDecl.h"
#include "core/blocks/TestData.h"
#include "core/blocks/VarDecl.h"
#include "core/files/FileMessages.h"
#include "core/files/SchemeFile.h"
#include "core/files/TextFile.h"
#include "core/model/Text1251.h"
#include "core/procs/CallerContext.h"
#include "core/procs/FormalParams.h"
#include "core/procs/ParamPassing.h"
#include "core/procs/ProcCall.h"
#include "core/procs/ProcHeader.h"
#include "core/run/EngineMessages.h"
#include "core/run/TestLineResults.h"
#include "core/texts/MemoryViewTexts.h"

namespace {

// Where the trace lines sit in a row's band of 70 pixels, from its top.
constexpr int kConditionLine = 12;   // a condition, with its verdict below it
// The verdict sits below its condition: at 12 + 17 = 29 under a fork or loop condition, and at 19
// + 17 = 36 under a counter's condition.
constexpr int kVerdictGap = 17;      // from a condition to its "- Истина" or "- Ложь"
constexpr int kAssignmentLine = 17;  // "target = value"
constexpr int kCounterLine = 2;      // a "ДЛЯ" counter's value, with its condition below
constexpr int kCounterConditionLine = 19;
// The line of item k of an input or output list: 13 pixels apart from the top.
constexpr int ItemLine(int k) { return 1 + 13 * (k - 1); }

// A variable or a table element (an item with a first index) is one value, entered or printed in a
// single field. An item naming a whole table goes through a table view instead.
bool IsSingleValue(const InOutElem& item) { return item.Kind == ItemKind::Var || !item.Index1.empty(); }

// "ПОКА" and "ДЛЯ" loops decide at their head, "ДО" loops at their end.
bool IsCheckedAtHead(LoopKind loopType) { return loopType == LoopKind::While || loopType == LoopKind::For; }

// Blocks after which the names of the tables may have changed: declarations, and the calls and
// returns that bring another scheme's names.
bool DeclaresNames(BlockKind kind) {
  // After one of these kinds executes, ExecuteCurrent sets namesMayChange_, so the next executed
  // block rechecks the prepared names against the tables then in scope.
  return kind == BlockKind::VarDecl || kind == BlockKind::TableDecl || kind == BlockKind::ProcCall ||
         kind == BlockKind::ProcEnd;
}

}  // namespace

// Holds references only: the scheme data and the view must outlive the engine.
Engine::Engine(SchemeData& d, EngineView& view) : d_(d), view_(view) {}

Engine::~Engine() = default;

// --- the guidance field -------------------------------------------------------------------

void Engine::ShowParagraph(ShownParagraph p, bool append) {
  help_.Show(std::move(p), append);
  view_.ShowGuidanceField(help_);
}

// A fresh paragraph that nothing keeps; it is rebuilt each time its text is shown.
ShownParagraph Engine::OnceShown(std::string text) {
  return std::make_shared<const GuidanceParagraph>(GuidanceLine(std::move(text)));
}

// Asks the view to keep the paragraph's shown form, so the same paragraph can be shown again by
// the caches in Message and ShowCellComment.
ShownParagraph Engine::KeptToShowAgain(std::string text) const {
  auto p = std::make_shared<GuidanceParagraph>(GuidanceLine(std::move(text)));
  view_.KeepShownForm(*p);
  return p;
}

// Kept paragraphs are cached by guidance number. A number past the end of messages_ is built once
// and not kept.
ShownParagraph Engine::Message(GuidanceNumber number) {
  const std::string_view text = GuidanceMessage(d_, number);
  if (Index(number) >= messages_.size()) return OnceShown(std::string(text));
  KeptMessage& kept = messages_[Index(number)];
  // The cache is keyed on the text's address, not its content. When GuidanceMessage hands back
  // another string for the number, the paragraph is rebuilt.
  if (kept.Source != text.data()) {
    kept.Source = text.data();
    kept.Paragraph = KeptToShowAgain(std::string(text));
  }
  return kept.Paragraph;
}

void Engine::ShowGuidance(GuidanceNumber number, bool append) {
  if (view_.Shows(EventKind::Guidance)) ShowParagraph(Message(number), append);
}

void Engine::ShowStepComment(StepComment number, const std::string& data) {
  if (!view_.Shows(EventKind::Guidance)) return;
  ShowParagraph(OnceShown(StepCommentText(number, data)), false);
}

// Cached per scheme, row and column: the first execution of a cell builds the comment and later
// executions reuse it. So `data` must read the same at each execution of the cell, which is why
// ExecAssign sends element targets to ShowStepComment.
void Engine::ShowCellComment(StepComment number, std::string_view data, const LoopFields& loop) {
  if (!view_.Shows(EventKind::Guidance)) return;
  ShownParagraph& comment = prepared_.CommentOf(SchemeInGrid(), d_.CurRow, d_.CurCol);
  if (!comment) comment = KeptToShowAgain(StepCommentText(number, data, loop));
  ShowParagraph(comment, false);
}

void Engine::ShowTaskText(TaskMode mode) {
  if (view_.Shows(EventKind::Problem)) view_.ShowProblemField(TaskParagraph(d_, mode));
}

// --- the demonstration ---------------------------------------------------------------------

void Engine::ShowIntroduction() {
  ShowTaskText(TaskMode::ProblemAndTest);
  ShowGuidance(GuidanceNumber::ReadTheProblem);
  ShowGuidance(GuidanceNumber::ClickStart, true);
}

void Engine::StartDemonstration() {
  RewindTestLines();
  view_.DrawWholeScheme();
  ShowGuidance(GuidanceNumber::ClickRun);
  view_.DemonstrationStarted();
}

// --- run buttons --------------------------------------------------------------------------

void Engine::RunProgram() {
  if (!waitsForNextTest_) RewindTestLines();
  // Parses and cell comments of the previous run are dropped. Setting namesMayChange_ makes the
  // first executed block check names.
  prepared_.Clear();
  namesMayChange_ = true;
  runToEnd_ = false;
  waitsForNextTest_ = false;
  running_ = true;
  view_.ClearTrace();
  // The cursor starts on the begin block; the first NextBlockCommand moves down from it before
  // executing anything.
  d_.CurRow = 1;
  d_.CurCol = 1;
  view_.PositionBlock();
  // The parameter counts are reset only for the main scheme; a procedure run on its own keeps
  // them.
  if (!d_.InProcedure) d_.ParamVarCount = d_.ParamVectCount = d_.ParamMatrCount = 0;
  view_.RunStarted();
  ShowGuidance(GuidanceNumber::ClickNextBlock);
}

void Engine::NextBlockCommand() {
  // Does nothing when no run is going or the current cell cannot be left. Empty cells are moved
  // through, never executed.
  if (!running_ || MoveFromCurrent()) return;
  while (d_.Blocks.Cell(d_.CurRow, d_.CurCol).Kind == BlockKind::Empty)
    if (MoveFromCurrent()) return;
  ExecuteCurrent();
}

void Engine::ToEndCommand() {
  runToEnd_ = true;
  view_.RunToEndStarted();
  ShowGuidance(GuidanceNumber::ClickAbort);
  // The loop also ends when a test line that is not the last has ended: the run then waits
  // for "Исполнить алгоритм" with no current cell.
  while (running_ && runToEnd_) {
    NextBlockCommand();
    view_.ProcessEvents();
  }
  runToEnd_ = false;
}

void Engine::AbortCommand() {
  running_ = false;
  waitsForNextTest_ = false;
  // Aborting inside a procedure first puts the caller's grid back, so the run ends on the main
  // scheme.
  if (d_.InProcedure) {
    RestoreCallerContext(d_, view_);
    PrepareProgramEnter();
    d_.InProcedure = false;
  }
  // The view is positioned at the first cell, then the cursor is set to 0,0 so that no cell is
  // current while the scheme is redrawn.
  d_.CurRow = d_.CurCol = 1;
  view_.PositionBlock();
  d_.CurRow = d_.CurCol = 0;
  view_.DrawWholeScheme();
  view_.RunStopped();
  ShowGuidance(nameChooser_ ? GuidanceNumber::RunAbortedWithChooser : GuidanceNumber::RunAborted);
}

void Engine::RewindTestLines() {
  outputChecks_.clear();
  // Earlier output checks are always dropped. The first test line is re-parsed only when another
  // line is current and the example has test lines.
  if (d_.TestNo == 1 || d_.TestCount < 1) return;
  d_.TestNo = 1;
  (void)ParseTestLine(d_, d_.TestLines[0]);  // it parsed when the example was installed
  ShowTaskText(TaskMode::ProblemAndTest);
}

void Engine::StopRun() {
  running_ = false;
  view_.RunStopped();
}

// --- movement -----------------------------------------------------------------------------

// The movement functions return true when the flow cannot move on; the current cell then
// stays where it was.

// Moves to a cell; a move that would leave the grid fails.
bool Engine::StepTo(int row, int col) {
  // The cursor changes only on success; true means the target cell lies outside the grid.
  if (!InGrid(row, col)) return true;
  d_.CurRow = row;
  d_.CurCol = col;
  return false;
}

bool Engine::MoveFromCurrent() {
  // lastKind_ records the kind of the block being left. ForCounterStep passes it, with the last
  // loop's name, to StepForLoop.
  if (!InGrid(d_.CurRow, d_.CurCol)) return true;
  const BlockElem& cell = d_.Blocks.Cell(d_.CurRow, d_.CurCol);
  lastKind_ = cell.Kind;
  // A cell past the last used row or column, or a None cell, ends the flow.
  if (d_.CurRow > d_.LastBlRow || d_.CurCol > d_.LastBlCol || cell.Kind == BlockKind::None) return true;
  const int startRow = d_.CurRow, startCol = d_.CurCol;
  // MoveByKind returns false after moving. On true it may have changed nothing or may have failed
  // midway, so the start cell is put back.
  if (!MoveByKind(cell)) return false;
  d_.CurRow = startRow;
  d_.CurCol = startCol;
  return true;
}

bool Engine::MoveByKind(const BlockElem& cell) {
  switch (cell.Kind) {
    case BlockKind::Begin:
    case BlockKind::ProcBegin:
      return StepTo(d_.CurRow + 1, d_.CurCol);
    case BlockKind::Input:
    case BlockKind::Output:
    case BlockKind::Assign:
    case BlockKind::TableDecl:
    case BlockKind::VarDecl:
    case BlockKind::ProcCall:
    case BlockKind::Empty:
      return MoveFromFlowBlock(cell);
    case BlockKind::Fork:
      return MoveFromFork();
    case BlockKind::Loop:
      return MoveFromLoopHead(cell);
    case BlockKind::LoopEnd:
      return MoveFromLoopEnd(cell);
    default:
      return true;  // end blocks, connectors and unknown kinds stop the step
  }
}

// Down; at the end of a branch first left along the join line to the join point.
bool Engine::MoveFromFlowBlock(const BlockElem& cell) {
  // At a branch end the walk goes left over Pass and join-line cells and then steps down. Example:
  // a block at (5,3) ending its branch, with (5,2) a Pass cell and (5,1) the fork's column, steps
  // to (6,1). Walking past column 1 stops the flow.
  int c = d_.CurCol;
  const int r = d_.CurRow;
  if (cell.Arrow == ArrowKind::BranchEnd || cell.Arrow == ArrowKind::Pass) {
    do {
      if (--c < 1) return true;
    } while (d_.Blocks.Cell(r, c).Arrow == ArrowKind::Pass || d_.Blocks.Cell(r, c).Kind == BlockKind::JoinLine);
  }
  return StepTo(r + 1, c);
}

// Down on "да"; on "нет" right to the turn cell and down from there.
bool Engine::MoveFromFork() {
  // held_ is the verdict of the fork just executed. On "нет" the scan goes right to the ForkTurn
  // cell: a fork at (4,1) whose turn is at (4,3) steps to (5,3). No turn before LastBlCol or
  // MaxCols stops the flow.
  int c = d_.CurCol;
  const int r = d_.CurRow;
  if (!held_) {
    do {
      if (++c > d_.LastBlCol || c > MaxCols) return true;
    } while (d_.Blocks.Cell(r, c).Kind != BlockKind::ForkTurn);
  }
  return StepTo(r + 1, c);
}

// Into the body; a "ПОКА" or "ДЛЯ" loop whose condition failed leaves past its end cell.
bool Engine::MoveFromLoopHead(const BlockElem& cell) {
  // loopType_ and held_ come from ExecLoopHead on this same cell. A failed "ПОКА" or "ДЛЯ" scans
  // down for the LoopEnd of the same Level and steps to the row below it. The scan also stops at
  // LastBlRow - 1 without a match. A "ДО" head always enters its body.
  int r = d_.CurRow;
  const int c = d_.CurCol;
  if (IsCheckedAtHead(loopType_) && !held_) {
    const BlockGrid& g = d_.Blocks;
    do {
      if (++r > MaxRows) return true;
    } while (!(g.Cell(r, c).Kind == BlockKind::LoopEnd && g.Cell(r, c).Level == cell.Level) && r < d_.LastBlRow - 1);
  }
  return StepTo(r + 1, c);
}

// A "ДО" loop whose condition holds goes on down; otherwise back up to the loop's head.
bool Engine::MoveFromLoopEnd(const BlockElem& cell) {
  // Going back up lands on the loop head itself, so the next command executes the head again. For
  // "ПОКА" and "ДЛЯ" that re-tests or steps the counter. The upward scan stops at row 2 when no
  // head of the same Level is found.
  int r = d_.CurRow;
  const int c = d_.CurCol;
  if (loopType_ == LoopKind::Until && held_) return StepTo(r + 1, c);
  if (!IsCheckedAtHead(loopType_) && loopType_ != LoopKind::Until) {
    d_.ShowError(EngineMessages::UnknownLoopType(r, c));
    StopRun();
    return true;
  }
  const BlockGrid& g = d_.Blocks;
  do {
    --r;
  } while (r > 1 && !(g.Cell(r, c).Kind == BlockKind::Loop && g.Cell(r, c).Level == cell.Level));
  return StepTo(r, c);
}

// --- execution ----------------------------------------------------------------------------

void Engine::Trace(int dy, TraceColour colour, std::string_view text, bool title) {
  // dy is measured from the top of the current row's 70-pixel band.
  view_.DrawTraceLine(d_.CurRow, dy, colour, title, text);
}

void Engine::TraceValue(int dy, const std::string& name, const Real& value, int digits, int minExpDigits) {
  if (view_.Shows(EventKind::Trace)) view_.DrawTraceNumber(d_.CurRow, dy, name, value, digits, minExpDigits);
}

void Engine::TraceValue(int dy, const std::string& name, std::string_view valueText) {
  if (!view_.Shows(EventKind::Trace)) return;
  view_.DrawTraceValue(d_.CurRow, dy, name, valueText);
}

// 0 stands for the main scheme. The procedure's number is used only inside a procedure and when it
// lies in 1..MaxProcs; these keys index prepared_.
int Engine::SchemeInGrid() const {
  return d_.InProcedure && d_.CurProc >= 1 && d_.CurProc <= MaxProcs ? d_.CurProc : 0;
}

void Engine::ExecuteCurrent() {
  view_.MarkExecutedBlock(d_.CurRow, d_.CurCol);
  view_.ClearTraceBand(d_.CurRow);
  const BlockElem& cell = d_.Blocks.Cell(d_.CurRow, d_.CurCol);
  // The check uses the flag left by the previous block, so names are rechecked once after a
  // declaration, call or return. Then the flag is set from this block.
  if (namesMayChange_) prepared_.CheckNames(SchemeInGrid(), SchemeTables(d_));
  namesMayChange_ = DeclaresNames(cell.Kind);
  const std::string& text = cell.Text;
  switch (cell.Kind) {
    case BlockKind::Input:
      ExecInput(text);
      break;
    case BlockKind::Output:
      ExecOutput(text);
      break;
    case BlockKind::Assign:
      ExecAssign(text);
      break;
    case BlockKind::TableDecl:
      ExecTableDecl(text);
      break;
    case BlockKind::VarDecl:
      ExecVarDecl(text);
      break;
    case BlockKind::ProcCall:  // the call replaces the grid that holds the text
      // AsItIs skips the redraw below: the call has already drawn the procedure's grid, or its
      // header was refused.
      if (ExecProcCall(std::string(text)) == StepEnd::AsItIs) return;
      break;
    case BlockKind::Fork:
      ExecFork(text);
      break;
    case BlockKind::Loop:
      ExecLoopHead(text);
      break;
    case BlockKind::LoopEnd:
      ExecLoopEnd(text);
      break;
    case BlockKind::End:
      // When another test line follows, ExecEnd has already redrawn with no current cell.
      if (ExecEnd() == StepEnd::AsItIs) return;
      break;
    case BlockKind::ProcEnd:
      ExecProcEnd();
      break;
    default:
      break;
  }
  view_.DrawWholeScheme();
}

void Engine::ExecInput(const std::string& text) {
  // The list analysis fills d_.IOList and d_.IOCount; the count picks the one-item or many-item
  // comment.
  AnalInOutList(d_, text, Prepared<PreparedList>());
  ShowCellComment(d_.IOCount == 1 ? StepComment::InputOne : StepComment::InputMany, text);
  ShowGuidance(GuidanceNumber::PressOk, true);
  EnterDataList();
  ShowGuidance(GuidanceNumber::ClickNextBlock);
}

void Engine::ExecOutput(const std::string& text) {
  AnalInOutList(d_, text, Prepared<PreparedList>());
  ShowCellComment(d_.IOCount == 1 ? StepComment::OutputOne : StepComment::OutputMany, text);
  OutputDataList();
}

void Engine::ExecAssign(const std::string& text) {
  PreparedAssign& assign = Prepared<PreparedAssign>();
  ExecAssignBlock(d_, text, assign, traced_);
  // A variable's comment is the same at every execution; an element's names its indices' values.
  if (assign.Split && assign.Parts.Target.Kind == ItemKind::Var)
    ShowCellComment(StepComment::Assignment, traced_.Target);
  else
    ShowStepComment(StepComment::Assignment, traced_.Target);
  // traced_ was filled by ExecAssignBlock with the target's name and the value it got.
  TraceValue(kAssignmentLine, traced_.Target, traced_.Value, 8, 3);
}

void Engine::ExecTableDecl(const std::string& text) {
  AnalTableDeclBlock(d_, text);
  // Memory views open only in the main scheme. ShowOutputs is false until ExecEnd sets it, so the
  // views show the tables before any results.
  if (!d_.InProcedure) {
    ShowGuidance(GuidanceNumber::TableAllocated);
    d_.ShowOutputs = false;
    ShowTableViews();
  }
  ShowGuidance(GuidanceNumber::ClickNextBlock);
}

void Engine::ExecVarDecl(const std::string& text) {
  AnalVarDeclBlock(d_, text);
  if (!d_.InProcedure) {
    ShowGuidance(GuidanceNumber::VariablesAllocated);
    ShowGuidance(GuidanceNumber::PressOk, true);
    d_.ShowOutputs = false;
    ShowVariablesView();
  }
  ShowGuidance(GuidanceNumber::ClickNextBlock);
}

void Engine::ExecFork(const std::string& text) {
  PreparedExpr& condition = Prepared<PreparedExpr>();
  // EvalForkCondition sets held_, which MoveFromFork reads on the next command. Its returned flag
  // marks a failed evaluation.
  KeepConditionText(EvalForkCondition(d_, text, condition, held_), condition);
  ShowCellComment(StepComment::Fork, text);
  ConditionLines(kConditionLine, GuidanceNumber::ForkTrue, GuidanceNumber::ForkFalse);
}

void Engine::ExecLoopHead(const std::string& text) {
  PreparedLoop& loop = Prepared<PreparedLoop>();
  // loopType_ set here steers MoveFromLoopHead; set again at a loop end, it steers
  // MoveFromLoopEnd.
  ReadLoopText(d_, text, loop.Text);
  const LoopFields& fields = loop.Text.Fields;
  loopType_ = fields.Type;
  switch (fields.Type) {
    case LoopKind::While:
      ShowCellComment(StepComment::WhileHead, fields.Cond, fields);
      KeepConditionText(EvalLoopCondition(d_, fields.Cond, loop.Condition, held_), loop.Condition);
      ConditionLines(kConditionLine, GuidanceNumber::LoopBodyRuns, GuidanceNumber::LoopEndsOnFalse);
      break;
    case LoopKind::Until:
      // A "ДО" head evaluates nothing: its condition is tested at the loop end.
      ShowCellComment(StepComment::UntilHead, fields.Cond, fields);
      break;
    case LoopKind::For:
      ForCounterStep(fields, loop.Counter);
      break;
    default:
      break;
  }
  lastLoopName_ = fields.Name;
}

void Engine::ExecLoopEnd(const std::string& text) {
  PreparedLoop& loop = Prepared<PreparedLoop>();
  ReadLoopText(d_, text, loop.Text);
  const LoopFields& fields = loop.Text.Fields;
  loopType_ = fields.Type;
  switch (fields.Type) {
    case LoopKind::While:
    case LoopKind::For:
      // A "ПОКА" or "ДЛЯ" end only comments; MoveFromLoopEnd then goes back up to the head.
      ShowCellComment(StepComment::LoopEndReturns, "", fields);
      break;
    case LoopKind::Until:
      ShowCellComment(StepComment::UntilEnd, fields.Cond, fields);
      KeepConditionText(EvalLoopCondition(d_, fields.Cond, loop.Condition, held_), loop.Condition);
      ConditionLines(kConditionLine, GuidanceNumber::LoopEndsOnTrue, GuidanceNumber::LoopReturns);
      break;
    default:
      break;
  }
  lastLoopName_ = fields.Name;
}

void Engine::KeepConditionText(bool failed, const PreparedExpr& condition) {
  // The decided condition's text is built only when traces are drawn and evaluation did not fail.
  if (!failed && view_.Shows(EventKind::Trace)) condText_ = DecidedConditionText(d_, condition);
}

void Engine::ForCounterStep(const LoopFields& loop, PreparedCounter& kept) {
  // StepForLoop sets or advances counter_. held_ takes Within, so MoveFromLoopHead leaves the loop
  // once the counter passes its end. On failure held_ is left as it was.
  const bool failed = StepForLoop(d_, {lastKind_, lastLoopName_}, loop, kept, counter_);
  if (!failed) held_ = counter_.Within;
  ShowCellComment(StepComment::ForHead, "", loop);  // the comment builds its condition from the counter and the end
  if (view_.Shows(EventKind::Trace)) {
    // The counter's value, written once for its own line and for its condition's.
    char room[GenTextRoom];
    BufferWriter value(room);
    WriteGenText(value, counter_.Value, 5, 2);
    const std::string_view valueText = value.Text();
    TraceValue(kCounterLine, loop.Param, valueText);
    // The counter's condition is built into condText_ from the same value text, so both trace
    // lines show the counter identically.
    if (!failed) CounterConditionText(condText_, valueText, counter_, kept);
  }
  ConditionLines(kCounterConditionLine, GuidanceNumber::LoopBodyRuns, GuidanceNumber::LoopEndsOnFalse);
}

void Engine::ConditionLines(int dy, GuidanceNumber trueGuidance, GuidanceNumber falseGuidance) {
  if (view_.Shows(EventKind::Trace)) {
    // Green for a condition that held, red for one that failed. Both the condition and its verdict
    // take that colour.
    TraceColour colour = held_ ? TraceColour::Green : TraceColour::Red;
    Trace(dy, colour, condText_);
    Trace(dy + kVerdictGap, colour, EngineMessages::ConditionVerdict(held_), true);
  }
  // The guidance is appended under the cell's comment, not put in its place.
  ShowGuidance(held_ ? trueGuidance : falseGuidance, true);
}

// --- memory views and lists ---------------------------------------------------------------

void Engine::ShowVariablesView() {
  if (view_.Shows(EventKind::Vars)) view_.OpenVariablesView(ComposeVarsView(d_));
}

void Engine::ShowTableViews() {
  if (!view_.Shows(EventKind::Table)) return;
  // The second argument is the dimension: 1 for the vectors, 2 for the matrices.
  for (int n = 1; n <= d_.VectCount; ++n) view_.OpenTableView(ComposeTablesView(d_, 1, n));
  for (int n = 1; n <= d_.MatrCount; ++n) view_.OpenTableView(ComposeTablesView(d_, 2, n));
}

void Engine::EnterDataList() {
  // Item k takes the test line's k-th input value, or UndefValue past the test's inputs. With a
  // list "A, B" and one test input, A gets that value and B UndefValue. Whole tables are filled
  // from the test tables of the same name.
  for (int k = 1; k <= d_.IOCount && k <= MaxIOItems; ++k) {
    const InOutElem& item = d_.IOList[static_cast<size_t>(k - 1)];
    d_.EntryValue = k <= d_.TestInCount ? d_.TestIns[static_cast<size_t>(k - 1)].Value : UndefValue;
    std::string traceText;
    if (IsSingleValue(item)) {
      const EntryContent entry = PrepareEntry(d_, k);
      if (!entry.IndexError) traced_.Target = entry.Name;
      view_.OpenValueEntry(d_, entry);
      traceText = traced_.Target + " = " + GenText(d_.EntryValue, 8, 3);
    } else {
      CopyTestTable(item);
      traceText = EngineMessages::TableTraceLine(ShowSingleTable(k, EngineMessages::InputTableCaption()));
    }
    Trace(ItemLine(k), TraceColour::Maroon, traceText);
  }
}

// Copies the test table of the same name into the scheme's vector or matrix, at the scheme
// table's size.
void Engine::CopyTestTable(const InOutElem& item) {
  // Copies v.Len elements, capped at MaxVectLen, from every test vector with the table's name. A
  // matrix copies Rows by Cols, capped at MaxMatrDim. A table name found among no test tables
  // leaves the table as it was.
  if (item.Kind == ItemKind::Vect && item.Num >= 1 && item.Num <= d_.VectCount) {
    VectElem& v = d_.Vects[static_cast<size_t>(item.Num - 1)];
    traced_.Target = v.Name;
    for (int t = 0; t < d_.TestInVectCount; ++t)
      if (d_.TestInVects[static_cast<size_t>(t)].Name == v.Name)
        for (int i = 1; i <= v.Len && i <= MaxVectLen; ++i) v.At(i) = d_.TestInVects[static_cast<size_t>(t)].At(i);
  } else if (item.Kind == ItemKind::Matr && item.Num >= 1 && item.Num <= d_.MatrCount) {
    MatrElem& m = d_.Matrs[static_cast<size_t>(item.Num - 1)];
    traced_.Target = m.Name;
    for (int t = 0; t < d_.TestInMatrCount; ++t)
      if (d_.TestInMatrs[static_cast<size_t>(t)].Name == m.Name)
        for (int i = 1; i <= m.Rows && i <= MaxMatrDim; ++i)
          for (int j = 1; j <= m.Cols && j <= MaxMatrDim; ++j)
            m.At(i, j) = d_.TestInMatrs[static_cast<size_t>(t)].At(i, j);
  }
}

void Engine::OutputDataList() {
  for (int k = 1; k <= d_.IOCount && k <= MaxIOItems; ++k) {
    const InOutElem& item = d_.IOList[static_cast<size_t>(k - 1)];
    std::string traceText;
    if (IsSingleValue(item))
      FormatOutItem(d_, k, traceText);
    else
      traceText = EngineMessages::TableTraceLine(ShowSingleTable(k, EngineMessages::OutputTableCaption()));
    Trace(ItemLine(k), TraceColour::Maroon, traceText);
  }
}

// The returned reference is traced_.Target, so it holds only until traced_ is written again.
const std::string& Engine::ShowSingleTable(int item, const std::string& caption) {
  TableViewContent table = ComposeOutPutView(d_, item, caption);
  traced_.Target = table.TableName;
  view_.OpenSingleTableView(table);
  return traced_.Target;
}

// --- end of the run -----------------------------------------------------------------------

Engine::StepEnd Engine::ExecEnd() {
  // Set before the views open, so the memory views show the results of the run.
  d_.ShowOutputs = true;
  ShowGuidance(GuidanceNumber::MemoryAfterRun);
  ShowGuidance(GuidanceNumber::PressOk, true);
  if (d_.VarCount > 0) ShowVariablesView();
  ShowTableViews();
  // One check per test line is collected while checking is on; the summary after the last line
  // lists them.
  if (checkOutputs_) outputChecks_.push_back(CheckTestOutputs(d_));
  // After the last test line the run stops. Otherwise the next line is parsed, the cursor is
  // cleared and waitsForNextTest_ is set, so that RunProgram goes on with this line. Clearing
  // runToEnd_ ends ToEndCommand's loop.
  if (d_.TestNo >= d_.TestCount) {
    StopRun();
    ShowGuidance(nameChooser_ ? GuidanceNumber::DemonstrationOverWithChooser : GuidanceNumber::DemonstrationOver);
    if (checkOutputs_) view_.ShowSummary(TestLinesSummaryCaption(), TestLinesSummary(outputChecks_));
    return StepEnd::Redraw;
  }
  ++d_.TestNo;
  // TestNo counts from 1: after it becomes 2, TestLines[1] is parsed.
  ParseTestLine(d_, d_.TestLines[static_cast<size_t>(d_.TestNo - 1)]);
  d_.CurRow = d_.CurCol = 0;
  view_.DrawWholeScheme();
  runToEnd_ = false;
  waitsForNextTest_ = true;
  view_.BetweenTests();
  ShowTaskText(TaskMode::TestOnly);
  ShowStepComment(StepComment::NextTestLine, "");
  return StepEnd::AsItIs;
}

// --- procedures ---------------------------------------------------------------------------

void Engine::ShowParamTable(bool outputs) {
  // ShowOutParams makes the table show the output parameters; it is false on entry and true on
  // return.
  d_.ShowOutParams = outputs;
  if (view_.Shows(EventKind::Params)) view_.OpenParamTable(ComposeParamTable(d_));
}

Engine::StepEnd Engine::ExecProcCall(const std::string& text) {
  // A call from inside a procedure is refused by the call analysis; nothing more is shown.
  if (AnalProcCall(d_, text) && d_.CallerSaved) return StepEnd::Redraw;
  // Fails when the procedure number is out of range or the caller's context cannot be saved.
  if (EnterCurProcedure()) return StepEnd::Redraw;
  // The grid is already the procedure's, so nothing else is redrawn after a refused header.
  if (AnalProcHeader(d_, d_.Blocks.Cell(1, 1).Text, d_.Heading)) return StepEnd::AsItIs;
  AllocFormalParams(d_);
  BindInParams(d_);
  // The input parameter table is shown only when stepping, not during a run to the end.
  if (!runToEnd_) {
    ShowGuidance(GuidanceNumber::InputParamTable);
    ShowGuidance(GuidanceNumber::PressOk, true);
    ShowParamTable(false);
  }
  ShowGuidance(GuidanceNumber::ClickNextBlock);
  // The cursor goes to the procedure's header cell; the next command moves down from it.
  d_.CurRow = d_.CurCol = 1;
  view_.CallEntered();
  view_.ProcessEvents();
  return StepEnd::Redraw;
}

void Engine::ExecProcEnd() {
  // Output parameters go back to the caller before its context is restored, while the procedure's
  // values are still in place.
  ReturnOutParams(d_);
  if (!runToEnd_) {
    ShowGuidance(GuidanceNumber::OutputParamTable);
    ShowGuidance(GuidanceNumber::PressOk, true);
    ShowParamTable(true);
  }
  ShowGuidance(GuidanceNumber::ClickNextBlock);
  RestoreCallerContext(d_, view_);
  PrepareProgramEnter();
  d_.InProcedure = false;
  if (!InGrid(d_.CurRow, d_.CurCol)) {  // a procedure run on its own from the menu: no call to go on from
    StopRun();
    ShowGuidance(nameChooser_ ? GuidanceNumber::DemonstrationOverWithChooser : GuidanceNumber::DemonstrationOver);
    return;
  }
  // The actual output parameters become the output list, so the caller's trace prints them like an
  // output block.
  d_.IOCount = d_.ActualOutCount;
  for (int k = 0; k < d_.ActualOutCount && k < MaxIOItems; ++k)
    d_.IOList[static_cast<size_t>(k)] = d_.ActualOuts[static_cast<size_t>(k)];
  OutputDataList();
}

bool Engine::EnterCurProcedure() {
  // Fails when the procedure number is not in 1..ProcCount.
  if (d_.CurProc < 1 || d_.CurProc > d_.ProcCount) return true;
  if (SaveCallerContext(d_, view_)) return true;  // one caller is kept: nested calls are refused
  // The caller is saved before ResetScheme, which clears the grid the caller was using; the view
  // starts unscrolled.
  d_.ScrollX = d_.ScrollY = 0;
  ResetScheme(d_);
  view_.ClearPictures();
  const ProcEntry& proc = d_.ProcTable[static_cast<size_t>(d_.CurProc - 1)];
  ReadScheme(proc.File, d_.Blocks, d_.LastBlRow, d_.LastBlCol, d_.Errors);
  PrepareProcedureEnter();
  // No cell is current while the procedure's grid is drawn; ExecProcCall then puts the cursor on
  // (1,1).
  d_.CurRow = d_.CurCol = 0;
  view_.DrawWholeScheme();
  return false;
}

// An empty procedure grid is only marked as entered. Otherwise the header is parsed and its
// parameters allocated. A variable or table declaration in cell (2,1) and a table declaration in
// cell (3,1) are analysed at once.
void Engine::PrepareProcedureEnter() {
  view_.ProcedureShown();
  d_.InProcedure = true;
  if (d_.LastBlRow <= 0) return;
  AnalProcHeader(d_, d_.Blocks.Cell(1, 1).Text, d_.Heading);
  AllocFormalParams(d_);
  const BlockElem& second = d_.Blocks.Cell(2, 1);
  if (second.Kind == BlockKind::VarDecl) AnalVarDeclBlock(d_, second.Text);
  if (second.Kind == BlockKind::TableDecl) AnalTableDeclBlock(d_, second.Text);
  const BlockElem& third = d_.Blocks.Cell(3, 1);
  if (third.Kind == BlockKind::TableDecl) AnalTableDeclBlock(d_, third.Text);
}

void Engine::PrepareProgramEnter() { view_.MainSchemeShown(); }

void Engine::ReturnToMainScheme() {
  ProcEntry& proc = d_.ProcTable[static_cast<size_t>(d_.CurProc - 1)];
  // The edited procedure grid is written back to its file before the caller's context replaces it.
  // A write failure shows an error but does not stop the return.
  if (WriteScheme(proc.File, d_.Blocks, d_.LastBlRow, d_.LastBlCol))
    d_.ShowError(FileMessages::CannotWriteFile(ShownPath(proc.File)));
  ProcHeading heading;
  // The header is read again from cell (1,1), so the procedure table takes any new name and header
  // text.
  AnalProcHeader(d_, d_.Blocks.Cell(1, 1).Text, heading);
  proc.Name = heading.Name;
  proc.Header = d_.Blocks.Cell(1, 1).Text;
  RestoreCallerContext(d_, view_);
  PrepareProgramEnter();
  d_.InProcedure = false;
  // Back on the main scheme with no current cell.
  d_.CurRow = d_.CurCol = 0;
  view_.DrawWholeScheme();
}

// The execution engine: runs the scheme in Blocks one block at a time along its flow lines,
// executes each block through the block analysis, writes the trace and the commentary, opens
// the memory views and the value-entry form, and switches to and from called procedures.
// It reaches the screen only through an EngineView.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/SchemeData.h"
#include "core/run/EngineView.h"
#include "core/run/OutputCheck.h"
#include "core/run/PreparedBlocks.h"
#include "core/texts/GuidanceTexts.h"

class Engine {
 public:
  Engine(SchemeData& d, EngineView& view);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The problem field and guidance 46 and 47 at the first activation.
  void ShowIntroduction();
  // " Начать ": the scheme drawn, guidance 27, "Исполнить алгоритм" enabled.
  void StartDemonstration();

  // The run buttons: "Исполнить алгоритм", "Исполнить следующий блок", "Исполнить до конца",
  // "Прервать исполнение".
  void RunProgram();
  void NextBlockCommand();
  void ToEndCommand();
  void AbortCommand();

  // In a program with a chooser of examples, the end and abort messages name it too.
  void NameChooserInMessages(bool on) { nameChooser_ = on; }
  // Each test line's outputs compared with those it expects, and the learner told after the
  // last line whether each line's were right (a run of the learner's own scheme).
  void CheckOutputs(bool on) { checkOutputs_ = on; }

  bool Running() const { return running_; }
  // What the blocks executed last found, for whoever watches the run step by step: whether the
  // condition or counter decided last held, the type of the loop head or end executed last, the
  // target and value of the assignment executed last.
  bool ConditionHeld() const { return held_; }
  LoopKind LoopTypeExecuted() const { return loopType_; }
  const AssignResult& LastAssignment() const { return traced_; }
  bool RunToEnd() const { return runToEnd_; }
  // A test line that is not the last has ended: the run waits for "Исполнить алгоритм" to
  // go on with the next line.
  bool WaitsForNextTest() const { return waitsForNextTest_; }

  // Procedure switching: brings procedure CurProc into the grid (the caller saved; true when
  // it cannot be entered), and the way back to the main scheme from a procedure shown from
  // the menu.
  bool EnterCurProcedure();
  void ReturnToMainScheme();

  // The guidance field: message `number` (replacing the field, or appended to it), a step
  // comment, and the problem field.
  void ShowGuidance(GuidanceNumber number, bool append = false);
  void ShowStepComment(StepComment number, const std::string& data);
  void ShowTaskText(TaskMode mode);

 private:
  // Whether a block's execution ends its step with the scheme redrawn.
  enum class StepEnd { Redraw, AsItIs };

  // Movement along the flow lines; true when the flow cannot move on.
  [[nodiscard]] bool MoveFromCurrent();
  [[nodiscard]] bool MoveByKind(const BlockElem& cell);
  [[nodiscard]] bool MoveFromFlowBlock(const BlockElem& cell);
  [[nodiscard]] bool MoveFromFork();
  [[nodiscard]] bool MoveFromLoopHead(const BlockElem& cell);
  [[nodiscard]] bool MoveFromLoopEnd(const BlockElem& cell);
  [[nodiscard]] bool StepTo(int row, int col);
  void ExecuteCurrent();

  // The prepared form of the current cell, and the scheme in the grid (0 main, k procedure k).
  template <typename Form>
  Form& Prepared() {
    return prepared_.Of<Form>(SchemeInGrid(), d_.CurRow, d_.CurCol);
  }
  int SchemeInGrid() const;

  void ExecInput(const std::string& text);
  void ExecOutput(const std::string& text);
  void ExecAssign(const std::string& text);
  void ExecTableDecl(const std::string& text);
  void ExecVarDecl(const std::string& text);
  void ExecFork(const std::string& text);
  void ExecLoopHead(const std::string& text);
  void ExecLoopEnd(const std::string& text);
  StepEnd ExecProcCall(const std::string& text);
  void ExecProcEnd();
  StepEnd ExecEnd();

  // The text of a condition decided without error, composed at once for a view that shows the
  // trace (a condition that fails shows the text of the last one again).
  void KeepConditionText(bool failed, const PreparedExpr& condition);
  void ForCounterStep(const LoopFields& loop, PreparedCounter& kept);
  void ConditionLines(int dy, GuidanceNumber trueGuidance, GuidanceNumber falseGuidance);
  void EnterDataList();
  void CopyTestTable(const InOutElem& item);
  void OutputDataList();
  // The single-table view of list item `item` under `caption`; returns the table's name.
  const std::string& ShowSingleTable(int item, const std::string& caption);
  void ShowVariablesView();
  void ShowTableViews();
  void ShowParamTable(bool outputs);
  // The guidance field with the paragraph shown (replacing the field, or appended to it).
  void ShowParagraph(ShownParagraph p, bool append);
  // A guidance paragraph of `text` shown once.
  static ShownParagraph OnceShown(std::string text);
  // A guidance paragraph of `text` kept to be shown again, with the form the view keeps of it.
  ShownParagraph KeptToShowAgain(std::string text) const;
  // Guidance message `number`, kept while it is the same text.
  ShownParagraph Message(GuidanceNumber number);
  // The step comment of the current cell where it is the same at every execution in a run:
  // composed at the first, then kept with the cell.
  void ShowCellComment(StepComment number, std::string_view data, const LoopFields& loop = {});
  void Trace(int dy, TraceColour colour, std::string_view text, bool title = false);
  // The maroon trace line "name = value", the value in the general format.
  void TraceValue(int dy, const std::string& name, const Real& value, int digits, int minExpDigits);
  void TraceValue(int dy, const std::string& name, std::string_view valueText);

  // A run that does not go on with the next test line starts again from the first.
  void RewindTestLines();

  void PrepareProcedureEnter();
  void PrepareProgramEnter();
  void StopRun();

  SchemeData& d_;
  EngineView& view_;
  bool running_ = false;
  bool runToEnd_ = false;
  bool waitsForNextTest_ = false;
  bool nameChooser_ = false;
  bool checkOutputs_ = false;
  std::vector<std::vector<OutputCheck>> outputChecks_;  // of each test line run so far
  BlockKind lastKind_ = BlockKind::None;
  std::string lastLoopName_;
  // What the next move follows: the decision of the condition or counter executed last (a
  // condition that does not parse leaves it, one whose evaluation fails makes it false) and
  // the type of the loop head or end executed last.
  bool held_ = false;
  LoopKind loopType_ = LoopKind::None;
  // What the trace showed last, which a block that fails before it has its own shows again:
  // the name of an assignment's target or of a list item with the assignment's value, the
  // text of a condition, and the "ДЛЯ" counter as its head left it.
  AssignResult traced_;
  std::string condText_;
  CounterStep counter_;
  GuidanceField help_;
  // The numbered messages as last shown, each with the static text it was made from: made
  // again only when the message is another text (the one on allocated variables has two).
  struct KeptMessage {
    const char* Source = nullptr;
    ShownParagraph Paragraph;
  };
  std::array<KeptMessage, GuidanceNumberLimit> messages_;
  PreparedBlocks prepared_;     // the cells' texts analysed in this run
  bool namesMayChange_ = true;  // a declaration ran since the names were last compared
};

#include "core/edit/BlockTextCheck.h"

#include "core/blocks/Assignment.h"
#include "core/blocks/BlockMessages.h"
#include "core/blocks/ForLoop.h"
#include "core/blocks/InOutList.h"
#include "core/blocks/LoopText.h"
#include "core/blocks/TableDecl.h"
#include "core/blocks/VarDecl.h"
#include "core/expr/ExprParser.h"
#include "core/expr/ExprTables.h"
#include "core/expr/ExprTree.h"
#include "core/model/ErrorReporter.h"
#include "core/procs/FormalParams.h"
#include "core/procs/ProcCallText.h"
#include "core/procs/ProcHeader.h"

namespace {

// The names a block may use: the formal parameters of a procedure's header, then the variables
// and tables of every declaration block, in the order of the steps.
void Declare(SchemeData& d, const StepList& steps) {
  for (const SchemeStep& step : steps) {
    if (step.Kind == bkProcBegin && !AnalProcHeader(d, step.Text)) AllocFormalParams(d);
    if (step.Kind == bkVarDecl) AnalVarDeclBlock(d, step.Text);
    if (step.Kind == bkTableDecl) AnalTableDeclBlock(d, step.Text);
    Declare(d, step.Yes);
    Declare(d, step.No);
    Declare(d, step.Body);
  }
}

bool ParsesAsFormula(SchemeData& d, std::string text) {
  ExprTree tree;
  return !ParseFormula(d, text, SchemeTables(d), tree).empty();
}

bool ParsesAsCondition(SchemeData& d, std::string text, const std::string& emptyMessage) {
  if (text.empty()) {
    d.ShowError(emptyMessage);
    return true;
  }
  ExprTree tree;
  return !ParseCondition(d, text, SchemeTables(d), tree).empty();
}

void CheckAssignment(SchemeData& d, const std::string& text) {
  InOutElem target;
  if (SplitAssign(d, text, target)) return;
  for (const std::string& index : {target.Index1, target.Index2})
    if (!index.empty() && ParsesAsFormula(d, index)) return;
  (void)ParsesAsFormula(d, d.ExprText);
}

void CheckLoopText(SchemeData& d, int kind, const std::string& text) {
  if (ReadLoopText(d, text)) return;
  if (d.LoopType == ltFor && kind == bkLoop) {
    int pos = 0;
    if (CheckLoopParam(d, d.LoopParam, pos)) return;
    for (const std::string& part : {d.LoopFrom, d.LoopTo, d.LoopStep})
      if (ParsesAsFormula(d, part)) return;
  }
  bool hasCondition = (d.LoopType == ltWhile && kind == bkLoop) || (d.LoopType == ltUntil && kind == bkLoopEnd);
  if (hasCondition) (void)ParsesAsCondition(d, d.LoopCond, BlockMessages::NoLoopCondition());
}

void Check(SchemeData& d, int kind, const std::string& text) {
  switch (kind) {
    case bkVarDecl:
      AnalVarDeclBlock(d, text);
      break;
    case bkTableDecl:
      AnalTableDeclBlock(d, text);
      break;
    case bkInput:
    case bkOutput:
      AnalInOutList(d, text);
      break;
    case bkAssign:
      CheckAssignment(d, text);
      break;
    case bkFork:
      (void)ParsesAsCondition(d, text, BlockMessages::NoForkCondition());
      break;
    case bkLoop:
    case bkLoopEnd:
      CheckLoopText(d, kind, text);
      break;
    case bkProcBegin:
      AnalProcHeader(d, text);
      break;
    case bkProcCall: {
      ProcCallParts parts;
      SplitProcCall(d, text, parts);
      break;
    }
    default:
      break;
  }
}

}  // namespace

std::string CheckBlockText(const StepList& scheme, int kind, const std::string& text) {
  // The messages of the declarations are their own blocks' business; a declaration block
  // checked here rebuilds what it declares, so it does not clash with its old text.
  RecordingReporter messages;
  SchemeData d(messages);
  Declare(d, scheme);
  messages.Messages.clear();
  Check(d, kind, text);
  return messages.Messages.empty() ? std::string() : messages.Messages.front();
}

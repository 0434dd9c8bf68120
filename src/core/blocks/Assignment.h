// Assignment blocks: «target := expression», the target a variable or a table element. The
// target is analysed and its indices evaluated before the expression; the value is stored
// unrounded (an integer variable is rounded only where it is shown). A failing assignment
// changes no variable or element.
#pragma once

#include <string>

#include "core/expr/ExprEval.h"
#include "core/model/SchemeData.h"

// Analyses an assignment target into `target`: Kind 1 variable, 2 vector element, 3 matrix
// element; Num its position in Vars, Vects or Matrs; Index1, Index2 the index texts.
[[nodiscard]] bool AnalAssignTarget(SchemeData& d, const std::string& text, InOutElem& target);

// An assignment's text cut in two, and its target analysed.
struct AssignSplit {
  std::string TargetText;  // the target as written
  std::string ExprText;    // the expression
  InOutElem Target;
};

// Cuts the text at the first ":=" (dropping the character before it and the one after it, as
// the blanks of " := " are) into the two texts of `split`, then analyses the target. An empty
// text is refused before anything is cut, leaving `split` as it was.
[[nodiscard]] bool SplitAssign(SchemeData& d, const std::string& text, AssignSplit& split);

// What an assignment found: its target as the trace shows it (a variable, or an element with
// its evaluated indices, V[3], M[2,1]) and the value it stored.
struct AssignResult {
  std::string Target;
  Real Value = 0;
};

// What an assignment block keeps of its text for a run: the split and the target analysed
// once, and the trees of the indices and of the expression.
struct PreparedAssign {
  bool Split = false;
  AssignSplit Parts;
  PreparedExpr Index1, Index2, Expr;
};

// Performs the assignment. `result` is filled as far as the assignment gets and keeps the rest:
// the target once the text is cut (the written target until the indices are evaluated), the
// value once the expression is evaluated (0 when its evaluation fails). With `kept` the
// analysis is taken from it, or kept in it once it succeeds. Returns true on an error.
bool ExecAssignBlock(SchemeData& d, const std::string& text, AssignResult& result);
bool ExecAssignBlock(SchemeData& d, const std::string& text, PreparedAssign& kept, AssignResult& result);

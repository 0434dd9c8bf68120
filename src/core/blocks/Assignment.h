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

// Cuts the text at the first ":=" (dropping the character before it and the one after it, as
// the blanks of " := " are), sets TargetText and ExprText and analyses the target.
[[nodiscard]] bool SplitAssign(SchemeData& d, const std::string& text, InOutElem& target);

// What an assignment block keeps of its text for a run: the split and the target analysed
// once, and the trees of the indices and of the expression.
struct PreparedAssign {
  bool Split = false;
  InOutElem Target;
  std::string TargetText, ExprText;
  PreparedExpr Index1, Index2, Expr;
};

// Performs the assignment: TargetText becomes the target with its evaluated indices (V[3],
// M[2,1]), AssignValue the value stored. With `kept` the analysis is taken from it, or kept
// in it once it succeeds.
bool ExecAssignBlock(SchemeData& d, const std::string& text);
bool ExecAssignBlock(SchemeData& d, const std::string& text, PreparedAssign& kept);

// The evaluator of the expression language: the value of an expression tree and the truth of a
// condition tree over the given tables, the text form of a decided condition, and the two
// operations on texts that the block semantics use. Every run-time error is one message box;
// each operation returns its error flag (true = error). The tables are only read.
#pragma once

#include <string>

#include "core/expr/ExprTables.h"
#include "core/expr/ExprTree.h"
#include "core/model/SchemeData.h"

// The value of an arithmetic tree (0 when the evaluation fails).
[[nodiscard]] bool EvalFormula(SchemeData& d, const ExprNode* tree, const ExprTables& tables, Real& value);

// The truth of a condition tree (false when the evaluation fails).
[[nodiscard]] bool EvalCondition(SchemeData& d, const ExprNode* tree, const ExprTables& tables, bool& result);

// The condition with its values put in, as «(3 > 2) or (1 = 1)»; evaluates the tree again.
std::string ConditionText(SchemeData& d, const ExprNode* tree, const ExprTables& tables);

// The tree of an expression text of a block, kept with the block for one run: parsed at the
// text's first use and evaluated from then on, as long as the names it was parsed over stay
// (the keeper drops it when they change). A text that fails to parse leaves it empty, so that
// its error is shown at every use.
struct PreparedExpr {
  ExprTree Tree;
};

// Parses and evaluates an expression text. On a syntax error `value` is left as it was; when
// the evaluation fails it becomes 0. With `kept` the tree is taken from it, or kept in it.
[[nodiscard]] bool CalcFormula(SchemeData& d, const std::string& text, const ExprTables& tables, Real& value);
[[nodiscard]] bool CalcFormula(SchemeData& d, const std::string& text, const ExprTables& tables, PreparedExpr& kept,
                               Real& value);
// Over the scheme's tables.
[[nodiscard]] bool CalcFormula(SchemeData& d, const std::string& text, Real& value);
[[nodiscard]] bool CalcFormula(SchemeData& d, const std::string& text, PreparedExpr& kept, Real& value);

// Parses and decides a non-empty condition text. On a syntax error `result` is left as it was;
// when the evaluation fails it becomes false. Its text form is ConditionText's, over the tree
// kept in `kept`.
[[nodiscard]] bool CalcCondition(SchemeData& d, const std::string& text, const ExprTables& tables, bool& result);
// Over the scheme's tables.
[[nodiscard]] bool CalcCondition(SchemeData& d, const std::string& text, bool& result);
[[nodiscard]] bool CalcCondition(SchemeData& d, const std::string& text, PreparedExpr& kept, bool& result);

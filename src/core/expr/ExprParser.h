// The parser of the expression language: turns the text of an arithmetic expression or of a
// condition into an expression tree over the names of the given tables, or reports the first
// syntax error in a message box that shows the text with a "?" at the error.
#pragma once

#include <string>

#include "core/expr/ExprTables.h"
#include "core/expr/ExprTree.h"
#include "core/model/SchemeData.h"

// Only the first ParseWindow characters of a text take part in a parse.
inline constexpr int ParseWindow = 255;

// Parses an arithmetic expression. `tree` is freed first and receives the tree on success.
// `text` receives the text as parsed: "0" for an empty text, the text with "?" inserted at the
// error after a syntax error. Returns the error text, empty when the text is correct.
[[nodiscard]] std::string ParseFormula(SchemeData& d, std::string& text, const ExprTables& tables, ExprTree& tree);

// The same for a condition; an empty text yields no tree and no error.
[[nodiscard]] std::string ParseCondition(SchemeData& d, std::string& text, const ExprTables& tables, ExprTree& tree);

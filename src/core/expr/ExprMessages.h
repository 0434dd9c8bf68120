// The messages of the expression language: run-time arithmetic errors, syntax errors, the
// evaluator's checks, names and data lists. Every text is Windows-1251 with carriage returns as
// line breaks; names and numbers are passed in already as text where the caller has them so.
#pragma once

#include <string>

#include "core/expr/Builtins.h"
#include "core/expr/Names.h"
#include "core/model/Number.h"

namespace ExprMessages {

// Run-time arithmetic errors.
std::string RunErrorText(::RunError code);  // empty outside 1..12
std::string RunError(::RunError code, const std::string& pointTail);
std::string PointTail(const std::string& point);  // "в точке x = " + point + "."
std::string NoPointTail();                        // "."

// Syntax errors.
std::string SyntaxErrorText(int code);  // "Ошибка алгоритма." outside the known codes
std::string SyntaxError(const std::string& errorText, const std::string& markedText);

// The evaluator's checks.
std::string UndefVar(const std::string& name);
std::string VectIndexRange(Real n, const std::string& name, int len);
std::string UndefVectElem(const std::string& name, int n);
std::string MatrRowRange(Real i, const std::string& name, int rows, int cols);
std::string MatrColRange(Real j, const std::string& name, int rows, int cols);
std::string UndefMatrElem(const std::string& name, int i, int j);

// Names.
std::string KindWord(NameKind kind);
std::string NoName(NameKind kind);
std::string NotAName(const std::string& name, NameKind kind);
std::string NotANameRussian(const std::string& name, NameKind kind, char letter);
std::string NameTooLong(NameKind kind);
std::string VarNameUsed(const std::string& name);
std::string VectNameUsed(const std::string& name);
std::string MatrNameUsed(const std::string& name);
std::string InputPosition(int pos);

// Data lists and table elements.
std::string BadElemRef();
std::string NoSuchTable(const std::string& name);
std::string NoIndexSeparator(const std::string& elemText);
std::string NoClosingBracket();
std::string NoSuchItem(const std::string& name);
std::string TooManyItems(int limit);
std::string TooManyConsts(int limit);
std::string ItemIndexRange(Real i, int bound);
std::string ItemRowRange(Real i, int bound);
std::string ItemColRange(Real j, int bound);

}  // namespace ExprMessages

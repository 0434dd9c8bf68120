// Table files: the values of a vector or matrix of a test data line. Lines before the first
// line beginning with "@" are a title; then one line per table row, values separated by blanks,
// tabs, backspaces and at most one comma each; an optional closing "@".
#pragma once

#include <filesystem>
#include <string>

#include "core/model/ErrorReporter.h"
#include "core/model/SchemeData.h"

// Fills elements 1..rows of the vector. Returns true (failed) after a reported error; the
// elements stored before it keep their new values. Values of an integer table are rounded.
[[nodiscard]] bool ReadTableFile(const std::filesystem::path& file, const std::string& tableName, int rows,
                                 ElemType typ, VectElem& target, ErrorReporter& er);

// Fills elements (1..rows, 1..cols) of the matrix, as above.
[[nodiscard]] bool ReadTableFile(const std::filesystem::path& file, const std::string& tableName, int rows, int cols,
                                 ElemType typ, MatrElem& target, ErrorReporter& er);

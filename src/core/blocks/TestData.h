// The test data line of a worked example, such as
//   «A(цел) = 5; B(цел) = 13;  C(цел) = 9; -> D(цел) = 120;»
// inputs before "->", expected outputs after it. A scalar item is name(type) = number with the
// type "(цел)" or "(вещ)"; a table item is $name(type)[n] = file for a vector of length n, or
// $name(type)[n,m] = file for a matrix, its values read from that table file. The analysis
// fills the test-data lists of the data module and the invitation text TestPrompt.
#pragma once

#include <string>

#include "core/model/SchemeData.h"

// The two halves of a line.
enum class TestSide : int { Inputs = 1, Outputs = 2 };

// Empties all test-data lists, then fills them from the line and builds TestPrompt. An empty
// line or one without "->" fails without a message (the caller reports it); a failing half is
// reported with the half as written. After a failure the lists hold the items accepted before
// it and TestPrompt is unchanged.
bool ParseTestLine(SchemeData& d, const std::string& line);

// The items of one half, separated by ";" (a ";" after the last one is allowed).
[[nodiscard]] bool AnalTestList(SchemeData& d, const std::string& half, TestSide side);

// One item «name(type) = number» or «$name(type)[n] = file», «$name(type)[n,m] = file».
[[nodiscard]] bool AnalTestItem(SchemeData& d, const std::string& item, TestSide side);

// A scalar item: the name part «name(type)» and the number.
[[nodiscard]] bool AnalTestVar(SchemeData& d, const std::string& namePart, const std::string& valueText, TestSide side);

// Appends a scalar to TestIns or TestOuts (an integer one rounded, halves to even); refuses a
// name already in that list and a list already holding 50 scalars.
[[nodiscard]] bool AddTestVar(SchemeData& d, const std::string& name, ElemType type, Real value, TestSide side);

// A table item: the name part «name(type)[dimensions]» (without the "$") and the file name.
[[nodiscard]] bool AnalTestTable(SchemeData& d, const std::string& namePart, const std::string& fileText,
                                 TestSide side);

// Appends a vector (kind 2, length n) or a matrix (kind 3, n by m) to the test tables of the
// side, records its file name and reads its elements from the file (`path`, as written, from
// the working directory). Refuses a name already in that list, a fifth vector or matrix, and a
// table larger than its record (a vector above 20, a matrix above 10 by 10) or empty.
[[nodiscard]] bool AddTestTable(SchemeData& d, const std::string& path, const std::string& name, ItemKind kind, int n,
                                int m, ElemType type, TestSide side);

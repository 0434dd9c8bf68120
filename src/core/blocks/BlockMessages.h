// The messages of the block analysis and of the test data line, composed from their fixed
// texts. Every text is Windows-1251 with carriage returns as line breaks.
#pragma once

#include <string>
#include <string_view>

namespace BlockMessages {

// Declarations of variables and tables.
std::string TooManyVars();
std::string NotATableDecl(const std::string& rest);
std::string BadTableSeparator();
std::string BadTableItem();
std::string TableNameUsed(const std::string& name);
std::string BadTableDim();
std::string RowCountRange(const std::string& nText, bool matrix, int limit);  // the N message
std::string ColCountRange(const std::string& mText);                          // the M message
std::string TooManyTables();

// Assignments, conditions and "ДЛЯ" counters.
std::string NoSuchVar(const std::string& name);
std::string NoAssignment();
std::string NoAssignExpr();
std::string NoForkCondition();
std::string NoLoopCondition();
std::string NoLoopParam();
std::string LoopParamNotInt();
std::string NoLoopStep();
std::string NoLoopStart();
std::string NoLoopEnd();
std::string BadLoopType(std::string_view typeField);  // a loop text whose first field is no integer

// Output items.
std::string UndefOutValue(const std::string& name);

// The test data line.
std::string BadInputHalf(const std::string& half);
std::string BadOutputHalf(const std::string& half);
std::string NoVarType();
std::string BadVarType(const std::string& name);
std::string TestValueOutOfRange(const std::string& name, const std::string& valueText, long double value);
std::string NoTableType();
std::string BadTableType();
std::string BadTableDims();
std::string TooManyTestVars(int limit);
std::string TooManyTestVects(int limit);
std::string TooManyTestMatrs(int limit);
std::string TestVectLenRange(const std::string& name, int n, int limit);
std::string TestMatrDimRange(const std::string& name, int n, int m, int limit);
std::string TableFileOutsideFolder(const std::string& file);
std::string TableFileIsALink(const std::string& file);
std::string TestPromptHead();  // "Протестируйте схему с данными: "
std::string TestPromptTable(const std::string& name, const std::string& file);  // name + " (из файла " + file + ");  "

}  // namespace BlockMessages

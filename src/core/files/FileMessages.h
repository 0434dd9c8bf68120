// The messages of the scheme, task and table file readers, composed from their fixed texts.
// Every text is Windows-1251 with carriage returns as line breaks.
#pragma once

#include <cstddef>
#include <string>

namespace FileMessages {

std::string CannotFindFile(const std::string& path);
std::string NotARegularFile(const std::string& path);
std::string LineTooLong(const std::string& path, size_t limit);
std::string CannotWriteFile(const std::string& path);
std::string EmptyFile(const std::string& path);
std::string ParamWithoutEquals(const std::string& lineWithoutHash);
std::string ParamWithoutValue(const std::string& name);
std::string IncompleteParamList();
std::string BadParam(const std::string& name);
std::string BadRowCount();
std::string BadColCount();
std::string RowCountRange(int n);
std::string ColCountRange(int m);
std::string RowCountMismatch(int rows, int counter);
std::string BadKind(int r, int c);
std::string BadArrow(int r, int c);
std::string BadLevel(int r, int c);
std::string FieldOutOfRange(const std::string& fieldMessage);
std::string TooManyRows();
std::string TooManyCells(int r);
std::string MissingColCount();
std::string TooManyProcedures();

std::string NoTableValues();
std::string TooFewVectorElems(int done);
std::string TooFewMatrixRows(int done);
std::string BadVectorElem(const std::string& table, int i);
std::string BadMatrixElem(const std::string& table, int i, int j);
std::string TooFewMatrixCols(int j);
std::string VectorElemOutOfRange(const std::string& table, int i, long double value);
std::string MatrixElemOutOfRange(const std::string& table, int i, int j, long double value);
// Why a value read from a file or a test line is refused: it counts as undefined, or it
// lies beyond the number type.
std::string ValueRangeNote(long double value);

// The working folder.
std::string FolderGone();
std::string FolderInUse(const std::string& folder);
std::string TaskFileIsWorkingFile(const std::string& path);

}  // namespace FileMessages

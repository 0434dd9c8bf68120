// The messages of the worked-example file reader (Windows-1251). Each names the fault; the
// reader puts the file name and the line number in front of it.
#pragma once

#include <string>

namespace ExampleFileMessages {

// Returns the head placed before each fault: the file name, then the line number when line > 0,
// ending in "\r". Every other function returns only the fault.
std::string Where(const std::string& file, int line);
std::string CannotRead();
std::string IsAFolder();
std::string NotARegularFile();
std::string TooLarge(int maxMegabytes);
std::string NotUtf8();
std::string UnknownStatement(const std::string& word);
std::string Repeated(const std::string& word);
std::string BadSection(int maxSection);
std::string BadWidth(int maxWidth);
std::string ProblemNotQuoted();
std::string TooManyTests(int max);
std::string TestWithoutArrow();
// Takes the test-line parser's first message as it stands and shortens it, so a message of any
// length may be passed.
std::string BadTest(const std::string& firstMessage);
std::string BadSchemeSize(int maxRows, int maxCols);
std::string MainSchemeRepeated();
std::string ProcedureBeforeScheme();
std::string TooManyProcedures(int max);
std::string CellOutsideScheme();
std::string BadCellPlace();
// Takes the cell and the scheme's size; all four numbers are printed as given.
std::string CellOffGrid(int row, int col, int rows, int cols);
std::string CellRepeated(int row, int col);
std::string UnknownKind(const std::string& word);
std::string UnknownWord(const std::string& word);
std::string BadLevel();
std::string BackslashInText();
std::string Missing(const std::string& word);
std::string NoBegin();
std::string NoEnd();
std::string NoProcBegin();
std::string NoProcEnd();
std::string ControlCharInText();
std::string TextTooLong(int maxLength);
std::string NoBlockOnTheWay(int row, int col, int toRow, int toCol);
std::string LeadsOffTheScheme(int row, int col);
std::string WrongEndBlock(int row, int col);
std::string ForkWithoutTurn(int row, int col);
// `level` is printed twice: once in words and once inside the statement the file would need.
std::string LoopWithoutEnd(int row, int col, int level);
std::string LoopEndWithoutHead(int row, int col, int level);

}  // namespace ExampleFileMessages

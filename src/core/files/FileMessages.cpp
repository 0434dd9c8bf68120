/*
 * Builds each user-facing message by joining fixed texts marked with _cp to the values passed in.
 * "\r" starts a new line and "\r\r" leaves a blank one. The functions keep no state and return a
 * new string on each call. The out-of-range messages reuse the element messages and add
 * ValueRangeNote.
 */
#include "core/files/FileMessages.h"

#include "core/model/Number.h"
#include "core/model/SchemeData.h"
#include "core/model/Text1251.h"

namespace FileMessages {

namespace {
// Cell(3, 2) gives "Blocks[3,2] !": row first, then column, as BadKind, BadArrow and BadLevel
// append it.
std::string Cell(int r, int c) { return "Blocks[" + std::to_string(r) + "," + std::to_string(c) + "] !"; }
}  // namespace

// The path gets a line of its own, followed by a blank line before the advice.
std::string CannotFindFile(const std::string& path) {
  return "Невозможно найти файл\r"_cp + path + " !" + "\r" + "\r" + "Убедитесь в правильности пути и имени файла."_cp;
}
std::string NotARegularFile(const std::string& path) {
  return "Невозможно прочитать файл\r"_cp + path + " !" + "\r" + "\r" +
         "Читаются только обычные файлы,\rа не устройства и не каналы."_cp;
}
std::string LineTooLong(const std::string& path, size_t limit) {
  return "Ошибка ввода данных!\r\rСлишком длинная строка в файле\r"_cp + path + "\r" + "\r" +
         "Строка не может быть длиннее "_cp + std::to_string(limit) + " символов."_cp;
}
std::string CannotWriteFile(const std::string& path) { return "Невозможно записать файл\r"_cp + path + " !"; }
std::string EmptyFile(const std::string& path) { return "Пустой файл!\r"_cp + path; }
// The caller passes the line after its "#" was erased, so the "#" is put back and the user sees
// the line as the file has it.
std::string ParamWithoutEquals(const std::string& lineWithoutHash) {
  return "Ошибка в записи параметра\r#"_cp + lineWithoutHash + "\r" + "\r" + "Отсутствует знак = между именем"_cp +
         "\r" + "параметра и его значением."_cp;
}
// `name` is cut at "=" untrimmed, so it may end in blanks.
std::string ParamWithoutValue(const std::string& name) { return "Отсутствует значение параметра "_cp + name; }
std::string IncompleteParamList() { return "Ошибка ввода данных!\r\rНеполный список параметров в файле."_cp; }
std::string BadParam(const std::string& name) { return "Ошибка при вводе параметра "_cp + name + "!"; }
std::string BadRowCount() { return "Ошибка в записи числа\rрядов блоков!"_cp; }
std::string BadColCount() { return "Ошибка в записи числа\rстолбцов блоков!"_cp; }
// Shows the value read: RowCountRange(60) contains "N = 60 !", followed by the allowed interval.
std::string RowCountRange(int n) {
  return "Ошибка:   N = "_cp + std::to_string(n) + " !" + "\r" + "\r" + "Число рядов блоков"_cp + "\r" +
         "должно принадлежать интервалу [1,"_cp + "50" + ").";
}
std::string ColCountRange(int m) {
  return "Ошибка:   M = "_cp + std::to_string(m) + " !" + "\r" + "\r" + "Число столбцов блоков"_cp + "\r" +
         "должно принадлежать интервалу [1,"_cp + "10" + ").";
}
// rows is the header's count, shown as LastBlRow; counter is the number of row lines actually
// read, shown as N. A header of 5 with four row lines gives "LastBlRow = 5" and "N = 4".
std::string RowCountMismatch(int rows, int counter) {
  return "Число строк блоков не равно\rвведенному значению LastBlRow:\r\rLastBlRow = "_cp + std::to_string(rows) +
         "\r" + "N = " + std::to_string(counter);
}
std::string BadKind(int r, int c) { return "Ошибка в записи типа блока "_cp + Cell(r, c); }
std::string BadArrow(int r, int c) { return "Ошибка в записи стрелки блока "_cp + Cell(r, c); }
std::string BadLevel(int r, int c) { return "Ошибка в записи уровня блока "_cp + Cell(r, c); }
// Takes one of the field messages and adds, after a blank line, the rule that the value is a whole
// number from 0 to 255.
std::string FieldOutOfRange(const std::string& fieldMessage) {
  return fieldMessage + "\r\r" + "Значение должно быть целым числом от 0 до 255."_cp;
}
std::string TooManyRows() {
  return "Ошибка в записи схемы!\r\rЧисло рядов блоков больше "_cp + std::to_string(MaxRows) + ".";
}
std::string TooManyCells(int r) {
  return "Ошибка в записи схемы!\r\rЧисло блоков в ряду "_cp + std::to_string(r) + " больше "_cp +
         std::to_string(MaxCols) + ".";
}
std::string MissingColCount() {
  return "Ошибка в записи файла заданий\rОтсутствует число столбцов правильной \rсхемы алгоритма."_cp;
}
// Also tells the user that the procedures past MaxProcs were not read.
std::string TooManyProcedures() {
  return "Ошибка в записи файла заданий\r\rВ файле больше "_cp + std::to_string(MaxProcs) +
         " процедур;\rлишние процедуры не прочитаны."_cp;
}

std::string NoTableValues() { return "Ошибка ввода данных!\r\rОтсутствуют значения таблицы."_cp; }
// `done` is the count already stored. The table reader passes i - 1, so a file whose third value
// line is missing reports i = 2.
std::string TooFewVectorElems(int done) {
  return "Ошибка ввода данных!\r\r"_cp + "Недостаточно элементов вектора в файле."_cp + "\r" +
         "Последний введенный элемент вектора: "_cp + "i = " + std::to_string(done) + ".";
}
std::string TooFewMatrixRows(int done) {
  return "Ошибка ввода данных!\r\r"_cp + "Недостаточно строк матрицы в файле."_cp + "\r" +
         "Последняя введенная строка матрицы: "_cp + "i = " + std::to_string(done) + ".";
}
std::string BadVectorElem(const std::string& table, int i) {
  return "Ошибка в записи элемента "_cp + table + "[" + std::to_string(i) + "] !";
}
std::string BadMatrixElem(const std::string& table, int i, int j) {
  return "Ошибка в записи элемента "_cp + table + "[" + std::to_string(i) + "," + std::to_string(j) + "] !";
}
// `j` is the index of the last value read on the row, shown under the name k.
std::string TooFewMatrixCols(int j) {
  return "Ошибка ввода данных!\r\rНедостаточно столбцов матрицы в файле.\rПоследний введенный элемент строки: k "
         "= "_cp +
         std::to_string(j) + ".";
}

std::string VectorElemOutOfRange(const std::string& table, int i, long double value) {
  return BadVectorElem(table, i) + "\r" + "\r" + ValueRangeNote(value);
}
std::string MatrixElemOutOfRange(const std::string& table, int i, int j, long double value) {
  return BadMatrixElem(table, i, j) + "\r" + "\r" + ValueRangeNote(value);
}
// Chosen by sign only. A positive value gets the UndefLimit bound formatted by GenText. Zero or a
// negative value gets the text about the largest magnitude the program handles.
std::string ValueRangeNote(long double value) {
  if (value > 0)
    return "Значение должно быть меньше "_cp + GenText(UndefLimit, 3, 0, '.') + ":" + "\r" +
           "большие значения означают «не определено»."_cp;
  return "Значение по модулю больше наибольшего\rчисла, с которым работает программа."_cp;
}

std::string FolderGone() {
  return "Папка, из которой запущена программа, удалена.\r\rРабочие файлы программы записать некуда."_cp;
}
std::string FolderInUse(const std::string& folder) {
  return "Папка\r"_cp + folder + "\r" + "уже используется другой программой."_cp + "\r" + "\r" +
         "Рабочие файлы этой программы не будут\rзаписаны, чтобы не испортить чужие."_cp;
}
std::string TaskFileIsWorkingFile(const std::string& path) {
  return "Файл заданий\r"_cp + path + "\r" + "носит имя рабочего файла программы."_cp + "\r" + "\r" +
         "Чтобы не испортить его, программа\rне будет записывать рабочие файлы;\rпереименуйте файл заданий."_cp;
}

}  // namespace FileMessages

#include "core/files/FileMessages.h"

#include "core/model/Number.h"
#include "core/model/SchemeData.h"
#include "core/model/Text1251.h"

namespace FileMessages {

namespace {
std::string S(const char* utf8) { return Cp1251(utf8); }
std::string N(int n) { return std::to_string(n); }
std::string Cell(int r, int c) { return "Blocks[" + N(r) + "," + N(c) + "] !"; }
}  // namespace

std::string CannotFindFile(const std::string& path) {
  return S("Невозможно найти файл\r") + path + " !" + "\r" + "\r" + S("Убедитесь в правильности пути и имени файла.");
}
std::string NotARegularFile(const std::string& path) {
  return S("Невозможно прочитать файл\r") + path + " !" + "\r" + "\r" +
         S("Читаются только обычные файлы,\rа не устройства и не каналы.");
}
std::string LineTooLong(const std::string& path, size_t limit) {
  return S("Ошибка ввода данных!\r\rСлишком длинная строка в файле\r") + path + "\r" + "\r" +
         S("Строка не может быть длиннее ") + std::to_string(limit) + S(" символов.");
}
std::string CannotWriteFile(const std::string& path) { return S("Невозможно записать файл\r") + path + " !"; }
std::string EmptyFile(const std::string& path) { return S("Пустой файл!\r") + path; }
std::string ParamWithoutEquals(const std::string& lineWithoutHash) {
  return S("Ошибка в записи параметра\r#") + lineWithoutHash + "\r" + "\r" + S("Отсутствует знак = между именем") +
         "\r" + S("параметра и его значением.");
}
std::string ParamWithoutValue(const std::string& name) { return S("Отсутствует значение параметра ") + name; }
std::string IncompleteParamList() { return S("Ошибка ввода данных!\r\rНеполный список параметров в файле."); }
std::string BadParam(const std::string& name) { return S("Ошибка при вводе параметра ") + name + "!"; }
std::string BadRowCount() { return S("Ошибка в записи числа\rрядов блоков!"); }
std::string BadColCount() { return S("Ошибка в записи числа\rстолбцов блоков!"); }
std::string RowCountRange(int n) {
  return S("Ошибка:   N = ") + N(n) + " !" + "\r" + "\r" + S("Число рядов блоков") + "\r" +
         S("должно принадлежать интервалу [1,") + "50" + ").";
}
std::string ColCountRange(int m) {
  return S("Ошибка:   M = ") + N(m) + " !" + "\r" + "\r" + S("Число столбцов блоков") + "\r" +
         S("должно принадлежать интервалу [1,") + "10" + ").";
}
std::string RowCountMismatch(int rows, int counter) {
  return S("Число строк блоков не равно\rвведенному значению LastBlRow:\r\rLastBlRow = ") + N(rows) + "\r" +
         "N = " + N(counter);
}
std::string BadKind(int r, int c) { return S("Ошибка в записи типа блока ") + Cell(r, c); }
std::string BadArrow(int r, int c) { return S("Ошибка в записи стрелки блока ") + Cell(r, c); }
std::string BadLevel(int r, int c) { return S("Ошибка в записи уровня блока ") + Cell(r, c); }
std::string FieldOutOfRange(const std::string& fieldMessage) {
  return fieldMessage + "\r\r" + S("Значение должно быть целым числом от 0 до 255.");
}
std::string TooManyRows() { return S("Ошибка в записи схемы!\r\rЧисло рядов блоков больше ") + N(MaxRows) + "."; }
std::string TooManyCells(int r) {
  return S("Ошибка в записи схемы!\r\rЧисло блоков в ряду ") + N(r) + S(" больше ") + N(MaxCols) + ".";
}
std::string MissingColCount() {
  return S("Ошибка в записи файла заданий\rОтсутствует число столбцов правильной \rсхемы алгоритма.");
}
std::string TooManyProcedures() {
  return S("Ошибка в записи файла заданий\r\rВ файле больше ") + N(MaxProcs) +
         S(" процедур;\rлишние процедуры не прочитаны.");
}

std::string NoTableValues() { return S("Ошибка ввода данных!\r\rОтсутствуют значения таблицы."); }
std::string TooFewVectorElems(int done) {
  return S("Ошибка ввода данных!\r\r") + S("Недостаточно элементов вектора в файле.") + "\r" +
         S("Последний введенный элемент вектора: ") + "i = " + N(done) + ".";
}
std::string TooFewMatrixRows(int done) {
  return S("Ошибка ввода данных!\r\r") + S("Недостаточно строк матрицы в файле.") + "\r" +
         S("Последняя введенная строка матрицы: ") + "i = " + N(done) + ".";
}
std::string BadVectorElem(const std::string& table, int i) {
  return S("Ошибка в записи элемента ") + table + "[" + N(i) + "] !";
}
std::string BadMatrixElem(const std::string& table, int i, int j) {
  return S("Ошибка в записи элемента ") + table + "[" + N(i) + "," + N(j) + "] !";
}
std::string TooFewMatrixCols(int j) {
  return S("Ошибка ввода данных!\r\rНедостаточно столбцов матрицы в файле.\rПоследний введенный элемент строки: k = ") +
         N(j) + ".";
}

std::string VectorElemOutOfRange(const std::string& table, int i, long double value) {
  return BadVectorElem(table, i) + "\r" + "\r" + ValueRangeNote(value);
}
std::string MatrixElemOutOfRange(const std::string& table, int i, int j, long double value) {
  return BadMatrixElem(table, i, j) + "\r" + "\r" + ValueRangeNote(value);
}
std::string ValueRangeNote(long double value) {
  if (value > 0)
    return S("Значение должно быть меньше ") + GenText(UndefLimit, 3, 0, '.') + ":" + "\r" +
           S("большие значения означают «не определено».");
  return S("Значение по модулю больше наибольшего\rчисла, с которым работает программа.");
}

std::string FolderGone() {
  return S("Папка, из которой запущена программа, удалена.\r\rРабочие файлы программы записать некуда.");
}
std::string FolderInUse(const std::string& folder) {
  return S("Папка\r") + folder + "\r" + S("уже используется другой программой.") + "\r" + "\r" +
         S("Рабочие файлы этой программы не будут\rзаписаны, чтобы не испортить чужие.");
}
std::string TaskFileIsWorkingFile(const std::string& path) {
  return S("Файл заданий\r") + path + "\r" + S("носит имя рабочего файла программы.") + "\r" + "\r" +
         S("Чтобы не испортить его, программа\rне будет записывать рабочие файлы;\rпереименуйте файл заданий.");
}

}  // namespace FileMessages

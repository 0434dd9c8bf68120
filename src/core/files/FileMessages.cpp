#include "core/files/FileMessages.h"

#include "core/model/Number.h"
#include "core/model/SchemeData.h"
#include "core/model/Text1251.h"

namespace FileMessages {

namespace {
std::string Cell(int r, int c) { return "Blocks[" + std::to_string(r) + "," + std::to_string(c) + "] !"; }
}  // namespace

std::string CannotFindFile(const std::string& path) {
  return Cp1251("Невозможно найти файл\r") + path + " !" + "\r" + "\r" +
         Cp1251("Убедитесь в правильности пути и имени файла.");
}
std::string NotARegularFile(const std::string& path) {
  return Cp1251("Невозможно прочитать файл\r") + path + " !" + "\r" + "\r" +
         Cp1251("Читаются только обычные файлы,\rа не устройства и не каналы.");
}
std::string LineTooLong(const std::string& path, size_t limit) {
  return Cp1251("Ошибка ввода данных!\r\rСлишком длинная строка в файле\r") + path + "\r" + "\r" +
         Cp1251("Строка не может быть длиннее ") + std::to_string(limit) + Cp1251(" символов.");
}
std::string CannotWriteFile(const std::string& path) { return Cp1251("Невозможно записать файл\r") + path + " !"; }
std::string EmptyFile(const std::string& path) { return Cp1251("Пустой файл!\r") + path; }
std::string ParamWithoutEquals(const std::string& lineWithoutHash) {
  return Cp1251("Ошибка в записи параметра\r#") + lineWithoutHash + "\r" + "\r" +
         Cp1251("Отсутствует знак = между именем") + "\r" + Cp1251("параметра и его значением.");
}
std::string ParamWithoutValue(const std::string& name) { return Cp1251("Отсутствует значение параметра ") + name; }
std::string IncompleteParamList() { return Cp1251("Ошибка ввода данных!\r\rНеполный список параметров в файле."); }
std::string BadParam(const std::string& name) { return Cp1251("Ошибка при вводе параметра ") + name + "!"; }
std::string BadRowCount() { return Cp1251("Ошибка в записи числа\rрядов блоков!"); }
std::string BadColCount() { return Cp1251("Ошибка в записи числа\rстолбцов блоков!"); }
std::string RowCountRange(int n) {
  return Cp1251("Ошибка:   N = ") + std::to_string(n) + " !" + "\r" + "\r" + Cp1251("Число рядов блоков") + "\r" +
         Cp1251("должно принадлежать интервалу [1,") + "50" + ").";
}
std::string ColCountRange(int m) {
  return Cp1251("Ошибка:   M = ") + std::to_string(m) + " !" + "\r" + "\r" + Cp1251("Число столбцов блоков") + "\r" +
         Cp1251("должно принадлежать интервалу [1,") + "10" + ").";
}
std::string RowCountMismatch(int rows, int counter) {
  return Cp1251("Число строк блоков не равно\rвведенному значению LastBlRow:\r\rLastBlRow = ") + std::to_string(rows) +
         "\r" + "N = " + std::to_string(counter);
}
std::string BadKind(int r, int c) { return Cp1251("Ошибка в записи типа блока ") + Cell(r, c); }
std::string BadArrow(int r, int c) { return Cp1251("Ошибка в записи стрелки блока ") + Cell(r, c); }
std::string BadLevel(int r, int c) { return Cp1251("Ошибка в записи уровня блока ") + Cell(r, c); }
std::string FieldOutOfRange(const std::string& fieldMessage) {
  return fieldMessage + "\r\r" + Cp1251("Значение должно быть целым числом от 0 до 255.");
}
std::string TooManyRows() {
  return Cp1251("Ошибка в записи схемы!\r\rЧисло рядов блоков больше ") + std::to_string(MaxRows) + ".";
}
std::string TooManyCells(int r) {
  return Cp1251("Ошибка в записи схемы!\r\rЧисло блоков в ряду ") + std::to_string(r) + Cp1251(" больше ") +
         std::to_string(MaxCols) + ".";
}
std::string MissingColCount() {
  return Cp1251("Ошибка в записи файла заданий\rОтсутствует число столбцов правильной \rсхемы алгоритма.");
}
std::string TooManyProcedures() {
  return Cp1251("Ошибка в записи файла заданий\r\rВ файле больше ") + std::to_string(MaxProcs) +
         Cp1251(" процедур;\rлишние процедуры не прочитаны.");
}

std::string NoTableValues() { return Cp1251("Ошибка ввода данных!\r\rОтсутствуют значения таблицы."); }
std::string TooFewVectorElems(int done) {
  return Cp1251("Ошибка ввода данных!\r\r") + Cp1251("Недостаточно элементов вектора в файле.") + "\r" +
         Cp1251("Последний введенный элемент вектора: ") + "i = " + std::to_string(done) + ".";
}
std::string TooFewMatrixRows(int done) {
  return Cp1251("Ошибка ввода данных!\r\r") + Cp1251("Недостаточно строк матрицы в файле.") + "\r" +
         Cp1251("Последняя введенная строка матрицы: ") + "i = " + std::to_string(done) + ".";
}
std::string BadVectorElem(const std::string& table, int i) {
  return Cp1251("Ошибка в записи элемента ") + table + "[" + std::to_string(i) + "] !";
}
std::string BadMatrixElem(const std::string& table, int i, int j) {
  return Cp1251("Ошибка в записи элемента ") + table + "[" + std::to_string(i) + "," + std::to_string(j) + "] !";
}
std::string TooFewMatrixCols(int j) {
  return Cp1251(
             "Ошибка ввода данных!\r\rНедостаточно столбцов матрицы в файле.\rПоследний введенный элемент строки: k "
             "= ") +
         std::to_string(j) + ".";
}

std::string VectorElemOutOfRange(const std::string& table, int i, long double value) {
  return BadVectorElem(table, i) + "\r" + "\r" + ValueRangeNote(value);
}
std::string MatrixElemOutOfRange(const std::string& table, int i, int j, long double value) {
  return BadMatrixElem(table, i, j) + "\r" + "\r" + ValueRangeNote(value);
}
std::string ValueRangeNote(long double value) {
  if (value > 0)
    return Cp1251("Значение должно быть меньше ") + GenText(UndefLimit, 3, 0, '.') + ":" + "\r" +
           Cp1251("большие значения означают «не определено».");
  return Cp1251("Значение по модулю больше наибольшего\rчисла, с которым работает программа.");
}

std::string FolderGone() {
  return Cp1251("Папка, из которой запущена программа, удалена.\r\rРабочие файлы программы записать некуда.");
}
std::string FolderInUse(const std::string& folder) {
  return Cp1251("Папка\r") + folder + "\r" + Cp1251("уже используется другой программой.") + "\r" + "\r" +
         Cp1251("Рабочие файлы этой программы не будут\rзаписаны, чтобы не испортить чужие.");
}
std::string TaskFileIsWorkingFile(const std::string& path) {
  return Cp1251("Файл заданий\r") + path + "\r" + Cp1251("носит имя рабочего файла программы.") + "\r" + "\r" +
         Cp1251("Чтобы не испортить его, программа\rне будет записывать рабочие файлы;\rпереименуйте файл заданий.");
}

}  // namespace FileMessages

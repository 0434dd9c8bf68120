#include "core/examples/ExampleFileMessages.h"

#include "core/model/Text1251.h"

namespace ExampleFileMessages {

namespace {
// A text of the file as a message repeats it: a very long one is cut, so that a message stays
// readable whatever the file holds.
std::string Shortened(const std::string& text, size_t maxLength) {
  return text.size() <= maxLength ? text : text.substr(0, maxLength) + Cp1251("…");
}
std::string Quoted(const std::string& word) { return Cp1251("«") + Shortened(word, 40) + Cp1251("»"); }
std::string Cell(int row, int col) { return "(" + std::to_string(row) + ", " + std::to_string(col) + ")"; }
}  // namespace

std::string Where(const std::string& file, int line) {
  return line > 0 ? Cp1251("Файл ") + file + Cp1251(", строка ") + std::to_string(line) + ":\r"
                  : Cp1251("Файл ") + file + ":\r";
}
std::string CannotRead() { return Cp1251("Файл не удаётся прочитать."); }
std::string IsAFolder() { return Cp1251("Это папка, а не файл примера."); }
std::string NotARegularFile() {
  return Cp1251("Это не обычный файл, а устройство или канал: пример из него не читается.");
}
std::string TooLarge(int maxMegabytes) {
  return Cp1251("Файл больше ") + std::to_string(maxMegabytes) + Cp1251(" МБ: пример не может быть таким большим.");
}
std::string NotUtf8() { return Cp1251("Текст записан не в кодировке UTF-8."); }
std::string UnknownStatement(const std::string& word) { return Cp1251("Непонятная строка: ") + Quoted(word) + "."; }
std::string Repeated(const std::string& word) {
  return Cp1251("Строка ") + Quoted(word) + Cp1251(" встречается второй раз.");
}
std::string BadSection(int maxSection) {
  return Cp1251("Номер раздела должен быть от 1 до ") + std::to_string(maxSection) + ".";
}
std::string BadWidth(int maxWidth) {
  return Cp1251("Ширина центровки должна быть числом от 1 до ") + std::to_string(maxWidth) + ".";
}
std::string ProblemNotQuoted() { return Cp1251("Текст задачи должен стоять в двойных кавычках."); }
std::string TooManyTests(int max) { return Cp1251("Тестовых строк может быть не больше ") + std::to_string(max) + "."; }
std::string TestWithoutArrow() {
  return Cp1251("В тестовой строке нет знака \"->\" между входными и выходными данными.");
}
std::string BadTest(const std::string& firstMessage) {
  return Cp1251("Тестовая строка не разбирается:\r") + Shortened(firstMessage, 400);
}
std::string BadSchemeSize(int maxRows, int maxCols) {
  return Cp1251("Размеры схемы: число рядов от 1 до ") + std::to_string(maxRows) + Cp1251(", число столбцов от 1 до ") +
         std::to_string(maxCols) + ".";
}
std::string MainSchemeRepeated() { return Cp1251("Главная схема уже задана; следующие схемы — процедуры."); }
std::string ProcedureBeforeScheme() { return Cp1251("Процедура задана раньше главной схемы."); }
std::string TooManyProcedures(int max) { return Cp1251("Процедур может быть не больше ") + std::to_string(max) + "."; }
std::string CellOutsideScheme() { return Cp1251("Блок записан раньше строки scheme или procedure."); }
std::string BadCellPlace() { return Cp1251("Блок начинается с номера ряда и номера столбца."); }
std::string CellOffGrid(int row, int col, int rows, int cols) {
  return Cp1251("Клетка ") + Cell(row, col) + Cp1251(" лежит вне схемы из ") + std::to_string(rows) +
         Cp1251(" рядов и ") + std::to_string(cols) + Cp1251(" столбцов.");
}
std::string CellRepeated(int row, int col) { return Cp1251("Клетка ") + Cell(row, col) + Cp1251(" уже задана."); }
std::string UnknownKind(const std::string& word) { return Cp1251("Неизвестный вид блока ") + Quoted(word) + "."; }
std::string UnknownWord(const std::string& word) { return Cp1251("Непонятное слово ") + Quoted(word) + "."; }
std::string BadLevel() { return Cp1251("После level нужен уровень цикла от 0 до 9."); }
std::string BackslashInText() { return Cp1251("В тексте блока не может быть обратной косой черты."); }
std::string Missing(const std::string& word) { return Cp1251("Нет строки ") + Quoted(word) + "."; }
std::string NoBegin() { return Cp1251("Главная схема должна начинаться блоком begin в клетке (1, 1)."); }
std::string NoEnd() { return Cp1251("В главной схеме нет блока end."); }
std::string NoProcBegin() {
  return Cp1251("Процедура должна начинаться блоком procbegin с заголовком в клетке (1, 1).");
}
std::string NoProcEnd() { return Cp1251("В процедуре нет блока procend."); }
std::string ControlCharInText() {
  return Cp1251("В тексте блока есть управляющий знак (например, возврат каретки): такой текст в схему не записать.");
}
std::string TextTooLong(int maxLength) {
  return Cp1251("Текст блока длиннее ") + std::to_string(maxLength) + Cp1251(" знаков.");
}
std::string NoBlockOnTheWay(int row, int col, int toRow, int toCol) {
  return Cp1251("Из клетки ") + Cell(row, col) + Cp1251(" схема ведёт в клетку ") + Cell(toRow, toCol) +
         Cp1251(", где нет блока.");
}
std::string LeadsOffTheScheme(int row, int col) {
  return Cp1251("Из клетки ") + Cell(row, col) + Cp1251(" схема ведёт за свои пределы.");
}
std::string WrongEndBlock(int row, int col) {
  return Cp1251("Блок конца в клетке ") + Cell(row, col) +
         Cp1251(" не того вида: главная схема кончается блоком end, процедура — блоком procend.");
}
std::string ForkWithoutTurn(int row, int col) {
  return Cp1251("У ветвления в клетке ") + Cell(row, col) + Cp1251(" в его ряду нет поворота ветви «нет» (forkturn).");
}
std::string LoopWithoutEnd(int row, int col, int level) {
  return Cp1251("У цикла в клетке ") + Cell(row, col) + Cp1251(" ниже в том же столбце нет конца цикла уровня ") +
         std::to_string(level) + " (loopend level " + std::to_string(level) + ").";
}
std::string LoopEndWithoutHead(int row, int col, int level) {
  return Cp1251("У конца цикла в клетке ") + Cell(row, col) +
         Cp1251(" выше в том же столбце нет начала цикла уровня ") + std::to_string(level) + " (loop level " +
         std::to_string(level) + ").";
}

}  // namespace ExampleFileMessages

#include "core/examples/ExampleFileMessages.h"

#include "core/model/Text1251.h"

namespace ExampleFileMessages {

namespace {
std::string S(const char* utf8) { return Cp1251(utf8); }
std::string N(int n) { return std::to_string(n); }
// A text of the file as a message repeats it: a very long one is cut, so that a message stays
// readable whatever the file holds.
std::string Shortened(const std::string& text, size_t maxLength) {
  return text.size() <= maxLength ? text : text.substr(0, maxLength) + S("…");
}
std::string Quoted(const std::string& word) { return S("«") + Shortened(word, 40) + S("»"); }
std::string Cell(int row, int col) { return "(" + N(row) + ", " + N(col) + ")"; }
}  // namespace

std::string Where(const std::string& file, int line) {
  return line > 0 ? S("Файл ") + file + S(", строка ") + N(line) + ":\r" : S("Файл ") + file + ":\r";
}
std::string CannotRead() { return S("Файл не удаётся прочитать."); }
std::string IsAFolder() { return S("Это папка, а не файл примера."); }
std::string NotARegularFile() { return S("Это не обычный файл, а устройство или канал: пример из него не читается."); }
std::string TooLarge(int maxMegabytes) {
  return S("Файл больше ") + N(maxMegabytes) + S(" МБ: пример не может быть таким большим.");
}
std::string NotUtf8() { return S("Текст записан не в кодировке UTF-8."); }
std::string UnknownStatement(const std::string& word) { return S("Непонятная строка: ") + Quoted(word) + "."; }
std::string Repeated(const std::string& word) { return S("Строка ") + Quoted(word) + S(" встречается второй раз."); }
std::string BadSection(int maxSection) { return S("Номер раздела должен быть от 1 до ") + N(maxSection) + "."; }
std::string BadWidth(int maxWidth) { return S("Ширина центровки должна быть числом от 1 до ") + N(maxWidth) + "."; }
std::string ProblemNotQuoted() { return S("Текст задачи должен стоять в двойных кавычках."); }
std::string TooManyTests(int max) { return S("Тестовых строк может быть не больше ") + N(max) + "."; }
std::string TestWithoutArrow() { return S("В тестовой строке нет знака \"->\" между входными и выходными данными."); }
std::string BadTest(const std::string& firstMessage) {
  return S("Тестовая строка не разбирается:\r") + Shortened(firstMessage, 400);
}
std::string BadSchemeSize(int maxRows, int maxCols) {
  return S("Размеры схемы: число рядов от 1 до ") + N(maxRows) + S(", число столбцов от 1 до ") + N(maxCols) + ".";
}
std::string MainSchemeRepeated() { return S("Главная схема уже задана; следующие схемы — процедуры."); }
std::string ProcedureBeforeScheme() { return S("Процедура задана раньше главной схемы."); }
std::string TooManyProcedures(int max) { return S("Процедур может быть не больше ") + N(max) + "."; }
std::string CellOutsideScheme() { return S("Блок записан раньше строки scheme или procedure."); }
std::string BadCellPlace() { return S("Блок начинается с номера ряда и номера столбца."); }
std::string CellOffGrid(int row, int col, int rows, int cols) {
  return S("Клетка ") + Cell(row, col) + S(" лежит вне схемы из ") + N(rows) + S(" рядов и ") + N(cols) +
         S(" столбцов.");
}
std::string CellRepeated(int row, int col) { return S("Клетка ") + Cell(row, col) + S(" уже задана."); }
std::string UnknownKind(const std::string& word) { return S("Неизвестный вид блока ") + Quoted(word) + "."; }
std::string UnknownWord(const std::string& word) { return S("Непонятное слово ") + Quoted(word) + "."; }
std::string BadLevel() { return S("После level нужен уровень цикла от 0 до 9."); }
std::string BackslashInText() { return S("В тексте блока не может быть обратной косой черты."); }
std::string Missing(const std::string& word) { return S("Нет строки ") + Quoted(word) + "."; }
std::string NoBegin() { return S("Главная схема должна начинаться блоком begin в клетке (1, 1)."); }
std::string NoEnd() { return S("В главной схеме нет блока end."); }
std::string NoProcBegin() { return S("Процедура должна начинаться блоком procbegin с заголовком в клетке (1, 1)."); }
std::string NoProcEnd() { return S("В процедуре нет блока procend."); }
std::string ControlCharInText() {
  return S("В тексте блока есть управляющий знак (например, возврат каретки): такой текст в схему не записать.");
}
std::string TextTooLong(int maxLength) { return S("Текст блока длиннее ") + N(maxLength) + S(" знаков."); }
std::string NoBlockOnTheWay(int row, int col, int toRow, int toCol) {
  return S("Из клетки ") + Cell(row, col) + S(" схема ведёт в клетку ") + Cell(toRow, toCol) + S(", где нет блока.");
}
std::string LeadsOffTheScheme(int row, int col) {
  return S("Из клетки ") + Cell(row, col) + S(" схема ведёт за свои пределы.");
}
std::string WrongEndBlock(int row, int col) {
  return S("Блок конца в клетке ") + Cell(row, col) +
         S(" не того вида: главная схема кончается блоком end, процедура — блоком procend.");
}
std::string ForkWithoutTurn(int row, int col) {
  return S("У ветвления в клетке ") + Cell(row, col) + S(" в его ряду нет поворота ветви «нет» (forkturn).");
}
std::string LoopWithoutEnd(int row, int col, int level) {
  return S("У цикла в клетке ") + Cell(row, col) + S(" ниже в том же столбце нет конца цикла уровня ") + N(level) +
         " (loopend level " + N(level) + ").";
}
std::string LoopEndWithoutHead(int row, int col, int level) {
  return S("У конца цикла в клетке ") + Cell(row, col) + S(" выше в том же столбце нет начала цикла уровня ") +
         N(level) + " (loop level " + N(level) + ").";
}

}  // namespace ExampleFileMessages

/*
 * Builds the text of each message the worked-example reader can give: fixed sentences, and
 * sentences with a number, a cell or a word of the file spliced in. Words taken from the file pass
 * through Quoted, and long texts pass through Shortened, so a message stays short whatever the
 * file holds. Cells are written as "(row, col)" by Cell. Where makes the head that goes in front
 * of a message, ending in a carriage return so the fault itself stands on the next line. The
 * functions keep no state and may be called in any order.
 */
#include "core/examples/ExampleFileMessages.h"

#include "core/model/Text1251.h"

namespace ExampleFileMessages {

namespace {
// A text of the file as a message repeats it: a very long one is cut, so that a message stays
// readable whatever the file holds.
std::string Shortened(const std::string& text, size_t maxLength) {
  // Cuts by bytes: with maxLength 40, a 50-byte word keeps its first 40 bytes and gets an
  // ellipsis, while a 40-byte word is returned whole.
  return text.size() <= maxLength ? text : text.substr(0, maxLength) + "…"_cp;
}
// Every word from the file is cut at 40 bytes before it goes between guillemets, so even an
// endless line of the file gives a message of bounded length.
std::string Quoted(const std::string& word) { return "«"_cp + Shortened(word, 40) + "»"_cp; }
// Row first, then column: Cell(3, 2) gives "(3, 2)". The numbers are printed as given, with no
// check.
std::string Cell(int row, int col) { return "(" + std::to_string(row) + ", " + std::to_string(col) + ")"; }
}  // namespace

std::string Where(const std::string& file, int line) {
  // A line of 0 or less drops the line part, giving only the file name. Both forms end in "\r", so
  // the fault text follows on its own line.
  return line > 0 ? "Файл "_cp + file + ", строка "_cp + std::to_string(line) + ":\r" : "Файл "_cp + file + ":\r";
}
std::string CannotRead() { return "Файл не удаётся прочитать."_cp; }
std::string IsAFolder() { return "Это папка, а не файл примера."_cp; }
std::string NotARegularFile() { return "Это не обычный файл, а устройство или канал: пример из него не читается."_cp; }
// The limit is only printed here; nothing in this function compares sizes.
std::string TooLarge(int maxMegabytes) {
  return "Файл больше "_cp + std::to_string(maxMegabytes) + " МБ: пример не может быть таким большим."_cp;
}
std::string NotUtf8() { return "Текст записан не в кодировке UTF-8."_cp; }
std::string UnknownStatement(const std::string& word) { return "Непонятная строка: "_cp + Quoted(word) + "."; }
std::string Repeated(const std::string& word) { return "Строка "_cp + Quoted(word) + " встречается второй раз."_cp; }
// Only the upper bound is passed; the lower bound 1 is written into the text.
std::string BadSection(int maxSection) {
  return "Номер раздела должен быть от 1 до "_cp + std::to_string(maxSection) + ".";
}
std::string BadWidth(int maxWidth) {
  return "Ширина центровки должна быть числом от 1 до "_cp + std::to_string(maxWidth) + ".";
}
std::string ProblemNotQuoted() { return "Текст задачи должен стоять в двойных кавычках."_cp; }
std::string TooManyTests(int max) { return "Тестовых строк может быть не больше "_cp + std::to_string(max) + "."; }
std::string TestWithoutArrow() { return "В тестовой строке нет знака \"->\" между входными и выходными данными."_cp; }
std::string BadTest(const std::string& firstMessage) {
  // The parser's message comes on a new line after "\r" and is cut at 400 bytes rather than the 40
  // used for a single word.
  return "Тестовая строка не разбирается:\r"_cp + Shortened(firstMessage, 400);
}
std::string BadSchemeSize(int maxRows, int maxCols) {
  return "Размеры схемы: число рядов от 1 до "_cp + std::to_string(maxRows) + ", число столбцов от 1 до "_cp +
         std::to_string(maxCols) + ".";
}
std::string MainSchemeRepeated() { return "Главная схема уже задана; следующие схемы — процедуры."_cp; }
std::string ProcedureBeforeScheme() { return "Процедура задана раньше главной схемы."_cp; }
std::string TooManyProcedures(int max) { return "Процедур может быть не больше "_cp + std::to_string(max) + "."; }
// The text names the statements scheme and procedure literally, so renaming those statements means
// changing this message too.
std::string CellOutsideScheme() { return "Блок записан раньше строки scheme или procedure."_cp; }
std::string BadCellPlace() { return "Блок начинается с номера ряда и номера столбца."_cp; }
std::string CellOffGrid(int row, int col, int rows, int cols) {
  return "Клетка "_cp + Cell(row, col) + " лежит вне схемы из "_cp + std::to_string(rows) + " рядов и "_cp +
         std::to_string(cols) + " столбцов."_cp;
}
std::string CellRepeated(int row, int col) { return "Клетка "_cp + Cell(row, col) + " уже задана."_cp; }
std::string UnknownKind(const std::string& word) { return "Неизвестный вид блока "_cp + Quoted(word) + "."; }
std::string UnknownWord(const std::string& word) { return "Непонятное слово "_cp + Quoted(word) + "."; }
// The range 0 to 9 is fixed in the text; it is not passed in as BadSection's and BadWidth's bounds
// are.
std::string BadLevel() { return "После level нужен уровень цикла от 0 до 9."_cp; }
std::string BackslashInText() { return "В тексте блока не может быть обратной косой черты."_cp; }
std::string Missing(const std::string& word) { return "Нет строки "_cp + Quoted(word) + "."; }
std::string NoBegin() { return "Главная схема должна начинаться блоком begin в клетке (1, 1)."_cp; }
std::string NoEnd() { return "В главной схеме нет блока end."_cp; }
std::string NoProcBegin() { return "Процедура должна начинаться блоком procbegin с заголовком в клетке (1, 1)."_cp; }
std::string NoProcEnd() { return "В процедуре нет блока procend."_cp; }
std::string ControlCharInText() {
  return "В тексте блока есть управляющий знак (например, возврат каретки): такой текст в схему не записать."_cp;
}
std::string TextTooLong(int maxLength) { return "Текст блока длиннее "_cp + std::to_string(maxLength) + " знаков."_cp; }
std::string NoBlockOnTheWay(int row, int col, int toRow, int toCol) {
  return "Из клетки "_cp + Cell(row, col) + " схема ведёт в клетку "_cp + Cell(toRow, toCol) + ", где нет блока."_cp;
}
std::string LeadsOffTheScheme(int row, int col) {
  return "Из клетки "_cp + Cell(row, col) + " схема ведёт за свои пределы."_cp;
}
std::string WrongEndBlock(int row, int col) {
  return "Блок конца в клетке "_cp + Cell(row, col) +
         " не того вида: главная схема кончается блоком end, процедура — блоком procend."_cp;
}
std::string ForkWithoutTurn(int row, int col) {
  return "У ветвления в клетке "_cp + Cell(row, col) + " в его ряду нет поворота ветви «нет» (forkturn)."_cp;
}
std::string LoopWithoutEnd(int row, int col, int level) {
  // The message quotes the statement that would close the loop, "loopend level N", so the level is
  // printed twice: once in words and once in that statement.
  return "У цикла в клетке "_cp + Cell(row, col) + " ниже в том же столбце нет конца цикла уровня "_cp +
         std::to_string(level) + " (loopend level " + std::to_string(level) + ").";
}
std::string LoopEndWithoutHead(int row, int col, int level) {
  // Mirrors LoopWithoutEnd, quoting the head statement "loop level N" that the file would need
  // above this cell.
  return "У конца цикла в клетке "_cp + Cell(row, col) + " выше в том же столбце нет начала цикла уровня "_cp +
         std::to_string(level) + " (loop level " + std::to_string(level) + ").";
}

}  // namespace ExampleFileMessages

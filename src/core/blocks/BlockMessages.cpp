/*
 * Builds the error and prompt texts shown by block execution and by reading test data, encoded
 * through the _cp literal or Cp1251. "\r" serves as the line break, a doubled "\r" sets the
 * heading apart, and the range messages end with the shared Range tail.
 */
#include "core/blocks/BlockMessages.h"

#include "core/files/FileMessages.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"

namespace BlockMessages {

namespace {
// Example: Range(4) ends with "  4." after the words of the range.
std::string Range(int limit) { return "в пределах от  1  до  "_cp + std::to_string(limit) + "."; }
}  // namespace

// The limit of 50 is fixed in the text here rather than passed in.
std::string TooManyVars() {
  return "Ошибка:  слишком много переменных!\r\rЧисло переменных должно быть\r"_cp + Range(50);
}
std::string NotATableDecl(const std::string& rest) {
  // rest is joined directly to the next word with no blank, so any space between them must come
  // from rest itself.
  return "Ошибка !\r\rСтрока "_cp + rest + "не является"_cp + "\r" + "описанием таблицы."_cp;
}
std::string BadTableSeparator() { return "Ошибка в записи разделителя таблиц!"_cp; }
std::string BadTableItem() { return "Ошибка в записи таблицы!"_cp; }
std::string TableNameUsed(const std::string& name) {
  return "Ошибка !\r\rИмя "_cp + name + " уже использовано"_cp + "\r" + "для описания таблицы."_cp;
}
std::string BadTableDim() { return "Ошибка в записи размерности таблицы!"_cp; }
std::string RowCountRange(const std::string& nText, bool matrix, int limit) {
  // matrix chooses between the wording for matrix rows and for vector elements, and limit becomes
  // the upper bound in the range.
  return "Ошибка:   N = "_cp + nText + " !\r\r" + "Число "_cp +
         Cp1251(matrix ? "строк матрицы " : "элементов вектора ") + "должно быть"_cp + "\r" + Range(limit);
}
std::string ColCountRange(const std::string& mText) {
  // This message fixes the limit of M at 10 in its text, unlike the N message, which takes its
  // limit.
  return "Ошибка:   M = "_cp + mText + " !\r\r" + "Число строк матрицы должно быть"_cp + "\r" + Range(10);
}
// The table limit of 4 is likewise written into the text.
std::string TooManyTables() { return "Ошибка:  слишком много таблиц!\r\rЧисло таблиц должно быть\r"_cp + Range(4); }

std::string NoSuchVar(const std::string& name) {
  return "Ошибка !\r\rНет описания переменной\rс именем "_cp + name + ".";
}
std::string NoAssignment() { return "Ошибка!\r\rНе задан оператор присваивания."_cp; }
std::string NoAssignExpr() { return "Ошибка!\r\rНе задано арифметическое выражение\rв операторе присваивания."_cp; }
std::string NoForkCondition() { return "Ошибка!\r\rНе задано логическое выражение\rв операторе ветвления."_cp; }
std::string NoLoopCondition() { return "Ошибка!\r\rНе задано условие завершения\rв операторе цикла."_cp; }
std::string NoLoopParam() { return "Ошибка!\r\rНе задано имя параметра цикла."_cp; }
std::string LoopParamNotInt() { return "Ошибка !\r\rПараметр цикла должен быть\rпеременной целого типа."_cp; }
std::string NoLoopStep() { return "Ошибка!\r\rНе задан шаг параметра цикла."_cp; }
std::string NoLoopStart() { return "Ошибка!\r\rНе задано начальное значение\rпараметра цикла."_cp; }
std::string NoLoopEnd() { return "Ошибка!\r\rНе задано конечное значение\rпараметра цикла."_cp; }

std::string UndefOutValue(const std::string& name) {
  return "Ошибка!\r\rНе определено значение переменной "_cp + name + ".";
}

std::string BadInputHalf(const std::string& half) { return "Ошибка в файле заданий.\r\rВходные данные\r"_cp + half; }
std::string BadOutputHalf(const std::string& half) { return "Ошибка в файле заданий.\r\rВыходные данные\r"_cp + half; }
std::string NoVarType() { return "Ошибка!\r\rНе задан тип переменной."_cp; }
std::string BadVarType(const std::string& name) { return "Ошибка в записи типа переменной "_cp + name + " !"; }
// The note after the blank line comes from ValueRangeNote for the refused value; valueText shows
// the value as it was written.
std::string TestValueOutOfRange(const std::string& name, const std::string& valueText, long double value) {
  return "Ошибка!\r\rНедопустимое значение переменной\r"_cp + name + " = " + valueText + "\r" + "\r" +
         FileMessages::ValueRangeNote(value);
}
std::string NoTableType() { return "Ошибка!\r\rНе задан тип таблицы."_cp; }
std::string BadTableType() { return "Ошибка в записи типа таблицы!"_cp; }
std::string BadTableDims() {
  return Cp1251(Worded("Ощибка в записи размерностей таблицы!", "Ошибка в записи размерностей таблицы!"));
}
std::string TooManyTestVars(int limit) {
  // Each of the three test-data limits comes from the caller and is printed before a final period.
  return "Ошибка!\r\rСлишком много переменных в тестовых данных.\rДопускается не более "_cp + std::to_string(limit) +
         ".";
}
std::string TooManyTestVects(int limit) {
  return "Ошибка!\r\rСлишком много векторов в тестовых данных.\rДопускается не более "_cp + std::to_string(limit) + ".";
}
std::string TooManyTestMatrs(int limit) {
  return "Ошибка!\r\rСлишком много матриц в тестовых данных.\rДопускается не более "_cp + std::to_string(limit) + ".";
}
std::string TableFileOutsideFolder(const std::string& file) {
  // file is inserted as given, so the message names exactly the entry the test data held.
  return "Файл таблицы "_cp + file + " назван не только именем: файлы таблиц лежат в папке примера."_cp;
}
std::string TableFileIsALink(const std::string& file) {
  return "Файл таблицы "_cp + file + " — ссылка, а не файл из папки примера."_cp;
}
std::string TestVectLenRange(const std::string& name, int n, int limit) {
  // n is the length that was read, shown beside the bound it broke.
  return "Ошибка!\r\rДлина вектора "_cp + name + " = " + std::to_string(n) + "\r" + "должна быть "_cp + Range(limit);
}
std::string TestMatrDimRange(const std::string& name, int n, int m, int limit) {
  // Both dimensions are shown as name[n,m] ahead of one shared bound.
  return "Ошибка!\r\rРазмеры матрицы "_cp + name + "[" + std::to_string(n) + "," + std::to_string(m) + "]\r" +
         "должны быть "_cp + Range(limit);
}
std::string TestPromptHead() { return "Протестируйте схему с данными: "_cp; }
// Each table adds its name and file followed by ";" and two blanks, so several can be chained
// after TestPromptHead.
std::string TestPromptTable(const std::string& name, const std::string& file) {
  return name + " (из файла "_cp + file + ");  ";
}

std::string BadLoopType(std::string_view typeField) {
  // BadLoopTypeMessage in LoopText.cpp composes the same text, through Cp1251 instead of the
  // literal.
  return "Ошибка!\r\rТип цикла  "_cp + std::string(typeField) + "  не является\rцелым числом."_cp;
}

}  // namespace BlockMessages

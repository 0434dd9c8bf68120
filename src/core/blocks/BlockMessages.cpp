#include "core/blocks/BlockMessages.h"

#include "core/files/FileMessages.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"

namespace BlockMessages {

namespace {
std::string Range(int limit) { return Cp1251("в пределах от  1  до  ") + std::to_string(limit) + "."; }
}  // namespace

std::string TooManyVars() {
  return Cp1251("Ошибка:  слишком много переменных!\r\rЧисло переменных должно быть\r") + Range(50);
}
std::string NotATableDecl(const std::string& rest) {
  return Cp1251("Ошибка !\r\rСтрока ") + rest + Cp1251("не является") + "\r" + Cp1251("описанием таблицы.");
}
std::string BadTableSeparator() { return Cp1251("Ошибка в записи разделителя таблиц!"); }
std::string BadTableItem() { return Cp1251("Ошибка в записи таблицы!"); }
std::string TableNameUsed(const std::string& name) {
  return Cp1251("Ошибка !\r\rИмя ") + name + Cp1251(" уже использовано") + "\r" + Cp1251("для описания таблицы.");
}
std::string BadTableDim() { return Cp1251("Ошибка в записи размерности таблицы!"); }
std::string RowCountRange(const std::string& nText, bool matrix, int limit) {
  return Cp1251("Ошибка:   N = ") + nText + " !\r\r" + Cp1251("Число ") +
         Cp1251(matrix ? "строк матрицы " : "элементов вектора ") + Cp1251("должно быть") + "\r" + Range(limit);
}
std::string ColCountRange(const std::string& mText) {
  return Cp1251("Ошибка:   M = ") + mText + " !\r\r" + Cp1251("Число строк матрицы должно быть") + "\r" + Range(10);
}
std::string TooManyTables() {
  return Cp1251("Ошибка:  слишком много таблиц!\r\rЧисло таблиц должно быть\r") + Range(4);
}

std::string NoSuchVar(const std::string& name) {
  return Cp1251("Ошибка !\r\rНет описания переменной\rс именем ") + name + ".";
}
std::string NoAssignment() { return Cp1251("Ошибка!\r\rНе задан оператор присваивания."); }
std::string NoAssignExpr() {
  return Cp1251("Ошибка!\r\rНе задано арифметическое выражение\rв операторе присваивания.");
}
std::string NoForkCondition() { return Cp1251("Ошибка!\r\rНе задано логическое выражение\rв операторе ветвления."); }
std::string NoLoopCondition() { return Cp1251("Ошибка!\r\rНе задано условие завершения\rв операторе цикла."); }
std::string NoLoopParam() { return Cp1251("Ошибка!\r\rНе задано имя параметра цикла."); }
std::string LoopParamNotInt() { return Cp1251("Ошибка !\r\rПараметр цикла должен быть\rпеременной целого типа."); }
std::string NoLoopStep() { return Cp1251("Ошибка!\r\rНе задан шаг параметра цикла."); }
std::string NoLoopStart() { return Cp1251("Ошибка!\r\rНе задано начальное значение\rпараметра цикла."); }
std::string NoLoopEnd() { return Cp1251("Ошибка!\r\rНе задано конечное значение\rпараметра цикла."); }

std::string UndefOutValue(const std::string& name) {
  return Cp1251("Ошибка!\r\rНе определено значение переменной ") + name + ".";
}

std::string BadInputHalf(const std::string& half) {
  return Cp1251("Ошибка в файле заданий.\r\rВходные данные\r") + half;
}
std::string BadOutputHalf(const std::string& half) {
  return Cp1251("Ошибка в файле заданий.\r\rВыходные данные\r") + half;
}
std::string NoVarType() { return Cp1251("Ошибка!\r\rНе задан тип переменной."); }
std::string BadVarType(const std::string& name) { return Cp1251("Ошибка в записи типа переменной ") + name + " !"; }
std::string TestValueOutOfRange(const std::string& name, const std::string& valueText, long double value) {
  return Cp1251("Ошибка!\r\rНедопустимое значение переменной\r") + name + " = " + valueText + "\r" + "\r" +
         FileMessages::ValueRangeNote(value);
}
std::string NoTableType() { return Cp1251("Ошибка!\r\rНе задан тип таблицы."); }
std::string BadTableType() { return Cp1251("Ошибка в записи типа таблицы!"); }
std::string BadTableDims() {
  return Cp1251(Worded("Ощибка в записи размерностей таблицы!", "Ошибка в записи размерностей таблицы!"));
}
std::string TooManyTestVars(int limit) {
  return Cp1251("Ошибка!\r\rСлишком много переменных в тестовых данных.\rДопускается не более ") +
         std::to_string(limit) + ".";
}
std::string TooManyTestVects(int limit) {
  return Cp1251("Ошибка!\r\rСлишком много векторов в тестовых данных.\rДопускается не более ") + std::to_string(limit) +
         ".";
}
std::string TooManyTestMatrs(int limit) {
  return Cp1251("Ошибка!\r\rСлишком много матриц в тестовых данных.\rДопускается не более ") + std::to_string(limit) +
         ".";
}
std::string TableFileOutsideFolder(const std::string& file) {
  return Cp1251("Файл таблицы ") + file + Cp1251(" назван не только именем: файлы таблиц лежат в папке примера.");
}
std::string TableFileIsALink(const std::string& file) {
  return Cp1251("Файл таблицы ") + file + Cp1251(" — ссылка, а не файл из папки примера.");
}
std::string TestVectLenRange(const std::string& name, int n, int limit) {
  return Cp1251("Ошибка!\r\rДлина вектора ") + name + " = " + std::to_string(n) + "\r" + Cp1251("должна быть ") +
         Range(limit);
}
std::string TestMatrDimRange(const std::string& name, int n, int m, int limit) {
  return Cp1251("Ошибка!\r\rРазмеры матрицы ") + name + "[" + std::to_string(n) + "," + std::to_string(m) + "]\r" +
         Cp1251("должны быть ") + Range(limit);
}
std::string TestPromptHead() { return Cp1251("Протестируйте схему с данными: "); }
std::string TestPromptTable(const std::string& name, const std::string& file) {
  return name + Cp1251(" (из файла ") + file + ");  ";
}

std::string BadLoopType(std::string_view typeField) {
  return Cp1251("Ошибка!\r\rТип цикла  ") + std::string(typeField) + Cp1251("  не является\rцелым числом.");
}

}  // namespace BlockMessages

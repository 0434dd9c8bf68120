#include "core/blocks/BlockMessages.h"

#include "core/files/FileMessages.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"

namespace BlockMessages {

namespace {
std::string S(const char* utf8) { return Cp1251(utf8); }
std::string N(int n) { return std::to_string(n); }
std::string Range(int limit) { return S("в пределах от  1  до  ") + N(limit) + "."; }
}  // namespace

std::string TooManyVars() {
  return S("Ошибка:  слишком много переменных!\r\rЧисло переменных должно быть\r") + Range(50);
}
std::string NotATableDecl(const std::string& rest) {
  return S("Ошибка !\r\rСтрока ") + rest + S("не является") + "\r" + S("описанием таблицы.");
}
std::string BadTableSeparator() { return S("Ошибка в записи разделителя таблиц!"); }
std::string BadTableItem() { return S("Ошибка в записи таблицы!"); }
std::string TableNameUsed(const std::string& name) {
  return S("Ошибка !\r\rИмя ") + name + S(" уже использовано") + "\r" + S("для описания таблицы.");
}
std::string BadTableDim() { return S("Ошибка в записи размерности таблицы!"); }
std::string RowCountRange(const std::string& nText, bool matrix, int limit) {
  return S("Ошибка:   N = ") + nText + " !\r\r" + S("Число ") + S(matrix ? "строк матрицы " : "элементов вектора ") +
         S("должно быть") + "\r" + Range(limit);
}
std::string ColCountRange(const std::string& mText) {
  return S("Ошибка:   M = ") + mText + " !\r\r" + S("Число строк матрицы должно быть") + "\r" + Range(10);
}
std::string TooManyTables() { return S("Ошибка:  слишком много таблиц!\r\rЧисло таблиц должно быть\r") + Range(4); }

std::string NoSuchVar(const std::string& name) {
  return S("Ошибка !\r\rНет описания переменной\rс именем ") + name + ".";
}
std::string NoAssignment() { return S("Ошибка!\r\rНе задан оператор присваивания."); }
std::string NoAssignExpr() { return S("Ошибка!\r\rНе задано арифметическое выражение\rв операторе присваивания."); }
std::string NoForkCondition() { return S("Ошибка!\r\rНе задано логическое выражение\rв операторе ветвления."); }
std::string NoLoopCondition() { return S("Ошибка!\r\rНе задано условие завершения\rв операторе цикла."); }
std::string NoLoopParam() { return S("Ошибка!\r\rНе задано имя параметра цикла."); }
std::string LoopParamNotInt() { return S("Ошибка !\r\rПараметр цикла должен быть\rпеременной целого типа."); }
std::string NoLoopStep() { return S("Ошибка!\r\rНе задан шаг параметра цикла."); }
std::string NoLoopStart() { return S("Ошибка!\r\rНе задано начальное значение\rпараметра цикла."); }
std::string NoLoopEnd() { return S("Ошибка!\r\rНе задано конечное значение\rпараметра цикла."); }

std::string UndefOutValue(const std::string& name) {
  return S("Ошибка!\r\rНе определено значение переменной ") + name + ".";
}

std::string BadInputHalf(const std::string& half) { return S("Ошибка в файле заданий.\r\rВходные данные\r") + half; }
std::string BadOutputHalf(const std::string& half) { return S("Ошибка в файле заданий.\r\rВыходные данные\r") + half; }
std::string NoVarType() { return S("Ошибка!\r\rНе задан тип переменной."); }
std::string BadVarType(const std::string& name) { return S("Ошибка в записи типа переменной ") + name + " !"; }
std::string TestValueOutOfRange(const std::string& name, const std::string& valueText, long double value) {
  return S("Ошибка!\r\rНедопустимое значение переменной\r") + name + " = " + valueText + "\r" + "\r" +
         FileMessages::ValueRangeNote(value);
}
std::string NoTableType() { return S("Ошибка!\r\rНе задан тип таблицы."); }
std::string BadTableType() { return S("Ошибка в записи типа таблицы!"); }
std::string BadTableDims() {
  return S(Worded("Ощибка в записи размерностей таблицы!", "Ошибка в записи размерностей таблицы!"));
}
std::string TooManyTestVars(int limit) {
  return S("Ошибка!\r\rСлишком много переменных в тестовых данных.\rДопускается не более ") + N(limit) + ".";
}
std::string TooManyTestVects(int limit) {
  return S("Ошибка!\r\rСлишком много векторов в тестовых данных.\rДопускается не более ") + N(limit) + ".";
}
std::string TooManyTestMatrs(int limit) {
  return S("Ошибка!\r\rСлишком много матриц в тестовых данных.\rДопускается не более ") + N(limit) + ".";
}
std::string TableFileOutsideFolder(const std::string& file) {
  return S("Файл таблицы ") + file + S(" назван не только именем: файлы таблиц лежат в папке примера.");
}
std::string TableFileIsALink(const std::string& file) {
  return S("Файл таблицы ") + file + S(" — ссылка, а не файл из папки примера.");
}
std::string TestVectLenRange(const std::string& name, int n, int limit) {
  return S("Ошибка!\r\rДлина вектора ") + name + " = " + N(n) + "\r" + S("должна быть ") + Range(limit);
}
std::string TestMatrDimRange(const std::string& name, int n, int m, int limit) {
  return S("Ошибка!\r\rРазмеры матрицы ") + name + "[" + N(n) + "," + N(m) + "]\r" + S("должны быть ") + Range(limit);
}
std::string TestPromptHead() { return S("Протестируйте схему с данными: "); }
std::string TestPromptTable(const std::string& name, const std::string& file) {
  return name + S(" (из файла ") + file + ");  ";
}

std::string BadLoopType(std::string_view typeField) {
  return Cp1251("Ошибка!\r\rТип цикла  ") + std::string(typeField) + Cp1251("  не является\rцелым числом.");
}

}  // namespace BlockMessages

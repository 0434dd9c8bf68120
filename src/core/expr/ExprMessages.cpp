#include "core/expr/ExprMessages.h"

#include "core/model/Number.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"

namespace ExprMessages {

namespace {
std::string I(Real v) { return IntText(v); }
}  // namespace

std::string RunErrorText(int code) {
  static const char* const texts[] = {
      "Деление на нуль",
      "Переполнение с плавающей точкой",
      "Логарифм отрицательного числа",
      "Квадратный корень отрицательного числа",
      "Действительная степень отрицательного числа",
      "Факториал отрицательного числа",
      "Недопустимый аргумент функции ArcSin",
      "Недопустимый аргумент функции ArcCos",
      "Недопустимый аргумент функции ArcCosh",
      "Недопустимый аргумент функции ArcTanh",
      "Недопустимый аргумент функции Trunc",
      "Недопустимый аргумент операции DIV",
  };
  if (code < 1 || code > 12) return {};
  return Cp1251(texts[code - 1]);
}
std::string RunError(int code, const std::string& pointTail) {
  return Cp1251("Ошибка времени исполнения !\r\r") + RunErrorText(code) + "\r" + pointTail;
}
std::string PointTail(const std::string& point) { return Cp1251("в точке x = ") + point + "."; }
std::string NoPointTail() { return "."; }

std::string SyntaxErrorText(int code) {
  const char* const texts[] = {
      "Пропущена левая круглая скобка.",
      "Пропущена правая круглая скобка.",
      "Пропущен разделитель.",
      "Пропущен операнд арифметической операции.",
      "Пустые скобки.",
      "Синтаксическая ошибка.",
      "Недопустимый аргумент или имя функции.",
      "Недопустимый символ.",
      Worded("Ошибка в записи арафметического выражения.", "Ошибка в записи арифметического выражения."),
      "Недопустимая операция.",
      "Ошибка в записи действительной константы.",
      "Константа выходит за допустимые пределы.",
      "Слишком длинная формула.",
      "Недопустимый знак отношения.",
      "Пропущена левая квадратная скобка.",
      "Пропущена правая квадратная скобка.",
      "Пропущен разделитель <,> между индексами.",
      "Русская буква.",
      "Ошибка в записи логического выражения.",
  };
  if (code < 1 || code > 19) return Cp1251("Ошибка алгоритма.");
  return Cp1251(texts[code - 1]);
}
std::string SyntaxError(const std::string& errorText, const std::string& markedText) {
  return Cp1251("Ошибка в формуле !\r\r") + errorText + "\r" + markedText;
}

std::string UndefVar(const std::string& name) {
  return Cp1251("Ошибка !\r\rНе определено значение переменной ") + name + ".";
}
std::string VectIndexRange(Real n, const std::string& name, int len) {
  return Cp1251("Ошибка !\r\rЗначение индекса  i = ") + I(n) + Cp1251(" превышает") + "\r" + Cp1251("длину массива ") +
         name + "[1.." + std::to_string(len) + "].";
}
std::string UndefVectElem(const std::string& name, int n) {
  return Cp1251("Ошибка !\r\rНе определено значение элемента вектора ") + name + "[" + std::to_string(n) + "].";
}
std::string MatrRowRange(Real i, const std::string& name, int rows, int cols) {
  return Cp1251("Ошибка !\r\rЗначение 1-го индекса  i = ") + I(i) + Cp1251(" превышает") + "\r" +
         Cp1251("число строк матрицы ") + name + "[1.." + std::to_string(rows) + "," + std::to_string(cols) + "].";
}
std::string MatrColRange(Real j, const std::string& name, int rows, int cols) {
  return Cp1251("Ошибка !\r\rЗначение 2-го индекса  j = ") + I(j) + Cp1251(" превышает") + "\r" +
         Cp1251("число столбцов матрицы ") + name + "[1.." + std::to_string(rows) + "," + std::to_string(cols) + "].";
}
std::string UndefMatrElem(const std::string& name, int i, int j) {
  return Cp1251("Ошибка !\r\rНе определено значение элемента матрицы ") + name + "[" + std::to_string(i) + "," +
         std::to_string(j) + "].";
}

std::string KindWord(NameKind kind) {
  static const char* const words[] = {"переменной", "массива", "процедуры", "цикла"};
  const auto k = static_cast<size_t>(kind);
  if (k < 1 || k > std::size(words)) return {};
  return Cp1251(words[k - 1]);
}
std::string NoName(NameKind kind) { return Cp1251("Ошибка!\r\rНе задано имя ") + KindWord(kind) + "."; }
std::string NotAName(const std::string& name, NameKind kind) {
  return Cp1251("Ошибка!\r\rСтрока  ") + name + Cp1251("  не является") + "\r" + Cp1251("именем ") + KindWord(kind) +
         ".";
}
std::string NotANameRussian(const std::string& name, NameKind kind, char letter) {
  return Cp1251("Ошибка!\r\rСтрока  ") + name + Cp1251("  не является") + "\r" + Cp1251("именем ") + KindWord(kind) +
         Cp1251(" (русская буква ") + letter + ").";
}
std::string NameTooLong(NameKind kind) {
  return Cp1251("Слишком длинное имя !\r\rЧисло символов в имени ") + KindWord(kind) + "\r" +
         Cp1251(Worded("не длжно быть больше ", "не должно быть больше ")) + "8" + ".";
}
std::string VarNameUsed(const std::string& name) {
  return Cp1251("Ошибка !\r\rИмя ") + name + Cp1251(" уже использовано") + "\r" + Cp1251("для описания переменной.");
}
std::string VectNameUsed(const std::string& name) {
  return Cp1251("Ошибка !\r\rИмя ") + name + Cp1251(" уже использовано для") + "\r" +
         Cp1251("описания одномерного массива (вектора).");
}
std::string MatrNameUsed(const std::string& name) {
  return Cp1251("Ошибка !\r\rИмя ") + name + Cp1251(" уже использовано для") + "\r" +
         Cp1251("описания двумерного массива (матрицы).");
}
std::string InputPosition(int pos) { return Cp1251("Ошибка ввода в позиции:  ") + std::to_string(pos); }

std::string BadElemRef() {
  return Cp1251(Worded("Ощибка в записи переменной с индексом!", "Ошибка в записи переменной с индексом!"));
}
std::string NoSuchTable(const std::string& name) {
  return Cp1251("Ошибка !\r\rНет описания массива с именем ") + name + ".";
}
std::string NoIndexSeparator(const std::string& elemText) {
  return Cp1251("Ошибка !\r\rПропущен разделитель индексов в записи\rэлемента матрицы ") + elemText + ".";
}
std::string NoClosingBracket() { return Cp1251("Ошибка в записи элемента массива!\r\rНет закрывающей скобки \"]\"."); }
std::string NoSuchItem(const std::string& name) {
  return Cp1251("Ошибка !\r\rНет описания переменной или массива\rс именем ") + name + ".";
}
std::string TooManyItems(int limit) {
  return Cp1251("Ошибка !\r\rСлишком много элементов в списке.\rДопускается не более ") + std::to_string(limit) + ".";
}
std::string TooManyConsts(int limit) {
  return Cp1251("Ошибка !\r\rСлишком много констант в списке.\rДопускается не более ") + std::to_string(limit) + ".";
}
std::string ItemIndexRange(Real i, int bound) {
  return Cp1251("Ошибка !\r\rЗначение индекса массива = ") + I(i) + "\r" + Cp1251("вне допустимых пределов [1..") +
         std::to_string(bound) + "].";
}
std::string ItemRowRange(Real i, int bound) {
  return Cp1251("Ошибка !\r\rЗначение 1-го индекса массива = ") + I(i) + "\r" + Cp1251("вне допустимых пределов [1..") +
         std::to_string(bound) + ",...].";
}
std::string ItemColRange(Real j, int bound) {
  return Cp1251("Ошибка !\r\rЗначение 2-го индекса массива = ") + I(j) + "\r" +
         Cp1251("вне допустимых пределов [...,1..") + std::to_string(bound) + "].";
}

}  // namespace ExprMessages

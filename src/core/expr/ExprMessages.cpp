#include "core/expr/ExprMessages.h"

#include "core/model/Number.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"

namespace ExprMessages {

namespace {
std::string S(const char* utf8) { return Cp1251(utf8); }
std::string N(int n) { return std::to_string(n); }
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
  return S(texts[code - 1]);
}
std::string RunError(int code, const std::string& pointTail) {
  return S("Ошибка времени исполнения !\r\r") + RunErrorText(code) + "\r" + pointTail;
}
std::string PointTail(const std::string& point) { return S("в точке x = ") + point + "."; }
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
  if (code < 1 || code > 19) return S("Ошибка алгоритма.");
  return S(texts[code - 1]);
}
std::string SyntaxError(const std::string& errorText, const std::string& markedText) {
  return S("Ошибка в формуле !\r\r") + errorText + "\r" + markedText;
}

std::string UndefVar(const std::string& name) {
  return S("Ошибка !\r\rНе определено значение переменной ") + name + ".";
}
std::string VectIndexRange(Real n, const std::string& name, int len) {
  return S("Ошибка !\r\rЗначение индекса  i = ") + I(n) + S(" превышает") + "\r" + S("длину массива ") + name + "[1.." +
         N(len) + "].";
}
std::string UndefVectElem(const std::string& name, int n) {
  return S("Ошибка !\r\rНе определено значение элемента вектора ") + name + "[" + N(n) + "].";
}
std::string MatrRowRange(Real i, const std::string& name, int rows, int cols) {
  return S("Ошибка !\r\rЗначение 1-го индекса  i = ") + I(i) + S(" превышает") + "\r" + S("число строк матрицы ") +
         name + "[1.." + N(rows) + "," + N(cols) + "].";
}
std::string MatrColRange(Real j, const std::string& name, int rows, int cols) {
  return S("Ошибка !\r\rЗначение 2-го индекса  j = ") + I(j) + S(" превышает") + "\r" + S("число столбцов матрицы ") +
         name + "[1.." + N(rows) + "," + N(cols) + "].";
}
std::string UndefMatrElem(const std::string& name, int i, int j) {
  return S("Ошибка !\r\rНе определено значение элемента матрицы ") + name + "[" + N(i) + "," + N(j) + "].";
}

std::string KindWord(int kind) {
  static const char* const words[] = {"переменной", "массива", "процедуры", "цикла"};
  if (kind < 1 || kind > 4) return {};
  return S(words[kind - 1]);
}
std::string NoName(int kind) { return S("Ошибка!\r\rНе задано имя ") + KindWord(kind) + "."; }
std::string NotAName(const std::string& name, int kind) {
  return S("Ошибка!\r\rСтрока  ") + name + S("  не является") + "\r" + S("именем ") + KindWord(kind) + ".";
}
std::string NotANameRussian(const std::string& name, int kind, char letter) {
  return S("Ошибка!\r\rСтрока  ") + name + S("  не является") + "\r" + S("именем ") + KindWord(kind) +
         S(" (русская буква ") + letter + ").";
}
std::string NameTooLong(int kind) {
  return S("Слишком длинное имя !\r\rЧисло символов в имени ") + KindWord(kind) + "\r" +
         S(Worded("не длжно быть больше ", "не должно быть больше ")) + "8" + ".";
}
std::string VarNameUsed(const std::string& name) {
  return S("Ошибка !\r\rИмя ") + name + S(" уже использовано") + "\r" + S("для описания переменной.");
}
std::string VectNameUsed(const std::string& name) {
  return S("Ошибка !\r\rИмя ") + name + S(" уже использовано для") + "\r" +
         S("описания одномерного массива (вектора).");
}
std::string MatrNameUsed(const std::string& name) {
  return S("Ошибка !\r\rИмя ") + name + S(" уже использовано для") + "\r" + S("описания двумерного массива (матрицы).");
}
std::string InputPosition(int pos) { return S("Ошибка ввода в позиции:  ") + N(pos); }

std::string BadElemRef() {
  return S(Worded("Ощибка в записи переменной с индексом!", "Ошибка в записи переменной с индексом!"));
}
std::string NoSuchTable(const std::string& name) {
  return S("Ошибка !\r\rНет описания массива с именем ") + name + ".";
}
std::string NoIndexSeparator(const std::string& elemText) {
  return S("Ошибка !\r\rПропущен разделитель индексов в записи\rэлемента матрицы ") + elemText + ".";
}
std::string NoClosingBracket() { return S("Ошибка в записи элемента массива!\r\rНет закрывающей скобки \"]\"."); }
std::string NoSuchItem(const std::string& name) {
  return S("Ошибка !\r\rНет описания переменной или массива\rс именем ") + name + ".";
}
std::string TooManyItems(int limit) {
  return S("Ошибка !\r\rСлишком много элементов в списке.\rДопускается не более ") + N(limit) + ".";
}
std::string TooManyConsts(int limit) {
  return S("Ошибка !\r\rСлишком много констант в списке.\rДопускается не более ") + N(limit) + ".";
}
std::string ItemIndexRange(Real i, int bound) {
  return S("Ошибка !\r\rЗначение индекса массива = ") + I(i) + "\r" + S("вне допустимых пределов [1..") + N(bound) +
         "].";
}
std::string ItemRowRange(Real i, int bound) {
  return S("Ошибка !\r\rЗначение 1-го индекса массива = ") + I(i) + "\r" + S("вне допустимых пределов [1..") +
         N(bound) + ",...].";
}
std::string ItemColRange(Real j, int bound) {
  return S("Ошибка !\r\rЗначение 2-го индекса массива = ") + I(j) + "\r" + S("вне допустимых пределов [...,1..") +
         N(bound) + "].";
}

}  // namespace ExprMessages

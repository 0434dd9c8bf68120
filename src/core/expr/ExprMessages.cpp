/*
 * Builds the texts of the error messages shown by the expression parser, the evaluator and the
 * data lists. Each function joins fixed Russian texts with names, indices, limits or values. Lines
 * are separated by "\r", and "\r\r" leaves a blank line between the heading and the body. Fixed
 * texts pass through Cp1251 or the _cp literal before they are joined. Tables of texts are indexed
 * by 1-based codes, and a code outside a table gives a fallback text instead of reading past the
 * array.
 */
#include "core/expr/ExprMessages.h"

#include "core/model/Number.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"

namespace ExprMessages {

// The array is static, so it is built once. Entry n - 1 holds the text of run-time error n, in the
// order of the RunError enumerators.
std::string RunErrorText(::RunError code) {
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
  const int n = ToUnderlying(code);
  // Codes outside 1..12 give an empty text, so RunError then shows only its heading and the point
  // tail.
  if (n < 1 || n > 12) return {};
  return Cp1251(texts[n - 1]);
}
std::string RunError(::RunError code, const std::string& pointTail) {
  // The point tail goes on its own line after the error text. PointTail and NoPointTail build its
  // two forms: with the point, or as a bare full stop.
  return "Ошибка времени исполнения !\r\r"_cp + RunErrorText(code) + "\r" + pointTail;
}
std::string PointTail(const std::string& point) { return "в точке x = "_cp + point + "."; }
std::string NoPointTail() { return "."; }

// Unlike the run-time table, this array is not static, so it is rebuilt on each call. Entry code -
// 1 holds the text of syntax error code.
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
  // Any code outside 1..19 gives a general algorithm-error text rather than an empty one.
  if (code < 1 || code > 19) return "Ошибка алгоритма."_cp;
  return Cp1251(texts[code - 1]);
}
std::string SyntaxError(const std::string& errorText, const std::string& markedText) {
  // The marked formula text follows the error text on its own line.
  return "Ошибка в формуле !\r\r"_cp + errorText + "\r" + markedText;
}

std::string UndefVar(const std::string& name) {
  return "Ошибка !\r\rНе определено значение переменной "_cp + name + ".";
}
// The index is shown through IntText and the range as [1..len], so a declared length of 10 gives
// [1..10].
std::string VectIndexRange(Real n, const std::string& name, int len) {
  return "Ошибка !\r\rЗначение индекса  i = "_cp + IntText(n) + " превышает"_cp + "\r" + "длину массива "_cp + name +
         "[1.." + std::to_string(len) + "].";
}
std::string UndefVectElem(const std::string& name, int n) {
  return "Ошибка !\r\rНе определено значение элемента вектора "_cp + name + "[" + std::to_string(n) + "].";
}
std::string MatrRowRange(Real i, const std::string& name, int rows, int cols) {
  // Both dimensions appear as [1..rows,cols], so a 3 by 4 matrix shows [1..3,4]. MatrColRange uses
  // the same form.
  return "Ошибка !\r\rЗначение 1-го индекса  i = "_cp + IntText(i) + " превышает"_cp + "\r" +
         "число строк матрицы "_cp + name + "[1.." + std::to_string(rows) + "," + std::to_string(cols) + "].";
}
std::string MatrColRange(Real j, const std::string& name, int rows, int cols) {
  return "Ошибка !\r\rЗначение 2-го индекса  j = "_cp + IntText(j) + " превышает"_cp + "\r" +
         "число столбцов матрицы "_cp + name + "[1.." + std::to_string(rows) + "," + std::to_string(cols) + "].";
}
std::string UndefMatrElem(const std::string& name, int i, int j) {
  return "Ошибка !\r\rНе определено значение элемента матрицы "_cp + name + "[" + std::to_string(i) + "," +
         std::to_string(j) + "].";
}

std::string KindWord(NameKind kind) {
  // NameKind values 1..4 pick the genitive words for variable, array, procedure and loop; any
  // other value gives an empty word.
  static const char* const words[] = {"переменной", "массива", "процедуры", "цикла"};
  const auto k = static_cast<size_t>(kind);
  if (k < 1 || k > std::size(words)) return {};
  return Cp1251(words[k - 1]);
}
std::string NoName(NameKind kind) { return "Ошибка!\r\rНе задано имя "_cp + KindWord(kind) + "."; }
std::string NotAName(const std::string& name, NameKind kind) {
  return "Ошибка!\r\rСтрока  "_cp + name + "  не является"_cp + "\r" + "именем "_cp + KindWord(kind) + ".";
}
std::string NotANameRussian(const std::string& name, NameKind kind, char letter) {
  return "Ошибка!\r\rСтрока  "_cp + name + "  не является"_cp + "\r" + "именем "_cp + KindWord(kind) +
         " (русская буква "_cp + letter + ").";
}
std::string NameTooLong(NameKind kind) {
  // The limit of 8 characters is written into the text itself, not passed in.
  return "Слишком длинное имя !\r\rЧисло символов в имени "_cp + KindWord(kind) + "\r" +
         Cp1251(Worded("не длжно быть больше ", "не должно быть больше ")) + "8" + ".";
}
std::string VarNameUsed(const std::string& name) {
  return "Ошибка !\r\rИмя "_cp + name + " уже использовано"_cp + "\r" + "для описания переменной."_cp;
}
std::string VectNameUsed(const std::string& name) {
  return "Ошибка !\r\rИмя "_cp + name + " уже использовано для"_cp + "\r" +
         "описания одномерного массива (вектора)."_cp;
}
std::string MatrNameUsed(const std::string& name) {
  return "Ошибка !\r\rИмя "_cp + name + " уже использовано для"_cp + "\r" + "описания двумерного массива (матрицы)."_cp;
}
std::string InputPosition(int pos) { return "Ошибка ввода в позиции:  "_cp + std::to_string(pos); }

std::string BadElemRef() {
  return Cp1251(Worded("Ощибка в записи переменной с индексом!", "Ошибка в записи переменной с индексом!"));
}
std::string NoSuchTable(const std::string& name) {
  return "Ошибка !\r\rНет описания массива с именем "_cp + name + ".";
}
std::string NoIndexSeparator(const std::string& elemText) {
  return "Ошибка !\r\rПропущен разделитель индексов в записи\rэлемента матрицы "_cp + elemText + ".";
}
std::string NoClosingBracket() { return "Ошибка в записи элемента массива!\r\rНет закрывающей скобки \"]\"."_cp; }
std::string NoSuchItem(const std::string& name) {
  return "Ошибка !\r\rНет описания переменной или массива\rс именем "_cp + name + ".";
}
std::string TooManyItems(int limit) {
  // The limit is passed in; DataList gives MaxIOItems here and MaxConsts to TooManyConsts.
  return "Ошибка !\r\rСлишком много элементов в списке.\rДопускается не более "_cp + std::to_string(limit) + ".";
}
std::string TooManyConsts(int limit) {
  return "Ошибка !\r\rСлишком много констант в списке.\rДопускается не более "_cp + std::to_string(limit) + ".";
}
std::string ItemIndexRange(Real i, int bound) {
  // This and the next two take (Real, int) so that ResolveIndices can pass them to IndexInRange as
  // its refusal message. The rounded index is shown through IntText.
  return "Ошибка !\r\rЗначение индекса массива = "_cp + IntText(i) + "\r" + "вне допустимых пределов [1.."_cp +
         std::to_string(bound) + "].";
}
std::string ItemRowRange(Real i, int bound) {
  // The ",...]" tail shows that only the row bound is given. ItemColRange marks the column bound
  // the same way with "[...,1..".
  return "Ошибка !\r\rЗначение 1-го индекса массива = "_cp + IntText(i) + "\r" + "вне допустимых пределов [1.."_cp +
         std::to_string(bound) + ",...].";
}
std::string ItemColRange(Real j, int bound) {
  return "Ошибка !\r\rЗначение 2-го индекса массива = "_cp + IntText(j) + "\r" + "вне допустимых пределов [...,1.."_cp +
         std::to_string(bound) + "].";
}

}  // namespace ExprMessages

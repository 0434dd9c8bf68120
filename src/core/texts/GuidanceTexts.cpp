/*
 * Builds the Windows-1251 texts of the help and problem fields. Numbered guidance messages come
 * from a table that is folded at compile time into an array indexed by number, so GuidanceMessage
 * is one lookup; the variables message is chosen apart, by VarCount. StepCommentText assembles a
 * step comment from fixed pieces, the block's data and the loop's fields. GuidanceLine and
 * TaskParagraph wrap texts into paragraphs whose kind and indents the window uses for layout.
 */
#include "core/texts/GuidanceTexts.h"

#include <algorithm>
#include <array>

#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"

namespace {

// One message of the table; Number is its GuidanceNumber value and must be below
// GuidanceNumberLimit, since it indexes the array built from the table.
struct Message {
  int Number;
  std::string_view Text;
};

// Number 24 has no entry, because GuidanceMessage composes that text from VarCount; every number
// left out here keeps an empty text.
constexpr Message Messages[] = {
    {7, "(Нажмите кнопку \"OK\" в панели диалога)."_cp},
    {12,
     "Демонстрация завершена."
     "  Если хотите посмотреть ещё раз, "
     "щёлкните по кнопке \"Исполнить алгоритм\", "
     "иначе щёлкните пункт меню \"Выход\"."_cp},
    {13,
     "Для продолжения исполнения алгоритма щёлкните по кнопке \"Исполнить следующий блок\""
     "."_cp},
    {14, "Для прерывания исполнения алгоритма щёлкните по кнопке \"Прервать исполнение\"."_cp},
    {25, "Выделена память для хранения таблицы.  Но значения элементов таблицы не определены."_cp},
    {26, "Демонстрируется содержимое ячеек памяти после исполнения алгоритма.  "_cp},
    {27, "Для того, чтобы начать исполнение алгоритма,  щёлкните по кнопке \"Исполнить алгоритм\"."_cp},
    {28,
     "Исполнение алгоритма прервано.  Если хотите посмотреть снова, щёлкните по кнопке \"Исполнить алгоритм\", "
     "иначе щёлкните пункт меню \"Выход\"."_cp},
    {40, "Значение условия  -  \"Истина\".   Исполняется ветвь  \"Да\"."_cp},
    {41, "Значение условия  -  \"Ложь\".   Исполняется ветвь  \"Нет\"."_cp},
    {42, "Значение условия  -  \"Истина\".    Исполняется тело цикла."_cp},
    {43, "Значение условия  -  \"Ложь\".    Работа цикла завершена."_cp},
    {44, "Значение условия  -  \"Истина\".    Работа цикла завершена."_cp},
    {45, "Значение условия  -  \"Ложь\".    Выполняется возврат к началу цикла."_cp},
    {46, "Прочитайте и уясните условие задачи."_cp},
    {47, "Для продолжения щёлкните по пункту меню \"Начать\"."_cp},
    {50, "Это таблица соответствия входных фактических и формальных параметров процедуры."_cp},
    {51, "Это таблица соответствия выходных фактических и формальных параметров процедуры."_cp},
    {52,
     "Демонстрация завершена."
     "  Если хотите посмотреть ещё раз, "
     "щёлкните по кнопке \"Исполнить алгоритм\", "
     "иначе щёлкните пункт меню \"Выбор примера\" (другой пример) или \"Выход\"."_cp},
    {53,
     "Исполнение алгоритма прервано.  Если хотите посмотреть снова, щёлкните по кнопке \"Исполнить алгоритм\", "
     "иначе щёлкните пункт меню \"Выбор примера\" (другой пример) или \"Выход\"."_cp},
    {54,
     "Показана процедура.  Чтобы вернуться к главному алгоритму, щёлкните пункт меню \"Возврат в главный алгоритм\"."_cp},
};

// The texts by number, as the engine looks one up at every step.
constexpr auto MessagesByNumber() {
  // Value-initialised, so each slot that no message fills stays an empty view, and GuidanceMessage
  // returns that empty view for such a number.
  std::array<std::string_view, GuidanceNumberLimit> texts{};
  for (const Message& m : Messages) texts[static_cast<size_t>(m.Number)] = m.Text;
  return texts;
}
// Evaluated at compile time, so a lookup costs one index; if the table held a number twice, its
// later text would overwrite the earlier one.
constexpr auto MessageTexts = MessagesByNumber();

// Pieces that several step comments share.
constexpr Cp1251Text kPause = ".    "_cp, kContinue = "Проверяется условие продолжения  "_cp;

}  // namespace

std::string_view GuidanceMessage(const SchemeData& d, GuidanceNumber number) {
  // Checked before the array, whose slot 24 is empty. A VarCount of 0 or 1 takes the singular
  // wording; 2 and more take the plural.
  if (number == GuidanceNumber::VariablesAllocated) {
    return d.VarCount < 2 ? "Выделена память для хранения переменной.    Но её значение не определено."_cp
                          : "Выделена память для хранения переменных.    Но их значения не определены."_cp;
  }
  // A number at or past GuidanceNumberLimit gives an empty text instead of reading past the array.
  if (Index(number) >= MessageTexts.size()) return {};
  return MessageTexts[Index(number)];
}

std::string StepCommentText(StepComment number, std::string_view data, const LoopFields& loop) {
  // Both lambdas put the loop's name after the fixed words and end with kPause, so the rest of the
  // comment follows after the pause.
  auto loopStart = [&] { return "Начало цикла "_cp + loop.Name + kPause; };
  auto loopEnd = [&] { return "Конец цикла "_cp + loop.Name + kPause; };
  // Each case is a fixed prefix followed by data, copied verbatim; the fork and condition cases
  // add a closing full stop. Any value without a case gives an empty string.
  switch (number) {
    case StepComment::InputOne:
      return Worded("Выпоняется ввод значения переменной  "_cp, "Выполняется ввод значения переменной  "_cp) +
             std::string(data);
    case StepComment::InputMany:
      return Worded("Выпоняется ввод значений переменных  "_cp, "Выполняется ввод значений переменных  "_cp) +
             std::string(data);
    case StepComment::OutputOne:
      return Worded("Выпоняется вывод значения переменной  "_cp, "Выполняется вывод значения переменной  "_cp) +
             std::string(data);
    case StepComment::OutputMany:
      return Worded("Выпоняется вывод значений переменных  "_cp, "Выполняется вывод значений переменных  "_cp) +
             std::string(data);
    case StepComment::Assignment:
      return "Вычисляется значение переменной  "_cp + std::string(data);
    case StepComment::Fork:
      return Worded("Проверяеется условие  "_cp, "Проверяется условие  "_cp) + std::string(data) + ".";
    case StepComment::WhileHead:
      return loopStart() + kContinue + std::string(data) + ".";
    case StepComment::LoopEndReturns:
      return loopEnd() + "Выполняется возврат к началу цикла."_cp;
    case StepComment::UntilHead:
      return loopStart() + "Исполняется тело цикла."_cp;
    case StepComment::UntilEnd:
      return loopEnd() + "Проверяется условие завершения  "_cp + std::string(data) + ".";
    // The ДЛЯ head ignores data and builds its condition from the loop: with Param "i" and To "N"
    // the comment ends in "i <= N.".
    case StepComment::ForHead:
      return loopStart() + "Вычисляется параметр цикла  "_cp + loop.Param + kPause + kContinue + loop.Param +
             " <= " + loop.To + ".";
    // Takes no data: the text is fixed.
    case StepComment::NextTestLine:
      return "Исполнение алгоритма завершено. Протестируем алгоритм с другим набором тестовых данных.  "
             "Щёлкните по кнопке \"Исполнить алгоритм\"."_cp;
    default:
      return {};
  }
}

// A help-field paragraph with no heading, no hanging indent and no kept shown form.
GuidanceParagraph GuidanceLine(std::string text) { return {ParagraphKind::Guidance, std::move(text), 0, 0, {}}; }

GuidanceParagraph TaskParagraph(const SchemeData& d, TaskMode mode) {
  bool withProblem = mode == TaskMode::ProblemAndTest;
  // HeadingLength is the heading's byte count, which is one byte per character in Windows-1251, so
  // the window marks exactly "Задача:" or "Контрольный тест." as the heading.
  std::string heading = withProblem ? "Задача"_cp + ":" : "Контрольный тест"_cp + ".";
  std::string text = heading + "     ";
  // The problem statement appears only in ProblemAndTest mode; five spaces separate each part from
  // the next.
  if (withProblem) text += d.ProblemText + "     ";
  text += d.TestPrompt;
  // Runs over the whole text; each '#' becomes '-', which the window then shows as a minus sign
  // like any other '-'.
  std::replace(text.begin(), text.end(), '#', '-');
  // The hanging indent is ProblemIndent (50 points) under the problem heading and TestIndent (93)
  // under the control-test heading.
  return {ParagraphKind::Problem, text, static_cast<int>(heading.size()), withProblem ? ProblemIndent : TestIndent, {}};
}

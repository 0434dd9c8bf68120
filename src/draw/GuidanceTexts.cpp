#include "draw/GuidanceTexts.h"

#include <algorithm>

#include "model/Text1251.h"

namespace {

std::string S(const char* utf8) { return Cp1251(utf8); }

struct Message {
  int Number;
  const char* Text;
};

const Message Messages[] = {
    {7, "(Нажмите кнопку \"OK\" в панели диалога)."},
    {12,
     "Демонстрация завершена."
     "  Если хотите посмотреть ещё раз, "
     "щёлкните по кнопке \"Исполнить алгоритм\", "
     "иначе щёлкните пункт меню \"Выход\"."},
    {13,
     "Для продолжения исполнения алгоритма щёлкните по кнопке \"Исполнить следующий блок\""
     "."},
    {14, "Для прерывания исполнения алгоритма щёлкните по кнопке \"Прервать исполнение\"."},
    {25, "Выделена память для хранения таблицы.  Но значения элементов таблицы не определены."},
    {26, "Демонстрируется содержимое ячеек памяти после исполнения алгоритма.  "},
    {27, "Для того, чтобы начать исполнение алгоритма,  щёлкните по кнопке \"Исполнить алгоритм\"."},
    {28,
     "Исполнение алгоритма прервано.  Если хотите посмотреть снова, щёлкните по кнопке \"Исполнить алгоритм\", "
     "иначе щёлкните пункт меню \"Выход\"."},
    {40, "Значение условия  -  \"Истина\".   Исполняется ветвь  \"Да\"."},
    {41, "Значение условия  -  \"Ложь\".   Исполняется ветвь  \"Нет\"."},
    {42, "Значение условия  -  \"Истина\".    Исполняется тело цикла."},
    {43, "Значение условия  -  \"Ложь\".    Работа цикла завершена."},
    {44, "Значение условия  -  \"Истина\".    Работа цикла завершена."},
    {45, "Значение условия  -  \"Ложь\".    Выполняется возврат к началу цикла."},
    {46, "Прочитайте и уясните условие задачи."},
    {47, "Для продолжения щёлкните по пункту меню \"Начать\"."},
    {50, "Это таблица соответствия входных фактических и формальных параметров процедуры."},
    {51, "Это таблица соответствия выходных фактических и формальных параметров процедуры."},
};

std::string LoopStart(const DataBlSch& d) { return S("Начало цикла ") + d.LoopName + S(".    "); }
std::string LoopEnd(const DataBlSch& d) { return S("Конец цикла ") + d.LoopName + S(".    "); }
std::string ContinueCondition(const std::string& cond) {
  return S("Проверяется условие продолжения  ") + cond + ".";
}

}  // namespace

std::string GuidanceText(const DataBlSch& d, int number) {
  if (number == 24) {
    return d.VarCount < 2 ? S("Выделена память для хранения переменной.    Но её значение не определено.")
                          : S("Выделена память для хранения переменных.    Но их значения не определены.");
  }
  for (const Message& m : Messages) {
    if (m.Number == number) return S(m.Text);
  }
  return {};
}

std::string StepCommentText(const DataBlSch& d, int number, const std::string& data) {
  switch (number) {
    case 3: return S("Выпоняется ввод значения переменной  ") + data;
    case 4: return S("Выпоняется ввод значений переменных  ") + data;
    case 5: return S("Выпоняется вывод значения переменной  ") + data;
    case 6: return S("Выпоняется вывод значений переменных  ") + data;
    case 7: return S("Вычисляется значение переменной  ") + data;
    case 12: return S("Проверяеется условие  ") + data + ".";
    case 13: return LoopStart(d) + ContinueCondition(data);
    case 14: return LoopEnd(d) + S("Выполняется возврат к началу цикла.");
    case 15: return LoopStart(d) + S("Исполняется тело цикла.");
    case 16: return LoopEnd(d) + S("Проверяется условие завершения  ") + data + ".";
    case 17:
      return LoopStart(d) + S("Вычисляется параметр цикла  ") + d.LoopParam + S(".    ") +
             ContinueCondition(d.LoopParam + " <= " + d.LoopTo);
    case 18:
      return S("Исполнение алгоритма завершено. Протестируем алгоритм с другим набором тестовых данных.  "
               "Щёлкните по кнопке \"Исполнить алгоритм\".");
    default: return {};
  }
}

GuidanceParagraph GuidanceLine(const std::string& text) { return {ParagraphKind::Guidance, text, 0, 0}; }

GuidanceParagraph TaskParagraph(const DataBlSch& d, TaskMode mode) {
  bool withProblem = mode == TaskMode::ProblemAndTest;
  std::string heading = withProblem ? S("Задача") + ":" : S("Контрольный тест") + ".";
  std::string text = heading + "     ";
  if (withProblem) text += d.ProblemText + "     ";
  text += d.TestPrompt;
  std::replace(text.begin(), text.end(), '#', '-');
  return {ParagraphKind::Problem, text, static_cast<int>(heading.size()), withProblem ? ProblemIndent : TestIndent};
}

void GuidanceField::Show(const GuidanceParagraph& p, bool append) {
  if (!append) Paragraphs.clear();
  Paragraphs.push_back(p);
}

std::string GuidanceField::PlainText() const {
  std::string text;
  for (const GuidanceParagraph& p : Paragraphs) {
    if (&p != &Paragraphs.front()) text += "\n";
    text += p.Text;
  }
  return text;
}

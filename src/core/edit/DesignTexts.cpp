#include "core/edit/DesignTexts.h"

#include <string>

#include "core/model/SchemeData.h"
#include "core/model/Text1251.h"

namespace DesignTexts {

std::string BuildGuidance() {
  return Cp1251(
      "Выделите блок схемы (щелчком или клавишами со стрелками) и нажмите кнопку палитры: новый блок "
      "встанет под выделенным (с клавишей Shift - над ним).    Enter - редактировать блок,  Ctrl+Z / Ctrl+Y - "
      "отменить / вернуть.");
}

std::string EditCaption() { return Cp1251("Редактирование блока"); }

std::string EditPrompt(int kind) {
  switch (kind) {
    case bkVarDecl:
      return Cp1251("Описание переменных, например:  Цел  A, B;  Вещ  X;");
    case bkTableDecl:
      return Cp1251("Описание таблиц, например:  Цел  V[1..5];  Вещ  M[1..3,1..3];");
    case bkInput:
      return Cp1251("Список вводимых переменных, например:  A, B");
    case bkOutput:
      return Cp1251("Список выводимых переменных, например:  C");
    case bkAssign:
      return Cp1251("Оператор присваивания, например:  C := A + B");
    case bkFork:
      return Cp1251("Условие ветвления, например:  A > B");
    default:
      return Cp1251("Текст блока");
  }
}

std::string NoAssignSign() {
  return Cp1251(
      "Ошибка!\r\rВ операторе присваивания нет знака  :=\rмежду именем переменной и выражением,\rнапример:  S := 0");
}

std::string DeclarationStart(int kind) {
  return Cp1251(
             "Ошибка!\r\rОписание начинается словом  Цел  или  Вещ\r(с большой буквы, за ним пробел),\rнапример:  ") +
         Cp1251(kind == bkTableDecl ? "Цел  V[1..5];  Вещ  M[1..3,1..3];" : "Цел  A, B;  Вещ  X;");
}

std::string LoopFormNote(int loopType) {
  switch (loopType) {
    case ltWhile:
      return Cp1251("Тело цикла повторяется, пока условие верно; условие проверяется перед телом.");
    case ltUntil:
      return Cp1251(
          "Тело цикла повторяется до тех пор, пока условие не станет верным; условие проверяется после тела, в конце "
          "цикла.");
    default:
      return Cp1251(
          "Тело цикла повторяется для каждого значения параметра от начального до конечного с заданным шагом.");
  }
}

std::string LoopBodyMark() { return Cp1251("тело цикла"); }
std::string WhileWord() { return Cp1251("пока"); }
std::string UntilWord() { return Cp1251("до"); }
std::string ForWord() { return Cp1251("Для"); }
std::string FromWord() { return Cp1251("от"); }
std::string ToWord() { return Cp1251("до"); }
std::string StepWord() { return Cp1251("с шагом"); }

std::string HeaderFormCaption() { return Cp1251("Заголовок процедуры"); }
std::string ProcNameLabel() { return Cp1251("Имя процедуры:"); }
std::string InputsLabel() { return Cp1251("Вход:"); }
std::string OutputsLabel() { return Cp1251("Выход:"); }
std::string IntsLabel() { return Cp1251("Цел"); }
std::string RealsLabel() { return Cp1251("Вещ"); }
std::string HeaderFormNote() {
  return Cp1251(
      "Параметры перечисляются через запятую; таблица - с размерами, например:  N, V[1..N]  или  M[1..N,1..N].  "
      "Выходной параметр может совпадать с входным.");
}

std::string ProcedureNameUsed(const std::string& name) {
  return Cp1251("Ошибка !\r\rИмя ") + name + Cp1251(" уже использовано\rдля другой процедуры.");
}

std::string CallFormCaption() { return Cp1251("Вызов процедуры"); }
std::string CallProcLabel() { return Cp1251("Процедура:"); }
std::string CallFormNote() {
  return Cp1251(
      "Каждому формальному параметру - свой фактический: входному - переменная, элемент таблицы, таблица или число, "
      "выходному - переменная, элемент таблицы или таблица.");
}
std::string NoProceduresYet() {
  return Cp1251("Процедур ещё нет: постройте процедуру (меню  Процедуры,  \"Новая процедура\"), потом вызывайте её.");
}
std::string NoProcedureChosen() { return Cp1251("Ошибка!\r\rНе выбрана вызываемая процедура."); }
std::string NoActualParam(const std::string& formal) {
  return Cp1251("Ошибка!\r\rНе задан фактический параметр для  ") + formal + ".";
}
std::string OneActualParam(const std::string& formal) {
  return Cp1251("Ошибка!\r\rДля  ") + formal + Cp1251("  задаётся один фактический параметр.");
}

std::string RemoveCompoundQuestion() { return Cp1251("Удалить блок вместе со всеми блоками внутри него?"); }

std::string NothingBelow() { return Cp1251("Под этим местом схемы нельзя вставить блок."); }

std::string SchemeFull() { return Cp1251("Схема не помещается в поле: блок не вставлен."); }

std::string CannotRemove() { return Cp1251("Этот блок удалить нельзя."); }

std::string SchemeNotSaved() { return Cp1251("Схему не удалось записать в рабочий файл."); }

std::string LoopChoiceCaption() { return Cp1251("Вид цикла"); }

std::string LoopChoicePrompt() { return Cp1251("Какой цикл вставить?"); }

std::string LoopKindName(int loopType) {
  switch (loopType) {
    case ltWhile:
      return Cp1251("Цикл ПОКА");
    case ltUntil:
      return Cp1251("Цикл ДО");
    default:
      return Cp1251("Цикл ДЛЯ");
  }
}

std::string MainSchemeItem() { return Cp1251("Главный алгоритм"); }
std::string NewProcedureItem() { return Cp1251("Новая процедура"); }
std::string UnnamedProcedure(int k) { return Cp1251("Процедура ") + std::to_string(k); }
std::string RemoveProcedureQuestion() { return Cp1251("Удалить процедуру со всеми её блоками?"); }

namespace {

const char* KindNameText(int kind) {
  switch (kind) {
    case bkBegin:
      return "Начало схемы алгоритма";
    case bkEnd:
      return "Конец схемы алгоритма";
    case bkProcBegin:
      return "Начало процедуры";
    case bkProcEnd:
      return "Конец процедуры";
    case bkVarDecl:
      return "Описание переменных";
    case bkTableDecl:
      return "Описание таблиц";
    case bkInput:
      return "Ввод данных";
    case bkOutput:
      return "Вывод данных";
    case bkAssign:
      return "Присваивание";
    case bkProcCall:
      return "Вызов процедуры";
    case bkFork:
      return "Ветвление";
    case bkLoop:
      return "Цикл";
    case bkLoopEnd:
      return "Конец цикла";
    case bkForkTurn:
      return "Начало ветви \"нет\"";
    case bkEmpty:
      return "Пустое место";
    case bkNone:
      return "Пусто";
    default:
      return "Линия";
  }
}

}  // namespace

std::string KindName(int kind) { return Cp1251(KindNameText(kind)); }

std::string CellDescription(int row, int col, int kind, const std::string& text) {
  std::string description =
      Cp1251("Строка " + std::to_string(row) + ", столбец " + std::to_string(col) + ": " + KindNameText(kind));
  return text.empty() ? description : description + "  " + text;
}

std::string NotAScheme() { return Cp1251("В файле нет схемы."); }

std::string SchemeOutOfRule(int row, int col) {
  return Cp1251("Схема построена не по правилам: строка ") + std::to_string(row) + Cp1251(", столбец ") +
         std::to_string(col) + ".";
}

std::string SchemeEndsMissing() {
  return Cp1251("Схема должна начинаться блоком начала (или заголовком процедуры) и кончаться блоком конца.");
}

std::string SchemeTooBig() { return Cp1251("Схема не помещается в поле."); }

std::string SchemeMenu() { return Cp1251(" Схема "); }
std::string NewSchemeItem() { return Cp1251("Новая схема"); }
std::string OpenSchemeItem() { return Cp1251("Открыть схему..."); }
std::string SaveSchemeItem() { return Cp1251("Сохранить схему"); }
std::string SaveSchemeAsItem() { return Cp1251("Сохранить схему как..."); }
std::string SchemeFileFilter() { return Cp1251("Схемы (*.txt *.task);;Все файлы (*)"); }
std::string SuggestedFileName() { return Cp1251("Моя схема.task"); }

std::string CannotOpen(const std::string& shownPath, const std::string& why) {
  return Cp1251("Схему из файла ") + shownPath + Cp1251(" открыть нельзя.") + "\r" + why;
}

std::string CannotOpenTitle() { return Cp1251("Схема не открыта"); }

std::string CannotSaveTitle() { return Cp1251("Схема не сохранена"); }

std::string KeptSchemeNotReadTitle() { return Cp1251("Схема прошлого раза не прочитана"); }

std::string CannotSave(const std::string& shownPath) {
  return Cp1251("Схему не удалось записать в файл ") + shownPath + ".";
}

std::string KeptSchemeNotRead(const std::string& why) {
  return Cp1251("Схему, построенную в прошлый раз, прочитать не удалось; начинается новая.") + "\r" + why;
}

std::string ContinueKeptQuestion() { return Cp1251("Продолжить схему, построенную в прошлый раз?"); }

std::string NewSchemeQuestion() {
  return Cp1251("Начать новую схему? Построенную схему можно будет вернуть клавишами Ctrl+Z.");
}

std::string SaveChangesQuestion(const std::string& shownPath) {
  return Cp1251("Схема изменена после записи в файл ") + shownPath + Cp1251(". Сохранить изменения?");
}

std::string KeptSchemeInUse() {
  return Cp1251(
      "Схема этого примера уже открыта в другом окне программы, и её изменения сохраняются там.\r"
      "Открыть её здесь только для чтения (изменения здесь сами не сохранятся) или как копию?");
}

std::string OpenReadOnlyAnswer() { return Cp1251("Только для чтения"); }

std::string OpenAsCopyAnswer() { return Cp1251("Как копию"); }

std::string UnkeptChangesQuestion(const std::string& shownKeptPath) {
  return Cp1251("Изменения схемы не удалось сохранить в файл ") + shownKeptPath +
         Cp1251(", и при закрытии они пропадут. Сохранить схему в другой файл?");
}

std::string ReadOnlyChangesQuestion() {
  return Cp1251("Схема открыта только для чтения, и её изменения при закрытии пропадут. Сохранить схему в файл?");
}

}  // namespace DesignTexts

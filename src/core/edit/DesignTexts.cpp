/*
 * Gives each text of the building window by name. Most are literals in Windows-1251 through the
 * `_cp` suffix; the rest are built around parameters that are inserted as they are given. In the
 * messages, "\r" starts a new line, and "Ошибка!\r\r" leaves a blank line under the heading. The
 * kind names are kept as plain literals and converted with Cp1251 where they are used.
 */
#include "core/edit/DesignTexts.h"

#include <string>

#include "core/model/SchemeData.h"
#include "core/model/Text1251.h"

namespace DesignTexts {

// The blank on each side of a menu name is part of the text, like the other menu names below.
std::string DesignItem() { return " Разработка "_cp; }
std::string RemoveBlockHint() { return "Удалить блок"_cp; }
std::string EditBlockHint() { return "Редактировать блок"_cp; }

std::string BuildGuidance() {
  // Adjacent literals are joined before `_cp` applies, so the whole guidance is converted as one
  // text. The run of four blanks separates the two halves of the guidance.
  return "Выделите блок схемы (щелчком или клавишами со стрелками) и нажмите кнопку палитры: новый блок "
         "встанет под выделенным (с клавишей Shift - над ним).    Enter - редактировать блок,  Ctrl+Z / Ctrl+Y - "
         "отменить / вернуть."_cp;
}

std::string EditCaption() { return "Редактирование блока"_cp; }

// The kinds without a prompt of their own, such as loops, calls and procedure headers, get the
// general "Текст блока".
std::string EditPrompt(BlockKind kind) {
  switch (kind) {
    case BlockKind::VarDecl:
      return "Описание переменных, например:  Цел  A, B;  Вещ  X;"_cp;
    case BlockKind::TableDecl:
      return "Описание таблиц, например:  Цел  V[1..5];  Вещ  M[1..3,1..3];"_cp;
    case BlockKind::Input:
      return "Список вводимых переменных, например:  A, B"_cp;
    case BlockKind::Output:
      return "Список выводимых переменных, например:  C"_cp;
    case BlockKind::Assign:
      return "Оператор присваивания, например:  C := A + B"_cp;
    case BlockKind::Fork:
      return "Условие ветвления, например:  A > B"_cp;
    default:
      return "Текст блока"_cp;
  }
}

std::string NoAssignSign() {
  // The message ends with an example, «S := 0», written with the blanks that TidyBlockText puts
  // in.
  return "Ошибка!\r\rВ операторе присваивания нет знака  :=\rмежду именем переменной и выражением,\rнапример:  S := 0"_cp;
}

std::string DeclarationStart(BlockKind kind) {
  // The example is chosen at run time and converted with Cp1251 before it is appended to the
  // converted head. TableDecl gets table bounds; every other kind gets plain variables.
  return "Ошибка!\r\rОписание начинается словом  Цел  или  Вещ\r(с большой буквы, за ним пробел),\rнапример:  "_cp +
         Cp1251(kind == BlockKind::TableDecl ? "Цел  V[1..5];  Вещ  M[1..3,1..3];" : "Цел  A, B;  Вещ  X;");
}

// The default case covers the for-loop and any other loop type.
std::string LoopFormNote(LoopKind loopType) {
  switch (loopType) {
    case LoopKind::While:
      return "Тело цикла повторяется, пока условие верно; условие проверяется перед телом."_cp;
    case LoopKind::Until:
      return "Тело цикла повторяется до тех пор, пока условие не станет верным; "
             "условие проверяется после тела, в конце цикла."_cp;
    default:
      return "Тело цикла повторяется для каждого значения параметра от начального до конечного с заданным шагом."_cp;
  }
}

std::string LoopBodyMark() { return "тело цикла"_cp; }
std::string WhileWord() { return "пока"_cp; }
// The same word "до" serves both the until-loop and the upper bound of a for-loop.
std::string UntilWord() { return "до"_cp; }
std::string ForWord() { return "Для"_cp; }
std::string FromWord() { return "от"_cp; }
std::string ToWord() { return "до"_cp; }
std::string StepWord() { return "с шагом"_cp; }

std::string HeaderFormCaption() { return "Заголовок процедуры"_cp; }
std::string ProcNameLabel() { return "Имя процедуры:"_cp; }
std::string InputsLabel() { return "Вход:"_cp; }
std::string OutputsLabel() { return "Выход:"_cp; }
std::string IntsLabel() { return "Цел"_cp; }
std::string RealsLabel() { return "Вещ"_cp; }
std::string HeaderFormNote() {
  return "Параметры перечисляются через запятую; таблица - с размерами, например:  N, V[1..N]  или  M[1..N,1..N].  "
         "Выходной параметр может совпадать с входным."_cp;
}

std::string ProcedureNameUsed(const std::string& name) {
  // Unlike the other messages, this heading has a blank before "!". The name is inserted between
  // two converted pieces without being converted itself.
  return "Ошибка !\r\rИмя "_cp + name + " уже использовано\rдля другой процедуры."_cp;
}

std::string CallFormCaption() { return "Вызов процедуры"_cp; }
std::string CallProcLabel() { return "Процедура:"_cp; }
std::string CallFormNote() {
  // Adjacent literals are joined before `_cp`, so the note is converted as one text.
  return "Каждому формальному параметру - свой фактический: входному - переменная, элемент таблицы, таблица или число, "
         "выходному - переменная, элемент таблицы или таблица."_cp;
}
std::string NoProceduresYet() {
  return "Процедур ещё нет: постройте процедуру (меню  Процедуры,  \"Новая процедура\"), потом вызывайте её."_cp;
}
std::string NoProcedureChosen() { return "Ошибка!\r\rНе выбрана вызываемая процедура."_cp; }
std::string NoActualParam(const std::string& formal) {
  // The closing "." is ASCII and needs no conversion.
  return "Ошибка!\r\rНе задан фактический параметр для  "_cp + formal + ".";
}
std::string OneActualParam(const std::string& formal) {
  return "Ошибка!\r\rДля  "_cp + formal + "  задаётся один фактический параметр."_cp;
}

std::string RemoveCompoundQuestion() { return "Удалить блок вместе со всеми блоками внутри него?"_cp; }

std::string NothingBelow() { return "Под этим местом схемы нельзя вставить блок."_cp; }

std::string SchemeFull() { return "Схема не помещается в поле: блок не вставлен."_cp; }

std::string CannotRemove() { return "Этот блок удалить нельзя."_cp; }

std::string SchemeNotSaved() { return "Схему не удалось записать в рабочий файл."_cp; }

std::string LoopChoiceCaption() { return "Вид цикла"_cp; }

std::string LoopChoicePrompt() { return "Какой цикл вставить?"_cp; }

// Any type other than while or until is named as the for-loop.
std::string LoopKindName(LoopKind loopType) {
  switch (loopType) {
    case LoopKind::While:
      return "Цикл ПОКА"_cp;
    case LoopKind::Until:
      return "Цикл ДО"_cp;
    default:
      return "Цикл ДЛЯ"_cp;
  }
}

std::string ProceduresMenu() { return " Процедуры "_cp; }
std::string MainSchemeItem() { return "Главный алгоритм"_cp; }
std::string NewProcedureItem() { return "Новая процедура"_cp; }

// Takes the header up to its first '(', or the whole header when it has no '(', and trims it. For
// example, "Sum(Вход: A)" gives "Sum", and "(Вход: A)" gives "Процедура 3" when k is 3.
std::string ProcedureItem(const std::string& header, int k) {
  const std::string name = Trim(header.substr(0, header.find('(')));
  return name.empty() ? "Процедура "_cp + std::to_string(k) : name;
}
std::string RemoveProcedureQuestion() { return "Удалить процедуру со всеми её блоками?"_cp; }

namespace {

// Returns plain literals, not converted ones. KindName converts the result alone, and
// CellDescription converts it together with the place, so no text is converted twice.
const char* KindNameText(BlockKind kind) {
  switch (kind) {
    case BlockKind::Begin:
      return "Начало схемы алгоритма";
    case BlockKind::End:
      return "Конец схемы алгоритма";
    case BlockKind::ProcBegin:
      return "Начало процедуры";
    case BlockKind::ProcEnd:
      return "Конец процедуры";
    case BlockKind::VarDecl:
      return "Описание переменных";
    case BlockKind::TableDecl:
      return "Описание таблиц";
    case BlockKind::Input:
      return "Ввод данных";
    case BlockKind::Output:
      return "Вывод данных";
    case BlockKind::Assign:
      return "Присваивание";
    case BlockKind::ProcCall:
      return "Вызов процедуры";
    case BlockKind::Fork:
      return "Ветвление";
    case BlockKind::Loop:
      return "Цикл";
    case BlockKind::LoopEnd:
      return "Конец цикла";
    case BlockKind::ForkTurn:
      return "Начало ветви \"нет\"";
    case BlockKind::Empty:
      return "Пустое место";
    case BlockKind::None:
      return "Пусто";
    default:
      // Any kind not listed, such as the flow-line kinds, is called a line.
      return "Линия";
  }
}

}  // namespace

// The unconverted name from KindNameText is converted here.
std::string KindName(BlockKind kind) { return Cp1251(KindNameText(kind)); }

std::string CellDescription(int row, int col, BlockKind kind, const std::string& text) {
  std::string description =
      Cp1251("Строка " + std::to_string(row) + ", столбец " + std::to_string(col) + ": " + KindNameText(kind));
  // The cell's text is appended after the conversion, as it is given, and after two blanks, and
  // only when it is not empty.
  return text.empty() ? description : description + "  " + text;
}

std::string NotAScheme() { return "В файле нет схемы."_cp; }

std::string SchemeOutOfRule(int row, int col) {
  // The digits are ASCII, so they go between the converted pieces without conversion.
  return "Схема построена не по правилам: строка "_cp + std::to_string(row) + ", столбец "_cp + std::to_string(col) +
         ".";
}

std::string SchemeEndsMissing() {
  return "Схема должна начинаться блоком начала (или заголовком процедуры) и кончаться блоком конца."_cp;
}

std::string SchemeTooBig() { return "Схема не помещается в поле."_cp; }

std::string SchemeMenu() { return " Схема "_cp; }
std::string NewSchemeItem() { return "Новая схема"_cp; }
std::string OpenSchemeItem() { return "Открыть схему..."_cp; }
std::string SaveSchemeItem() { return "Сохранить схему"_cp; }
std::string SaveSchemeAsItem() { return "Сохранить схему как..."_cp; }
// Two filters separated by ";;": scheme files with either extension, then all files.
std::string SchemeFileFilter() { return "Схемы (*.txt *.task);;Все файлы (*)"_cp; }
std::string SuggestedFileName() { return "Моя схема.task"_cp; }

std::string CannotOpen(const std::string& shownPath, const std::string& why) {
  // The reason goes on a line of its own after "\r".
  return "Схему из файла "_cp + shownPath + " открыть нельзя."_cp + "\r" + why;
}

std::string CannotOpenTitle() { return "Схема не открыта"_cp; }

std::string CannotSaveTitle() { return "Схема не сохранена"_cp; }

std::string KeptSchemeNotReadTitle() { return "Схема прошлого раза не прочитана"_cp; }

std::string CannotSave(const std::string& shownPath) {
  return "Схему не удалось записать в файл "_cp + shownPath + ".";
}

std::string KeptSchemeNotRead(const std::string& why) {
  // The reason follows on its own line, as in CannotOpen.
  return "Схему, построенную в прошлый раз, прочитать не удалось; начинается новая."_cp + "\r" + why;
}

std::string ContinueKeptQuestion() { return "Продолжить схему, построенную в прошлый раз?"_cp; }

std::string NewSchemeQuestion() {
  return "Начать новую схему? Построенную схему можно будет вернуть клавишами Ctrl+Z."_cp;
}

std::string SaveChangesQuestion(const std::string& shownPath) {
  return "Схема изменена после записи в файл "_cp + shownPath + ". Сохранить изменения?"_cp;
}

std::string KeptSchemeInUse() {
  // Both lines are joined before `_cp`. The "\r" puts the question on a line of its own.
  return "Схема этого примера уже открыта в другом окне программы, и её изменения сохраняются там.\r"
         "Открыть её здесь только для чтения (изменения здесь сами не сохранятся) или как копию?"_cp;
}

std::string OpenReadOnlyAnswer() { return "Только для чтения"_cp; }

std::string OpenAsCopyAnswer() { return "Как копию"_cp; }

std::string UnkeptChangesQuestion(const std::string& shownKeptPath) {
  // The path is inserted without conversion between the converted head and tail.
  return "Изменения схемы не удалось сохранить в файл "_cp + shownKeptPath +
         ", и при закрытии они пропадут. Сохранить схему в другой файл?"_cp;
}

std::string ReadOnlyChangesQuestion() {
  return "Схема открыта только для чтения, и её изменения при закрытии пропадут. Сохранить схему в файл?"_cp;
}

}  // namespace DesignTexts

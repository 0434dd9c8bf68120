/*
 * Builds the texts of the help field and the problem field, and keeps a field's list of
 * paragraphs. GuidanceMessage finds a numbered message in a fixed table; message 24 instead picks
 * its wording from VarCount. Step comments are put together from a number, the block's data and
 * the loop fields of DataBlSch. AppendStepComment looks each one up in a per-thread RecentMemo
 * keyed on all five inputs, and composes it only through that memo's callback. GuidanceField holds
 * the paragraphs, and NewLine moves the buffers of dropped paragraphs into spare_ so that later
 * lines use their storage again.
 */
#include "draw/GuidanceTexts.h"

#include <algorithm>

#include "model/RecentMemo.h"
#include "model/Text1251.h"

namespace {

// The messages are converted while compiling: they are composed on every step.
std::string S(std::string_view text) { return std::string(text); }

// One numbered guidance message. The table below is searched by Number, and the first match wins.
struct Message {
  int Number;
  std::string_view Text;
};

const Message Messages[] = {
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
};

// The step comments read the loop's name; each is composed in one piece.
constexpr std::string_view kLoopStart = "Начало цикла "_cp, kLoopEnd = "Конец цикла "_cp, kPause = ".    "_cp,
                           kContinue = "Проверяется условие продолжения  "_cp;

}  // namespace

// Message 24 is not in the table: a VarCount of 0 or 1 gives the singular wording, and 2 or more
// gives the plural. Any other number is searched for in Messages. A number with no entry gives an
// empty view, so the caller shows nothing.
std::string_view GuidanceMessage(const DataBlSch& d, int number) {
  if (number == 24) {
    return d.VarCount < 2 ? "Выделена память для хранения переменной.    Но её значение не определено."_cp
                          : "Выделена память для хранения переменных.    Но их значения не определены."_cp;
  }
  for (const Message& m : Messages) {
    if (m.Number == number) return m.Text;
  }
  return {};
}

// Owning copy of GuidanceMessage, for callers that keep the text after the call.
std::string GuidanceText(const DataBlSch& d, int number) { return std::string(GuidanceMessage(d, number)); }

namespace {

// Appends the comment's pieces to out in order and leaves out untouched for any number it does not
// know. Example for 17 with LoopParam "i" and LoopTo "10": the text ends "... i <= 10.".
void ComposeStepComment(const DataBlSch& d, int number, std::string_view data, std::string& out) {
  switch (number) {
    case 3: return AppendAll(out, {"Выпоняется ввод значения переменной  "_cp, data});
    case 4: return AppendAll(out, {"Выпоняется ввод значений переменных  "_cp, data});
    case 5: return AppendAll(out, {"Выпоняется вывод значения переменной  "_cp, data});
    case 6: return AppendAll(out, {"Выпоняется вывод значений переменных  "_cp, data});
    case 7: return AppendAll(out, {"Вычисляется значение переменной  "_cp, data});
    // The condition text is followed by a closing period, so data "X>0" ends the comment "X>0.".
    case 12: return AppendAll(out, {"Проверяеется условие  "_cp, data, "."});
    case 13: return AppendAll(out, {kLoopStart, d.LoopName, kPause, kContinue, data, "."});
    case 14: return AppendAll(out, {kLoopEnd, d.LoopName, kPause, "Выполняется возврат к началу цикла."_cp});
    case 15: return AppendAll(out, {kLoopStart, d.LoopName, kPause, "Исполняется тело цикла."_cp});
    case 16: return AppendAll(out, {kLoopEnd, d.LoopName, kPause, "Проверяется условие завершения  "_cp, data, "."});
    case 17:
      return AppendAll(out, {kLoopStart, d.LoopName, kPause, "Вычисляется параметр цикла  "_cp, d.LoopParam, kPause,
                             kContinue, d.LoopParam, " <= ", d.LoopTo, "."});
    case 18:
      return AppendAll(out, {"Исполнение алгоритма завершено. Протестируем алгоритм с другим набором тестовых данных.  "
                             "Щёлкните по кнопке \"Исполнить алгоритм\"."_cp});
    default: return;
  }
}

// What a step comment is made of, kept with the comment made of it.
struct CommentKey {
  // The owning form of a memo key. It keeps its own copies, so an entry still matches after the
  // caller's strings have changed or gone.
  int Number = 0;
  std::string Data, LoopName, LoopParam, LoopTo;
};
// The lookup form of the key: views into the caller's strings, so a lookup needs no allocation.
struct CommentProbe {
  int Number;
  std::string_view Data, LoopName, LoopParam, LoopTo;
};
// An entry matches only when the number and all four texts match. A new loop name or bound
// therefore gives a new entry, even for a number whose comment does not read that field.
bool operator==(const CommentKey& k, const CommentProbe& p) {
  return k.Number == p.Number && SameText(k.Data, p.Data) && SameText(k.LoopName, p.LoopName) &&
         SameText(k.LoopParam, p.LoopParam) && SameText(k.LoopTo, p.LoopTo);
}

}  // namespace

// The memo is thread_local, so each thread has its own and no locking is needed. The key lambda
// turns the probe's views into owned strings, and the compose lambda builds the text through
// ComposeStepComment. The resulting text is appended to out and does not replace it.
void AppendStepComment(const DataBlSch& d, int number, std::string_view data, std::string& out) {
  // A loop shows the same few comments on every turn.
  thread_local RecentMemo<CommentKey, std::string> comments;
  // These views point into data and d, so the probe is valid only for this call.
  const CommentProbe probe{number, data, d.LoopName, d.LoopParam, d.LoopTo};
  out += comments.Get(
      probe, [&] { return CommentKey{number, std::string(data), d.LoopName, d.LoopParam, d.LoopTo}; },
      [&](const CommentKey&) {
        std::string text;
        ComposeStepComment(d, number, data, text);
        return text;
      });
}

// Same text as AppendStepComment, returned in a fresh string instead of appended.
std::string StepCommentText(const DataBlSch& d, int number, const std::string& data) {
  std::string text;
  AppendStepComment(d, number, data, text);
  return text;
}

// A plain help-field paragraph: no heading and no hanging indent.
GuidanceParagraph GuidanceLine(std::string text) { return {ParagraphKind::Guidance, std::move(text), 0, 0}; }

// Example: ProblemAndTest gives "Задача:" + five spaces + ProblemText + five spaces + TestPrompt,
// with ProblemIndent. TestOnly gives "Контрольный тест." + five spaces + TestPrompt, with
// TestIndent. HeadingLength is the heading's size in bytes, which in Windows-1251 is one per
// character and includes the ':' or '.'.
GuidanceParagraph TaskParagraph(const DataBlSch& d, TaskMode mode) {
  bool withProblem = mode == TaskMode::ProblemAndTest;
  std::string heading = withProblem ? S("Задача"_cp) + ":" : S("Контрольный тест"_cp) + ".";
  std::string text = heading + "     ";
  if (withProblem) text += d.ProblemText + "     ";
  text += d.TestPrompt;
  // Every '#' in the whole text becomes '-', so it is shown as a minus sign like the other dashes.
  std::replace(text.begin(), text.end(), '#', '-');
  return {ParagraphKind::Problem, text, static_cast<int>(heading.size()), withProblem ? ProblemIndent : TestIndent};
}

// Without append, all earlier paragraphs are dropped before p is added.
void GuidanceField::Show(GuidanceParagraph p, bool append) {
  if (!append) Paragraphs.clear();
  Paragraphs.push_back(std::move(p));
}

// The returned reference points into Paragraphs, so it stays valid only until the next call adds a
// paragraph and may reallocate the vector. When not appending on an empty field, the code falls
// through and adds a new paragraph.
std::string& GuidanceField::NewLine(bool append) {
  if (!append && !Paragraphs.empty()) {  // the first paragraph is kept and refilled
    // The texts of paragraphs 2 onwards go to spare_ with their capacity, before resize destroys
    // their now-empty husks.
    for (size_t k = 1; k < Paragraphs.size(); ++k) spare_.push_back(std::move(Paragraphs[k].Text));
    Paragraphs.resize(1);
    GuidanceParagraph& first = Paragraphs.front();
    first.Kind = ParagraphKind::Guidance;
    first.Text.clear();
    first.HeadingLength = first.HangingIndent = 0;
    return first.Text;
  }
  // A recycled buffer is cleared but keeps its capacity, so refilling it usually needs no
  // allocation.
  GuidanceParagraph& p = Paragraphs.emplace_back();
  if (!spare_.empty()) {
    p.Text = std::move(spare_.back());
    spare_.pop_back();
    p.Text.clear();
  }
  return p.Text;
}

// Paragraphs are joined with a "\n" between them and none at the end; an empty field gives an
// empty text.
std::string GuidanceField::PlainText() const {
  std::string text;
  for (const GuidanceParagraph& p : Paragraphs) {
    if (&p != &Paragraphs.front()) text += "\n";
    text += p.Text;
  }
  return text;
}

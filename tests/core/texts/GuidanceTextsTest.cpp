/*
 * Checks the guidance texts: message numbers mapped to texts, with singular or plural chosen from
 * VarCount, step comments filled from the block's data and the loop's fields, the task paragraph's
 * layout, and how a guidance field replaces or appends paragraphs. Texts are kept in Windows-1251
 * and compared as UTF-8.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/texts/GuidanceTexts.h"

namespace {

TEST(GuidanceTextTest, Message24IsSingularUpToOneVariable) {
  const char* singular = "Выделена память для хранения переменной.    Но её значение не определено.";
  const char* plural = "Выделена память для хранения переменных.    Но их значения не определены.";
  // Counts 0 and 1 both take the singular text; 2 and 50 take the plural.
  for (auto [count, text] : {std::pair{0, singular}, {1, singular}, {2, plural}, {50, plural}}) {
    Fixture f;
    f.d.VarCount = count;
    EXPECT_EQ(Utf8(GuidanceMessage(f.d, GuidanceNumber::VariablesAllocated)), text) << count;
  }
}

TEST(GuidanceTextTest, JoinsThePiecesOfAMessage) {
  Fixture f;
  EXPECT_EQ(Utf8(GuidanceMessage(f.d, GuidanceNumber::DemonstrationOver)),
            "Демонстрация завершена.  Если хотите посмотреть ещё раз, щёлкните по кнопке \"Исполнить алгоритм\", "
            "иначе щёлкните пункт меню \"Выход\".");
  // Pieces keep their spacing exactly, including the two trailing spaces of the memory message.
  EXPECT_EQ(Utf8(GuidanceMessage(f.d, GuidanceNumber::ClickNextBlock)),
            "Для продолжения исполнения алгоритма щёлкните по кнопке \"Исполнить следующий блок\".");
  EXPECT_EQ(Utf8(GuidanceMessage(f.d, GuidanceNumber::MemoryAfterRun)),
            "Демонстрируется содержимое ячеек памяти после исполнения алгоритма.  ");
}

TEST(GuidanceTextTest, EveryListedNumberHasATextAndNoOtherDoes) {
  Fixture f;
  // The demonstration's messages, then the course's end and abort messages and the way back from
  // a procedure shown from the menu.
  const std::vector<int> listed = {7,  12, 13, 14, 24, 25, 26, 27, 28, 40, 41,
                                   42, 43, 44, 45, 46, 47, 50, 51, 52, 53, 54};
  // Every number from 0 to 60 is cast, named or not; a listed number must give a non-empty text,
  // and any other must give an empty one.
  for (int n = 0; n <= 60; ++n) {
    bool isListed = std::find(listed.begin(), listed.end(), n) != listed.end();
    EXPECT_EQ(!GuidanceMessage(f.d, static_cast<GuidanceNumber>(n)).empty(), isListed) << n;
  }
}

struct CommentCase {
  StepComment number;
  const char* data;
  const char* text;
};

class StepCommentTest : public ::testing::TestWithParam<CommentCase> {};

TEST_P(StepCommentTest, BuildsTheComment) {
  const CommentCase& c = GetParam();
  // Only the loop's name appears in most comments; ForHead also joins Param and To into "I <= N".
  LoopFields loop;
  loop.Name = "Ц1"_cp;
  loop.Param = "I";
  loop.To = "N";
  EXPECT_EQ(Utf8(StepCommentText(c.number, Cp1251(c.data), loop)), c.text);
}

// The block data is placed after two spaces; empty data leaves the comment to the loop fields
// alone.
INSTANTIATE_TEST_SUITE_P(
    Comments, StepCommentTest,
    ::testing::Values(
        CommentCase{StepComment::InputOne, "A", "Выпоняется ввод значения переменной  A"},
        CommentCase{StepComment::InputMany, "A, B, C", "Выпоняется ввод значений переменных  A, B, C"},
        CommentCase{StepComment::OutputOne, "D", "Выпоняется вывод значения переменной  D"},
        CommentCase{StepComment::OutputMany, "A, B", "Выпоняется вывод значений переменных  A, B"},
        CommentCase{StepComment::Assignment, "V[3]", "Вычисляется значение переменной  V[3]"},
        CommentCase{StepComment::Fork, "A > B", "Проверяеется условие  A > B."},
        CommentCase{StepComment::WhileHead, "I < N", "Начало цикла Ц1.    Проверяется условие продолжения  I < N."},
        CommentCase{StepComment::LoopEndReturns, "", "Конец цикла Ц1.    Выполняется возврат к началу цикла."},
        CommentCase{StepComment::UntilHead, "", "Начало цикла Ц1.    Исполняется тело цикла."},
        CommentCase{StepComment::UntilEnd, "X >= 0", "Конец цикла Ц1.    Проверяется условие завершения  X >= 0."},
        CommentCase{StepComment::ForHead, "",
                    "Начало цикла Ц1.    Вычисляется параметр цикла  I.    Проверяется условие продолжения  I <= N."},
        CommentCase{StepComment::NextTestLine, "",
                    "Исполнение алгоритма завершено. Протестируем алгоритм с другим набором тестовых данных.  "
                    "Щёлкните по кнопке \"Исполнить алгоритм\"."}));

// Fixture comes first among the bases, so d exists before the constructor body fills the problem
// and the prompt.
class TaskParagraphTest : public Fixture, public ::testing::Test {
 protected:
  TaskParagraphTest() {
    d.ProblemText = "Найти X-Y."_cp;
    d.TestPrompt = "Протестируйте схему с данными: A = -5 ."_cp;
  }
};

TEST_F(TaskParagraphTest, ProblemAndTestHangAt50Points) {
  // The text is the heading, five spaces, the problem, five spaces and the prompt; HeadingLength
  // covers the heading only.
  GuidanceParagraph p = TaskParagraph(d, TaskMode::ProblemAndTest);
  EXPECT_EQ(p.Kind, ParagraphKind::Problem);
  EXPECT_EQ(Utf8(p.Text), "Задача:     Найти X-Y.     Протестируйте схему с данными: A = -5 .");
  EXPECT_EQ(Utf8(p.Text.substr(0, static_cast<size_t>(p.HeadingLength))), "Задача:");
  EXPECT_EQ(p.HangingIndent, 50);
}

TEST_F(TaskParagraphTest, TestOnlyHangsAt93Points) {
  // Test-only mode drops the problem, uses its own heading and hangs at 93 points instead of 50.
  GuidanceParagraph p = TaskParagraph(d, TaskMode::TestOnly);
  EXPECT_EQ(Utf8(p.Text), "Контрольный тест.     Протестируйте схему с данными: A = -5 .");
  EXPECT_EQ(Utf8(p.Text.substr(0, static_cast<size_t>(p.HeadingLength))), "Контрольный тест.");
  EXPECT_EQ(p.HangingIndent, 93);
}

TEST_F(TaskParagraphTest, AHashShowsAsAMinusSign) {
  d.ProblemText = "Вычислить #3 и 4 -> 5"_cp;
  d.TestPrompt.clear();
  // '#' is shown as '-', while "->" stays as it is; an empty prompt still leaves the five trailing
  // spaces.
  EXPECT_EQ(Utf8(TaskParagraph(d, TaskMode::ProblemAndTest).Text), "Задача:     Вычислить -3 и 4 -> 5     ");
}

std::vector<std::string> Texts(const GuidanceField& field) {
  std::vector<std::string> texts;
  for (const ShownParagraph& p : field.Paragraphs) texts.push_back(p->Text);
  return texts;
}

// true appends the new paragraph, false clears the field and shows only the new one; a
// GuidanceLine has the Guidance kind.
TEST(GuidanceFieldTest, ReplacesOrAppendsParagraphs) {
  auto line = [](const char* text) { return std::make_shared<const GuidanceParagraph>(GuidanceLine(text)); };
  GuidanceField field;
  field.Show(line("first"), true);
  EXPECT_EQ(Texts(field), std::vector<std::string>{"first"});
  field.Show(line("second"), true);
  EXPECT_EQ(Texts(field), (std::vector<std::string>{"first", "second"}));
  field.Show(line("third"), false);
  EXPECT_EQ(Texts(field), std::vector<std::string>{"third"});
  EXPECT_EQ(field.Paragraphs[0]->Kind, ParagraphKind::Guidance);
}

}  // namespace

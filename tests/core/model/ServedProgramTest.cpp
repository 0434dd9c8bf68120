// The texts whose first wording has a misspelling: the demonstration programs show that
// wording, the course the mended one, whichever program was served before.
#include <gtest/gtest.h>

#include <functional>

#include "core/blocks/BlockMessages.h"
#include "core/expr/ExprFixture.h"
#include "core/expr/ExprMessages.h"
#include "core/procs/ProcMessages.h"
#include "core/texts/GuidanceTexts.h"

namespace {

// name labels the generated test. text builds the message in the program's code page when called,
// and the other two fields are the expected UTF-8 texts.
struct WordingCase {
  const char* name;
  std::function<std::string()> text;
  const char* firstWording;
  const char* mended;
};

// gtest uses this PrintTo when it reports a parameter, so a failure shows the case name instead of
// the raw bytes of the std::function.
void PrintTo(const WordingCase& c, std::ostream* os) { *os << c.name; }

class WordingTest : public ::testing::TestWithParam<WordingCase> {};

TEST_P(WordingTest, DemonstrationKeepsTheFirstWordingAndTheCourseMendsIt) {
  const WordingCase& c = GetParam();
  // Course is served first and again last. The third pass therefore checks that serving
  // Demonstration in between leaves nothing behind once Course is served again. Each
  // ServedProgramScope covers one pass of the loop.
  for (Program program : {Program::Course, Program::Demonstration, Program::Course}) {
    ServedProgramScope served(program);
    // The text is built inside the scope, because its wording is chosen when it is built. It is
    // converted back to UTF-8 before comparing.
    EXPECT_EQ(Utf8(c.text()), program == Program::Course ? c.mended : c.firstWording);
  }
}

// The UTF-8 data is converted to Cp1251 first, so the comment text is composed wholly in the code
// page.
std::string Comment(StepComment number, const char* data) { return StepCommentText(number, Cp1251(data)); }

INSTANTIATE_TEST_SUITE_P(
    MisspeltTexts, WordingTest,
    ::testing::Values(
        WordingCase{"InputOne", [] { return Comment(StepComment::InputOne, "A"); },
                    "Выпоняется ввод значения переменной  A", "Выполняется ввод значения переменной  A"},
        WordingCase{"InputMany", [] { return Comment(StepComment::InputMany, "A, B"); },
                    "Выпоняется ввод значений переменных  A, B", "Выполняется ввод значений переменных  A, B"},
        WordingCase{"OutputOne", [] { return Comment(StepComment::OutputOne, "D"); },
                    "Выпоняется вывод значения переменной  D", "Выполняется вывод значения переменной  D"},
        WordingCase{"OutputMany", [] { return Comment(StepComment::OutputMany, "X, Y"); },
                    "Выпоняется вывод значений переменных  X, Y", "Выполняется вывод значений переменных  X, Y"},
        WordingCase{"Fork", [] { return Comment(StepComment::Fork, "A > B"); }, "Проверяеется условие  A > B.",
                    "Проверяется условие  A > B."},
        WordingCase{"Arithmetic", [] { return ExprMessages::SyntaxErrorText(9); },
                    "Ошибка в записи арафметического выражения.", "Ошибка в записи арифметического выражения."},
        WordingCase{"LongName", [] { return ExprMessages::NameTooLong(NameKind::Variable); },
                    "Слишком длинное имя !\r\rЧисло символов в имени переменной\rне длжно быть больше 8.",
                    "Слишком длинное имя !\r\rЧисло символов в имени переменной\rне должно быть больше 8."},
        WordingCase{"ElementReference", [] { return ExprMessages::BadElemRef(); },
                    "Ощибка в записи переменной с индексом!", "Ошибка в записи переменной с индексом!"},
        WordingCase{"TableDimensions", [] { return BlockMessages::BadTableDims(); },
                    "Ощибка в записи размерностей таблицы!", "Ошибка в записи размерностей таблицы!"},
        WordingCase{"DimensionCount", [] { return ProcMessages::DimMismatch(); },
                    "Ошибка !\r\rНе совпадаeт число измерений формального\rи фактического параметров.",
                    "Ошибка !\r\rНе совпадает число измерений формального\rи фактического параметров."}));

// The message reaches the learner through the parser as it was worded when the error happened.
TEST(WordingTest, ParserReportsInTheServedProgramsWording) {
  // The fixture is created inside the scope, so the parser runs while that program is served. "X"
  // alone is expected to be rejected with one message, which is searched for the one word whose
  // spelling differs between the two wordings.
  for (Program program : {Program::Course, Program::Demonstration}) {
    ServedProgramScope served(program);
    ExprFixture f;
    EXPECT_EQ(f.FormulaShape("X"), "error");
    ASSERT_EQ(f.Messages().size(), 1u);
    EXPECT_NE(f.Messages()[0].find(program == Program::Course ? "арифметического" : "арафметического"),
              std::string::npos)
        << f.Messages()[0];
  }
}

}  // namespace

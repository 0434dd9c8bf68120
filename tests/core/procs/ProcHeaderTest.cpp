/*
 * Checks AnalProcHeader, which reads a procedure header into its name and its input and output
 * section texts. It also fills the formal parameter tables of both sides and the list of bound
 * names, which are the integer input scalars that table bounds may refer to. Accepted headers are
 * compared through the fixture's Params and BoundVars strings. Refused ones are compared by the
 * last messages shown and by the inputs kept up to the error. Further tests cover resetting on
 * each analysis, the limit on parameters per side, and ShownParamList, which formats a section
 * text for a header tile according to the program being served.
 */
#include <gtest/gtest.h>

#include "ProcFixture.h"
#include "core/procs/ProcHeader.h"

namespace {

// An accepted header and the name, parameters and bound names it must produce.
struct HeaderCase {
  const char* name;
  const char* header;
  const char* procName;
  const char* ins;   // FormalParamText of each input
  const char* outs;  // the same for the outputs, "*" marking one that shares an input
  // The names of the integer input scalars, in order and separated by spaces.
  const char* boundVars;
};

class AcceptedHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// The heading receives the name, and the fixture reads the parameter tables and bound names from
// the data module.
TEST_P(AcceptedHeaderTest, GivesNameParametersAndBoundNames) {
  const HeaderCase& c = GetParam();
  ProcFixture f;
  ProcHeading heading;
  EXPECT_FALSE(AnalProcHeader(f.d, Cp1251(c.header), heading));
  EXPECT_EQ(Utf8(heading.Name), c.procName);
  EXPECT_EQ(f.Params(ParamSide::In), c.ins);
  EXPECT_EQ(f.Params(ParamSide::Out), c.outs);
  EXPECT_EQ(f.BoundVars(), c.boundVars);
  EXPECT_TRUE(f.Messages().empty());
}

// A table after a semicolon takes the most recent type, even when that type names no scalars, as
// in Summa. A table shows only its upper bound, so V[1..N] reads V[N], and an empty bound reads 0.
// Only integer input scalars become bound names: X in OnlyIntegerScalarsBound does not. An output
// that repeats an input's name is accepted and marked shared rather than refused as a repeat.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptedHeaderTest,
    ::testing::Values(
        HeaderCase{"Empty", "  ", "", "", "", ""}, HeaderCase{"NameOnly", " P ", "P", "", "", ""},
        HeaderCase{"EmptyParentheses", "P()", "P", "", "", ""},
        HeaderCase{"BlankParts", "P(Вход: ; Выход: )", "P", "", "", ""},
        HeaderCase{"Summa", "Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)", "Summa", "N(цел) V[N](вещ)", "S(вещ)",
                   "N"},
        HeaderCase{"TablesAfterSemicolon", "P(Вход: Цел N; V[1..N])", "P", "N(цел) V[N](цел)", "", "N"},
        HeaderCase{"BothTypesBothSides", "P(Вход: Цел A, B; Вещ X;  Выход: Цел C;  Вещ Y, Z)", "P",
                   "A(цел) B(цел) X(вещ)", "C(цел) Y(вещ) Z(вещ)", "A B"},
        HeaderCase{"MatrixWithExpressionBounds", "P(Вход: Цел N, K; Вещ ; M[1..N, 1..K+1]; Выход: Вещ ; R[1..2*N])",
                   "P", "N(цел) K(цел) M[N,K+1](вещ)", "R[2*N](вещ)", "N K"},
        HeaderCase{"TablesSeparatedByCommaAndSemicolon", "P(Вход: Цел N; A[1..N], B[1..3]; C[1..N])", "P",
                   "N(цел) A[N](цел) B[3](цел) C[N](цел)", "", "N"},
        HeaderCase{"TrailingSeparatorAfterTables", "P(Вход: Цел N; A[1..N];;)", "P", "N(цел) A[N](цел)", "", "N"},
        HeaderCase{"EmptyBoundCountsAsZero", "P(Вход: Цел V[1..])", "P", "V[0](цел)", "", ""},
        HeaderCase{"ScalarsEndAtTheFirstSemicolon", "P(Вход: Цел A; B)", "P", "A(цел)", "", "A"},
        HeaderCase{"OnlyIntegerScalarsBound", "P(Вход: Цел N; Вещ X; V[1..N])", "P", "N(цел) X(вещ) V[N](вещ)", "",
                   "N"},
        HeaderCase{"SharedScalar", "P(Вход: Цел A; Выход: Цел A)", "P", "A(цел)", "A(цел)*", "A"},
        HeaderCase{"SharedTableAndOwnOutput", "P(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S; V[1..N])", "P",
                   "N(цел) V[N](вещ)", "S(вещ) V[N](вещ)*", "N"},
        HeaderCase{"TextAfterParenthesisIgnored", "P(Вход: Цел A) rest", "P", "A(цел)", "", "A"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadHeaderCase {
  const char* name;
  const char* header;
  std::vector<std::string> messages;  // the last messages shown, in order
  const char* ins;                    // the inputs that remain
};

class RefusedHeaderTest : public ::testing::TestWithParam<BadHeaderCase> {};

TEST_P(RefusedHeaderTest, ShowsMessageAndKeepsWhatWasAccepted) {
  const BadHeaderCase& c = GetParam();
  ProcFixture f;
  EXPECT_TRUE(AnalProcHeader(f.d, Cp1251(c.header)));
  std::vector<std::string> shown = f.Messages();
  // Earlier messages may come first, so only the tail of the shown messages is compared.
  ASSERT_GE(shown.size(), c.messages.size());
  EXPECT_EQ(std::vector<std::string>(shown.end() - static_cast<long>(c.messages.size()), shown.end()), c.messages);
  EXPECT_EQ(f.Params(ParamSide::In), c.ins);
}

// Shared by every case whose table bound fails the check.
const std::string kDimError = "Ошибка в записи размерности массива!";
const std::string kUsedA = "Ошибка !\r\rИмя A уже использовано\rдля описания формального параметра.";

// A bound must be an integer input scalar named earlier and written after a range start. So N
// before its scalar, the real X, the output K and a bare N are all refused. Each refused case
// keeps the inputs accepted before the error, so 1C leaves A and B in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedHeaderTest,
    ::testing::Values(
        BadHeaderCase{"NoClosingParenthesis",
                      "P(Вход: Цел A",
                      {"Ошибка в записи заголовка процедуры!\r\rОтсутствует закрывающая скобка \")\"."},
                      ""},
        BadHeaderCase{"RepeatedInput", "P(Вход: Цел A, A)", {kUsedA}, "A(цел)"},
        BadHeaderCase{"RepeatedTableName", "P(Вход: Цел A; A[1..2])", {kUsedA}, "A(цел)"},
        BadHeaderCase{"RepeatedOutput",
                      "P(Выход: Вещ S, S)",
                      {"Ошибка !\r\rИмя S уже использовано\rдля описания формального параметра."},
                      ""},
        BadHeaderCase{"BoundBeforeItsScalar", "P(Вход: Цел V[1..N], N)", {kDimError}, ""},
        BadHeaderCase{"BoundNamesRealInput", "P(Вход: Цел N; Вещ X; V[1..X])", {kDimError}, "N(цел) X(вещ)"},
        BadHeaderCase{"BoundNamesOutput", "P(Вход: Цел N; Выход: Цел K; V[1..K])", {kDimError}, "N(цел)"},
        BadHeaderCase{"BoundWithoutRangeStart", "P(Вход: Цел N; V[N])", {kDimError}, "N(цел)"},
        BadHeaderCase{"MatrixColumnBoundWithoutRangeStart", "P(Вход: Цел N; M[1..N, N])", {kDimError}, "N(цел)"},
        BadHeaderCase{"TablesWithoutSeparator",
                      "P(Вход: Цел N; V[1..N] W[1..N])",
                      {"Ошибка в записи разделителя массивов!"},
                      "N(цел) V[N](цел)"},
        BadHeaderCase{"RestIsNotATable",
                      "P(Вход: Цел N; V[1..N], W)",
                      {"Ошибка !\r\rСтрока Wне является\rописанием массива."},
                      "N(цел) V[N](цел)"},
        BadHeaderCase{"TableItemWithoutBracket", "P(Вход: Цел N; A], B[1..2])", {"Ошибка в записи массива!"}, "N(цел)"},
        BadHeaderCase{"TableWithoutName", "P(Вход: Цел [1..2])", {"Ошибка!\r\rНе задано имя массива."}, ""},
        BadHeaderCase{"BadScalarNameKeepsEarlierOnes",
                      "P(Вход: Цел A, B, 1C)",
                      {"Ошибка!\r\rСтрока  1C  не является\rименем переменной."},
                      "A(цел) B(цел)"},
        BadHeaderCase{"EmptyScalarName", "P(Вход: Цел A,,B)", {"Ошибка!\r\rНе задано имя переменной."}, "A(цел)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProcHeaderTest, BadProcedureNameLeavesNameEmpty) {
  ProcFixture f;
  // The heading starts filled so that the test shows the name is cleared on failure.
  ProcHeading heading{"Old", "", ""};
  EXPECT_TRUE(AnalProcHeader(f.d, "Сумма(Вход: Цел A)"_cp, heading));
  EXPECT_TRUE(heading.Name.empty());
  EXPECT_EQ(f.Messages(),
            std::vector<std::string>{"Ошибка!\r\rСтрока  Сумма  не является\rименем процедуры (русская буква С)."});
  // No input parameters are read once the name fails.
  EXPECT_EQ(f.d.InParamCount, 0);
}

TEST(ProcHeaderTest, EveryAnalysisStartsFromEmptyLists) {
  ProcFixture f;
  ProcHeading heading;
  ASSERT_FALSE(AnalProcHeader(f.d, "P(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)"_cp, heading));
  // A slot changed by hand shows that the reset covers every field, not only the counts.
  f.d.InParams[0].Slot = 7;
  // A header without parameters must still empty the texts, the counts and every table entry left
  // by the first header.
  EXPECT_FALSE(AnalProcHeader(f.d, "Q", heading));
  EXPECT_EQ(heading.Name, "Q");
  EXPECT_TRUE(heading.InText.empty());
  EXPECT_TRUE(heading.OutText.empty());
  EXPECT_EQ(f.d.InParamCount + f.d.OutParamCount + f.d.BoundVarCount, 0);
  // Every entry, counted or not, must be back at the defaults: no name, vector kind, integer type
  // and slot 0.
  for (const FormParam& p : f.d.InParams) {
    EXPECT_TRUE(p.Name.empty());
    EXPECT_EQ(p.Kind, ItemKind::Vect);
    EXPECT_EQ(p.Typ, ElemType::Int);
    EXPECT_EQ(p.Slot, 0);
  }
}

TEST(ProcHeaderTest, PartsAndBoundsAreKeptAsWritten) {
  ProcFixture f;
  ProcHeading heading;
  ASSERT_FALSE(AnalProcHeader(f.d, "Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)"_cp, heading));
  // Section texts are kept exactly as written, including the spaces and the separator before the
  // output section.
  EXPECT_EQ(Utf8(heading.InText), " Цел N; Вещ ; V[1..N]; ");
  EXPECT_EQ(Utf8(heading.OutText), " Вещ S");
  const FormParam& v = f.d.InParams[1];
  EXPECT_EQ(v.Kind, ItemKind::Vect);
  EXPECT_EQ(v.Typ, ElemType::Real);
  // The bound is stored as the text N, not as a number.
  EXPECT_EQ(v.Bound1, "N");
  EXPECT_EQ(f.d.BoundVars[0].Typ, ElemType::Int);
  // After the header analysis alone, the bound name has integer type and no value yet.
  EXPECT_TRUE(IsUndef(f.d.BoundVars[0].Value));
  EXPECT_EQ(f.d.InParams[0].SharedIn, 0);
  EXPECT_EQ(f.d.OutParams[0].SharedIn, 0);
}

// Twenty integer inputs fill both the input table and the bound list, and twenty real outputs fill
// the output table.
TEST(ProcHeaderTest, TwentyParametersOnASideAreAccepted) {
  ProcFixture f;
  EXPECT_FALSE(
      AnalProcHeader(f.d, Cp1251("P(Вход: Цел " + Numbered("P", 20) + "; Выход: Вещ " + Numbered("P", 20) + ")")));
  EXPECT_EQ(f.d.InParamCount, MaxParams);
  EXPECT_EQ(f.d.OutParamCount, MaxParams);
  EXPECT_EQ(f.d.BoundVarCount, MaxParams);
}

TEST(ProcHeaderTest, TwentyFirstParameterIsRefused) {
  for (const char* side : {"Вход", "Выход"}) {
    ProcFixture f;
    // The twenty scalars fill the side, so the table T is the twenty-first parameter and is
    // refused. The twenty accepted remain and the other side stays empty.
    EXPECT_TRUE(
        AnalProcHeader(f.d, Cp1251("P(" + std::string(side) + ": Цел " + Numbered("P", 20) + "; Вещ ; T[1..2])")));
    std::string word = std::string(side) == "Вход" ? "входных" : "выходных";
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Ошибка !\r\rСлишком много " + word +
                                                     " формальных параметров.\rДопускается не более 20."});
    EXPECT_EQ(f.d.InParamCount + f.d.OutParamCount, MaxParams);
  }
}

// The lists a header's tile shows: as split in the demonstration programs, both ended with ";"
// in the course.
struct ShownListCase {
  const char* name;
  const char* header;
  const char* demonstrationIn;
  const char* demonstrationOut;
  const char* courseIn;
  const char* courseOut;
};

class ShownParamListTest : public ::testing::TestWithParam<ShownListCase> {};

TEST_P(ShownParamListTest, OutputListEndsAsTheInputListInTheCourse) {
  const ShownListCase& c = GetParam();
  ProcFixture f;
  ProcHeading heading;
  ASSERT_FALSE(AnalProcHeader(f.d, Cp1251(c.header), heading));
  // Both programs are checked on the same heading, and each scope selects the program served for
  // one pass.
  for (Program program : {Program::Demonstration, Program::Course}) {
    ServedProgramScope served(program);
    const bool course = program == Program::Course;
    EXPECT_EQ(Utf8(ShownParamList(heading.InText)), course ? c.courseIn : c.demonstrationIn);
    EXPECT_EQ(Utf8(ShownParamList(heading.OutText)), course ? c.courseOut : c.demonstrationOut);
  }
}

// In the course, trailing blanks are dropped and a semicolon is added unless one already ends the
// text. So " Цел A " becomes " Цел A;" and " ; " becomes " ;", while an empty section stays empty.
// The input section ends at the output keyword even without a semicolon.
INSTANTIATE_TEST_SUITE_P(Cases, ShownParamListTest,
                         ::testing::Values(ShownListCase{"Summa", "Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)",
                                                         " Цел N; Вещ ; V[1..N]; ", " Вещ S", " Цел N; Вещ ; V[1..N];",
                                                         " Вещ S;"},
                                           ShownListCase{"OutputAlreadyEnded", "P(Вход: Цел A; Выход: Цел B;)",
                                                         " Цел A; ", " Цел B;", " Цел A;", " Цел B;"},
                                           ShownListCase{"InputWithoutSemicolon", "P(Вход: Цел A Выход: Цел B)",
                                                         " Цел A ", " Цел B", " Цел A;", " Цел B;"},
                                           ShownListCase{"BlankParts", "P(Вход: ; Выход:  )", " ; ", "", " ;", ""},
                                           ShownListCase{"NoOutputs", "P(Вход: Цел A)", " Цел A", "", " Цел A;", ""},
                                           ShownListCase{"NoParameters", "P", "", "", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks SplitProcCall and ShownProcCall. SplitProcCall cuts a call text into the procedure name
 * and the integer and real lists of the input and output sides, reporting errors through the
 * fixture. ShownProcCall gives the same parts for display without reporting anything. The
 * parameterised cases cover well-formed texts, and the single tests cover a missing parenthesis, a
 * name with a Cyrillic letter and a name cut to length. The last suite runs both functions on the
 * same texts, accepted or refused, and requires equal parts.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/expr/ExprMessages.h"
#include "core/expr/Names.h"
#include "core/procs/ProcCallText.h"

namespace {

// One call text and the five parts it must split into, all written in UTF-8.
struct CallCase {
  const char* name;
  const char* text;
  const char* procName;
  const char* inInts;
  const char* inReals;
  const char* outInts;
  const char* outReals;
};

class SplitProcCallTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(SplitProcCallTest, SplitsNameAndLists) {
  const CallCase& c = GetParam();
  Fixture f;
  ProcCallParts parts;
  // Every part is overwritten, so this leftover value must not survive the split.
  parts.InInts = "stale";
  EXPECT_FALSE(SplitProcCall(f.d, Cp1251(c.text), parts));
  EXPECT_EQ(Utf8(parts.Name), c.procName);
  EXPECT_EQ(Utf8(parts.InInts), c.inInts);
  EXPECT_EQ(Utf8(parts.InReals), c.inReals);
  EXPECT_EQ(Utf8(parts.OutInts), c.outInts);
  EXPECT_EQ(Utf8(parts.OutReals), c.outReals);
  EXPECT_TRUE(f.Messages().empty());
}

// Blank text and a bare name give empty lists without error, and so does a text that ends right
// after the opening parenthesis. Text after the closing parenthesis is dropped, and a trailing
// semicolon adds nothing to the last list.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitProcCallTest,
    ::testing::Values(CallCase{"Empty", "   ", "", "", "", "", ""},
                      CallCase{"NameOnly", " Proc ", "Proc", "", "", "", ""},
                      CallCase{"NothingAfterParen", "Proc(", "Proc", "", "", "", ""},
                      CallCase{"Full", "Summa(Вход: Цел N; Вещ V;  Выход: Вещ S;)", "Summa", "N", "V", "", "S"},
                      CallCase{"BothTypesOnEachSide", "P(Вход: Цел A, 3;  Вещ X, 2.5;  Выход: Цел B;  Вещ Y;)", "P",
                               "A, 3", "X, 2.5", "B", "Y"},
                      CallCase{"OutputOnly", "P (Выход: Цел B)", "P", "", "", "B", ""},
                      CallCase{"TextAfterParenIgnored", "P(Вход: Цел A) extra", "P", "A", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitProcCallTest, MissingParenIsReportedAndKeepsTheName) {
  Fixture f;
  ProcCallParts parts;
  // The name is kept while every list stays empty.
  EXPECT_TRUE(SplitProcCall(f.d, "P(Вход: Цел A"_cp, parts));
  EXPECT_EQ(parts.Name, "P");
  EXPECT_TRUE(parts.InInts.empty());
  ASSERT_EQ(f.Messages().size(), 1u);
  EXPECT_EQ(f.Messages()[0], "Ошибка в записи вызова процедуры!\r\rОтсутствует закрывающая скобка \")\".");
}

TEST(SplitProcCallTest, BadNameIsReportedByTheNameCheckAndLeavesTheNameEmpty) {
  Fixture f;
  ProcCallParts parts;
  // The name begins with a Cyrillic letter that looks Latin. The name check reports it together
  // with that letter, and the split leaves the name empty.
  EXPECT_TRUE(SplitProcCall(f.d, "Сумма(Вход: Цел A)"_cp, parts));
  EXPECT_TRUE(parts.Name.empty());
  EXPECT_TRUE(parts.InInts.empty());
  ASSERT_EQ(f.errors.Messages.size(), 1u);
  EXPECT_EQ(f.errors.Messages[0], ExprMessages::NotANameRussian("Сумма"_cp, NameKind::Procedure, "С"_cp[0]));
}

TEST(SplitProcCallTest, LongNameIsCutWithAWarning) {
  Fixture f;
  ProcCallParts parts;
  // The ten-character name is cut to its first eight characters. The single message is only a
  // warning, so the split still returns false.
  EXPECT_FALSE(SplitProcCall(f.d, "Summa12345(", parts));
  EXPECT_EQ(parts.Name, "Summa123");
  EXPECT_EQ(f.errors.Messages.size(), 1u);
}

// What a call block shows is what the call's analysis reads, and showing it reports nothing,
// whether the analysis accepts the text, cuts its name or refuses it.
class ShownProcCallTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShownProcCallTest, ShowsWhatTheAnalysisReadsWithoutAMessage) {
  Fixture f;
  ProcCallParts read;
  (void)SplitProcCall(f.d, Cp1251(GetParam()), read);
  // Only messages added after this point count, and ShownProcCall must add none.
  const size_t messages = f.errors.Messages.size();
  const ProcCallParts shown = ShownProcCall(Cp1251(GetParam()));
  EXPECT_EQ(f.errors.Messages.size(), messages);
  EXPECT_EQ(Utf8(shown.Name), Utf8(read.Name));
  EXPECT_EQ(Utf8(shown.InInts + "|" + shown.InReals + "|" + shown.OutInts + "|" + shown.OutReals),
            Utf8(read.InInts + "|" + read.InReals + "|" + read.OutInts + "|" + read.OutReals));
}

// The texts include a blank name before the parenthesis, a name starting with a digit, an overlong
// name and an unclosed list.
INSTANTIATE_TEST_SUITE_P(Texts, ShownProcCallTest,
                         ::testing::Values("", "Summa(Вход: Цел N; Вещ V;  Выход: Вещ S;)", "P(Вход: Цел A",
                                           "Сумма(Вход: Цел A)", " (Вход: Цел A)", "1P(Вход: Цел A)",
                                           "Summa12345(Вход: Цел A)", " Proc "));

}  // namespace

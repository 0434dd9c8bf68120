/*
 * Tests AnalVarDeclBlock, which reads a declaration text of integer («Цел») and real («Вещ») lists
 * into the scheme data's variable table, returning true on an error. The parameterised cases each
 * run against a fixture holding a vector V, a matrix M and an earlier variable Old. Each case
 * compares the returned flag, the table as written by Declared, and the recorded messages. The
 * other tests check three things: formal parameters at the front of the table (ParamVarCount) are
 * kept and their names refused, running the block again resets values, and MaxVars counts the
 * parameters too.
 */
#include <gtest/gtest.h>

#include "core/blocks/BlockMessages.h"
#include "core/blocks/VarDecl.h"
#include "core/expr/ExprFixture.h"
#include "core/expr/ExprMessages.h"
#include "core/expr/Names.h"

namespace {

namespace EM = ExprMessages;

// The declared variables as «name:type», all of them undefined.
std::string Declared(const SchemeData& d) {
  std::string out;
  // Walks the entries Used gives for Vars and VarCount, in table order, so the expected strings
  // also fix the order of declaration.
  for (const VarElem& v : Used(d.Vars, d.VarCount)) {
    if (!out.empty()) out += " ";
    // The type is written as its underlying number; the cases show «Цел» as 1 and «Вещ» as 2. A
    // variable holding a value gets "=defined", as the fixture's parameters P=4 and Q=5 do.
    out += Utf8(v.Name) + ":" + std::to_string(ToUnderlying(v.Typ)) + (IsUndef(v.Value) ? "" : "=defined");
  }
  return out;
}

// One parameterised case: name becomes the gtest name through the lambda at the instantiation,
// text is converted to Windows-1251 before analysis, error is the expected return and declared the
// expected Declared string.
struct DeclCase {
  const char* name;
  const char* text;
  bool error;
  const char* declared;
  std::vector<std::string> messages;  // Windows-1251
};

class VarDeclTest : public ::testing::TestWithParam<DeclCase> {};

TEST_P(VarDeclTest, DeclaresBehindTheParameters) {
  const DeclCase& c = GetParam();
  ExprFixture f;
  f.Vect("V", ElemType::Real, 3);
  f.Matr("M", ElemType::Real, 2, 2);
  // Old appears in no expected string, so the block rebuilds the table past the parameters rather
  // than appending to it.
  f.Var("Old", ElemType::Real, 7);  // a previous declaration: replaced
  // Analysis goes on past a clash: "Цел  A, B, A;" keeps A and B and drops only the repeat. An
  // error in the integer list leaves nothing declared, and a name cut to eight characters
  // ("Summa12345" to "Summa123") gives a message but no error.
  EXPECT_EQ(AnalVarDeclBlock(f.d, Cp1251(c.text)), c.error);
  EXPECT_EQ(Declared(f.d), c.declared);
  EXPECT_EQ(f.errors.Messages, c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VarDeclTest,
    ::testing::Values(
        DeclCase{"WorkedExample", "Цел  A, B, C, D;  Вещ  ;", false, "A:1 B:1 C:1 D:1", {}},
        DeclCase{"BothTypes", "Цел  I;  Вещ  X, Y;", false, "I:1 X:2 Y:2", {}},
        DeclCase{"RealOnly", "Вещ  B;", false, "B:2", {}}, DeclCase{"CaseMatters", "Цел  x, X;", false, "x:1 X:1", {}},
        DeclCase{"Empty", "", false, "", {}},
        DeclCase{"RepeatedName", "Цел  A, B, A;", true, "A:1 B:1", {EM::VarNameUsed("A")}},
        DeclCase{"RepeatedAcrossTypes", "Цел  A;  Вещ  A;", true, "A:1", {EM::VarNameUsed("A")}},
        DeclCase{"VectorName", "Цел  A, V;", true, "A:1", {EM::VectNameUsed("V")}},
        DeclCase{"MatrixName", "Вещ  M;", true, "", {EM::MatrNameUsed("M")}},
        DeclCase{"LongNameIsCut", "Цел  Summa12345;", false, "Summa123:1", {EM::NameTooLong(NameKind::Variable)}},
        DeclCase{"RussianLetter",
                 "Цел  A, Сумма;",
                 true,
                 "A:1",
                 {EM::NotANameRussian("Сумма"_cp, NameKind::Variable, "С"_cp[0])}},
        DeclCase{"EmptyName", "Цел  A,,B;", true, "A:1", {EM::NoName(NameKind::Variable)}},
        DeclCase{"TrailingComma", "Цел  A,;", true, "A:1", {EM::NoName(NameKind::Variable)}},
        DeclCase{
            "IntegerErrorSkipsTheRealList", "Цел  1A;  Вещ  X;", true, "", {EM::NotAName("1A", NameKind::Variable)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VarDeclPrefixTest, KeepsTheFormalParametersAndRefusesTheirNames) {
  ExprFixture f;
  f.Var("P", ElemType::Int, 4);
  f.Var("Q", ElemType::Real, 5);
  f.Var("Stale", ElemType::Real, 1);
  // Marks P and Q as the formal parameters; Stale, the third entry, is dropped by the next
  // analysis, while P and Q keep their places and values.
  f.d.ParamVarCount = 2;
  EXPECT_FALSE(AnalVarDeclBlock(f.d, "Цел  A;"_cp));
  EXPECT_EQ(Declared(f.d), "P:1=defined Q:2=defined A:1");
  // Q clashes with a parameter, so the call fails, yet B is still declared after the parameters.
  EXPECT_TRUE(AnalVarDeclBlock(f.d, "Вещ  B, Q;"_cp));
  EXPECT_EQ(Declared(f.d), "P:1=defined Q:2=defined B:2");
  EXPECT_EQ(f.errors.Messages, std::vector<std::string>{EM::VarNameUsed("Q")});
}

TEST(VarDeclPrefixTest, RunningTheBlockAgainMakesItsVariablesUndefined) {
  Fixture f;
  ASSERT_FALSE(AnalVarDeclBlock(f.d, "Цел  A;"_cp));
  // Gives A a value so the second run can show it is reset and that A is not declared twice
  // (VarCount stays 1).
  f.d.Vars[0].Value = 3;
  ASSERT_FALSE(AnalVarDeclBlock(f.d, "Цел  A;"_cp));
  EXPECT_EQ(f.d.VarCount, 1);
  EXPECT_TRUE(IsUndef(f.d.Vars[0].Value));
}

TEST(VarDeclLimitTest, FiftyVariablesAtMostParametersIncluded) {
  // With 0 parameters the declaration fills the whole table; with 49 only room names fit beside
  // them.
  for (int params : {0, 49}) {
    ExprFixture f;
    for (int k = 0; k < params; ++k) f.Var("p" + std::to_string(k), ElemType::Real);
    f.d.ParamVarCount = params;
    const int room = MaxVars - params;
    // Exactly room names fill the table to MaxVars without error.
    EXPECT_FALSE(AnalVarDeclBlock(f.d, Cp1251("Цел  " + Numbered("v", room) + ";"))) << params;
    EXPECT_EQ(f.d.VarCount, MaxVars);
    // One name more fails, leaves VarCount at MaxVars and records TooManyVars once.
    EXPECT_TRUE(AnalVarDeclBlock(f.d, Cp1251("Цел  " + Numbered("v", room + 1) + ";"))) << params;
    EXPECT_EQ(f.d.VarCount, MaxVars);
    EXPECT_EQ(f.errors.Messages, std::vector<std::string>{BlockMessages::TooManyVars()});
  }
  // The message is compared in UTF-8 and states the range as 1 to 50.
  EXPECT_EQ(Utf8(BlockMessages::TooManyVars()),
            "Ошибка:  слишком много переменных!\r\rЧисло переменных должно быть\rв пределах от  1  до  50.");
}

}  // namespace

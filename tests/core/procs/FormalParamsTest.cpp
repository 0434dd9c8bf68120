/*
 * Tests placing a procedure's formal parameters into the stores of variables, vectors and
 * matrices. AnalProcHeader parses the header first. AllocFormalParams then puts the parameters at
 * the front of each store, ahead of the procedure's own entries, and records each parameter's
 * slot. It reports a name clash or an overfull store with a message and a true result. Layout
 * prints the names of the three stores to show the order that results.
 */
#include <gtest/gtest.h>

#include "ProcFixture.h"
#include "core/procs/FormalParams.h"

namespace {

// The names in the store, in order.
template <typename T, size_t N>
std::string NamesOf(const std::array<T, N>& store, int count) {
  // Names are joined by single spaces, and an empty store gives an empty string.
  std::string s;
  for (int k = 0; k < count; ++k) s += (k ? " " : "") + store[static_cast<size_t>(k)].Name;
  return s;
}

// The three stores are written in the order variables, vectors, matrices and separated by " | ",
// for example "N S I T | V W | R".
std::string Layout(const SchemeData& d) {
  return NamesOf(d.Vars, d.VarCount) + " | " + NamesOf(d.Vects, d.VectCount) + " | " + NamesOf(d.Matrs, d.MatrCount);
}

// A procedure's own variables I and T and own vector W, declared before the parameters are placed.
struct AllocFixture : ProcFixture {
  AllocFixture() {
    Var("I", ElemType::Int, 3);
    Var("T", ElemType::Real, 4);
    Vect("W", ElemType::Real, {7, 8});
  }
};

TEST(AllocFormalParamsTest, ParametersGoInFrontOfTheProceduresOwnEntries) {
  AllocFixture f;
  // Inputs: integer N and real vector V[1..N]. Outputs: integer matrix R[1..2, 1..N] and real S.
  // An empty type list followed by ";" introduces the tables.
  ASSERT_FALSE(AnalProcHeader(f.d, "P(Вход: Цел N; Вещ ; V[1..N]; Выход: Цел ; R[1..2, 1..N]; Вещ S)"_cp));
  EXPECT_FALSE(AllocFormalParams(f.d));
  EXPECT_EQ(Layout(f.d), "N S I T | V W | R");
  EXPECT_EQ(f.d.ParamVarCount, 2);
  EXPECT_EQ(f.d.ParamVectCount, 1);
  EXPECT_EQ(f.d.ParamMatrCount, 1);
  // Slots are 1-based positions in the store of the parameter's kind. Input N is variable 1 and V
  // is vector 1; output R is matrix 1 and S is variable 2.
  EXPECT_EQ(f.d.InParams[0].Slot, 1);
  EXPECT_EQ(f.d.InParams[1].Slot, 1);
  EXPECT_EQ(f.d.OutParams[0].Slot, 1);
  EXPECT_EQ(f.d.OutParams[1].Slot, 2);
  EXPECT_EQ(f.d.Vars[0].Typ, ElemType::Int);
  EXPECT_EQ(f.d.Vars[1].Typ, ElemType::Real);
  // Parameter variables start undefined, while the procedure's own variables keep their values.
  EXPECT_TRUE(IsUndef(f.d.Vars[0].Value));
  EXPECT_EQ(f.d.Vars[2].Value, 3);  // the own variables keep their values
  const VectElem& v = f.d.Vects[0];
  // A vector parameter is given the full MaxVectLen with every element undefined. A matrix
  // parameter likewise gets MaxMatrDim by MaxMatrDim.
  EXPECT_EQ(v.Len, MaxVectLen);
  for (Real x : v.Elems) EXPECT_TRUE(IsUndef(x));
  EXPECT_EQ(f.d.Vects[1].At(2), 8);
  const MatrElem& r = f.d.Matrs[0];
  EXPECT_EQ(r.Typ, ElemType::Int);
  EXPECT_EQ(r.Rows, MaxMatrDim);
  EXPECT_EQ(r.Cols, MaxMatrDim);
  for (Real x : r.Elems) EXPECT_TRUE(IsUndef(x));
  EXPECT_TRUE(f.Messages().empty());
}

TEST(AllocFormalParamsTest, PlacingAgainReplacesTheOldPrefix) {
  AllocFixture f;
  ASSERT_FALSE(AnalProcHeader(f.d, "P(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)"_cp));
  ASSERT_FALSE(AllocFormalParams(f.d));
  // Placing a new header removes the previous parameters N, S and V and puts X in front. The own
  // entries I, T and W stay.
  ASSERT_FALSE(AnalProcHeader(f.d, "P(Вход: Вещ X)"_cp));
  EXPECT_FALSE(AllocFormalParams(f.d));
  EXPECT_EQ(Layout(f.d), "X I T | W | ");
  EXPECT_EQ(f.d.ParamVarCount, 1);
  EXPECT_EQ(f.d.ParamVectCount, 0);
}

TEST(AllocFormalParamsTest, SharedOutputBecomesACopyOfItsInput) {
  ProcFixture f;
  // A and V appear both as inputs and as outputs. The shared output takes its input's slot, A at 2
  // and V at vector 1, while B, which is output only, gets the new slot 3.
  ASSERT_FALSE(AnalProcHeader(f.d, "P(Вход: Цел N, A; Вещ ; V[1..N]; Выход: Цел B, A; Вещ ; V[1..N])"_cp));
  EXPECT_FALSE(AllocFormalParams(f.d));
  EXPECT_EQ(Layout(f.d), "N A B | V | ");
  EXPECT_EQ(f.d.OutParams[0].Slot, 3);
  EXPECT_EQ(f.d.OutParams[1].Slot, 2);
  const FormParam& v = f.d.OutParams[2];
  EXPECT_EQ(v.Kind, ItemKind::Vect);
  EXPECT_EQ(v.Typ, ElemType::Real);
  EXPECT_EQ(v.Bound1, "N");
  EXPECT_EQ(v.Slot, 1);
  EXPECT_EQ(v.SharedIn, 0);
}

struct ClashCase {
  const char* name;
  const char* header;
  std::string message;
  const char* layout;  // what stays placed after the error
};

class NameClashTest : public ::testing::TestWithParam<ClashCase> {};

TEST_P(NameClashTest, ParameterNamedLikeAnOwnEntryIsRefused) {
  const ClashCase& c = GetParam();
  AllocFixture f;
  // The added matrix Q gives each kind of own entry a name that can clash.
  f.Matr("Q", ElemType::Real, 2, 2);
  ASSERT_FALSE(AnalProcHeader(f.d, Cp1251(c.header)));
  EXPECT_TRUE(AllocFormalParams(f.d));
  EXPECT_EQ(f.Messages(), std::vector<std::string>{c.message});
  // Placement stops at the clashing parameter. In "Variable", N is already placed before T
  // clashes; in "Matrix", nothing is placed.
  EXPECT_EQ(Layout(f.d), c.layout);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameClashTest,
    ::testing::Values(
        ClashCase{"Variable", "P(Вход: Цел N; Выход: Вещ T)",
                  "Ошибка !\r\rИмя формального параметра T уже\rиспользовано для описания переменной.",
                  "N I T | W | Q"},
        ClashCase{
            "Vector", "P(Вход: Цел N, W)",
            "Ошибка !\r\rИмя формального параметра W уже использовано\rдля описания одномерного массива (вектора).",
            "N I T | W | Q"},
        ClashCase{
            "Matrix", "P(Выход: Вещ Q)",
            "Ошибка !\r\rИмя формального параметра Q уже использовано\rдля описания двумерного массива (матрицы).",
            "I T | W | Q"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AllocFormalParamsTest, FifthTableIsRefused) {
  AllocFixture f;
  f.Vect("W2", ElemType::Real, {1});
  f.Matr("Q", ElemType::Real, 2, 2);
  // The own entries W, W2 and Q plus parameter A make four tables. Parameter B would be the fifth,
  // since vectors and matrices count together against one limit.
  ASSERT_FALSE(AnalProcHeader(f.d, "P(Вход: Цел N; A[1..N]; B[1..N, 1..N])"_cp));
  EXPECT_TRUE(AllocFormalParams(f.d));
  EXPECT_EQ(f.Messages(), std::vector<std::string>{"Ошибка:  слишком много массивов!\r\rЧисло массивов должно быть\r"
                                                   "в пределах от  1  до  4."});
  // A was placed before the refusal and stays.
  EXPECT_EQ(Layout(f.d), "N I T | A W W2 | Q");
  EXPECT_EQ(f.d.ParamVectCount, 1);
}

TEST(AllocFormalParamsTest, FiftyFirstVariableIsRefused) {
  ProcFixture f;
  // MaxVars-1 own variables leave room for exactly one parameter. A fits and B overflows, so
  // VarCount ends at MaxVars and B's slot stays 0.
  for (int k = 1; k <= MaxVars - 1; ++k) f.Var("L" + std::to_string(k), ElemType::Int);
  ASSERT_FALSE(AnalProcHeader(f.d, "P(Вход: Цел A, B)"_cp));
  EXPECT_TRUE(AllocFormalParams(f.d));
  EXPECT_EQ(f.Messages(),
            std::vector<std::string>{"Ошибка:  слишком много переменных!\r\rЧисло переменных должно быть\r"
                                     "в пределах от  1  до  50."});
  EXPECT_EQ(f.d.VarCount, MaxVars);
  EXPECT_EQ(f.d.Vars[0].Name, "A");
  EXPECT_EQ(f.d.InParams[1].Slot, 0);
}

}  // namespace

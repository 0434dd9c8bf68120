/*
 * Tests passing values into a procedure call and out of it. Call and Return on the fixture drive a
 * call and its end. One test also runs the steps by hand: AnalProcCall, SaveCallerContext,
 * ResetScheme, AnalProcHeader, AllocFormalParams, then BindInParams. Inputs are copied by value
 * after their count, type, dimensions and sizes are checked. Each binding fills a row of the form
 * "actual | formal(type) | value", with "-" for tables. A refusal shows one message and makes the
 * step return true. An element whose index is out of range is skipped with a message while the
 * other parameters continue.
 */
#include <gtest/gtest.h>

#include "ProcFixture.h"
#include "core/procs/ParamPassing.h"

namespace {

using Texts = std::vector<std::string>;

// The calling scheme: integer A = 2 and K = 1, real B = 1.5 and U undefined, a real vector
// V = 1..5, an integer vector W = 7, 8, 9 and a real 2 by 3 matrix M with M[i,j] = 10i + j;
// procedure P.
struct CallerFixture : ProcFixture {
  // The order of declaration gives the slots: variables A 1, B 2, U 3, K 4; vectors V 1, W 2;
  // matrix M 1. Later tests read d.Vars[1] as B and d.Vars[3] as K.
  CallerFixture() {
    Var("A", ElemType::Int, 2);
    Var("B", ElemType::Real, 1.5);
    Var("U", ElemType::Real);
    Var("K", ElemType::Int, 1);
    Vect("V", ElemType::Real, {1, 2, 3, 4, 5});
    Vect("W", ElemType::Int, {7, 8, 9});
    Matr("M", ElemType::Real, {{11, 12, 13}, {21, 22, 23}});
    Proc("P");
    d.LastBlRow = 3;
    d.Blocks.Cell(1, 1) = BlockElem{BlockKind::Begin, "", ArrowKind::Straight, 0};
    d.Blocks.Cell(2, 1) = BlockElem{BlockKind::ProcCall, "P", ArrowKind::Straight, 0};
    d.Blocks.Cell(3, 1) = BlockElem{BlockKind::End, "", ArrowKind::Straight, 0};
    d.CurRow = 2;
    d.CurCol = 1;
  }
};

TEST(BindInParamsTest, InputsArriveByValue) {
  CallerFixture f;
  // V[A+1] is evaluated in the caller: A = 2, so E receives V[3] = 3. T's bound N = 5 matches V's
  // length 5. Its row shows the actual as "V[5]" and the formal by its bound text "T[N]".
  EXPECT_FALSE(f.Call("P(Вход: Цел N, I; Вещ E; T[1..N])", "P(Вход: Цел 5, A; Вещ V[A+1], V)"));
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(f.ProcVar("N"), 5);
  EXPECT_EQ(f.ProcVar("I"), 2);
  EXPECT_EQ(f.ProcVar("E"), 3);
  const VectElem& t = f.ProcVect("T");
  EXPECT_EQ(t.Len, 5);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(t.At(k), k);
  EXPECT_EQ(f.Rows(4), (Texts{"5 | N(цел) | 5", "A | I(цел) | 2", "V[A+1] | E(вещ) | 3", "V[5] | T[N](вещ) | -"}));
}

TEST(BindInParamsTest, ConstantsTakeTheFormalType) {
  CallerFixture f;
  // Constants passed to integer formals round halves to even: 2.5 gives 2, 3.5 gives 4 and -2.5
  // gives -2. The real formal keeps 2.5.
  EXPECT_FALSE(f.Call("P(Вход: Цел X, Z, Y; Вещ R)", "P(Вход: Цел 2.5, 3.5, -2.5; Вещ 2.5)"));
  EXPECT_EQ(f.ProcVar("X"), 2);
  EXPECT_EQ(f.ProcVar("Z"), 4);
  EXPECT_EQ(f.ProcVar("Y"), -2);
  EXPECT_EQ(f.ProcVar("R"), 2.5L);
  EXPECT_EQ(f.Rows(4), (Texts{"2 | X(цел) | 2", "4 | Z(цел) | 4", "-2 | Y(цел) | -2", "2.5 | R(вещ) | 2.5"}));
}

TEST(BindInParamsTest, MatrixAndIntegerVector) {
  CallerFixture f;
  // R = 2 and C = 3 give Q the shape of M, which is 2 by 3. The integer vector W fits G[1..3].
  EXPECT_FALSE(f.Call("P(Вход: Цел R, C; G[1..3]; Вещ ; Q[1..R, 1..C])", "P(Вход: Цел 2, 3, W; Вещ M)"));
  EXPECT_TRUE(f.Messages().empty());
  const MatrElem& q = f.ProcMatr("Q");
  EXPECT_EQ(q.Rows, 2);
  EXPECT_EQ(q.Cols, 3);
  EXPECT_EQ(q.At(2, 3), 23);
  EXPECT_EQ(f.ProcVect("G").At(3), 9);
  EXPECT_EQ(f.Rows(4)[2], "W[3] | G[3](цел) | -");
  EXPECT_EQ(f.Rows(4)[3], "M[2,3] | Q[R,C](вещ) | -");
}

TEST(BindInParamsTest, BoundsUseTheInputsBoundBefore) {
  CallerFixture f;
  // The bound N+1 uses N, which is already bound to 4. The result, 5, matches V.
  EXPECT_FALSE(f.Call("P(Вход: Цел N; Вещ ; T[1..N+1])", "P(Вход: Цел 4; Вещ V)"));
  EXPECT_EQ(f.ProcVect("T").Len, 5);
}

// Used by both the input and the output tables. messages lists every message expected, in order.
struct RefusedCase {
  const char* name;
  const char* header;
  const char* call;
  Texts messages;
};

class RefusedInputTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedInputTest, ShowsMessageAndFails) {
  const RefusedCase& c = GetParam();
  CallerFixture f;
  // A true result means the call was refused.
  EXPECT_TRUE(f.Call(c.header, c.call));
  EXPECT_EQ(f.Messages(), c.messages);
}

const std::string kTypes = "Ошибка !\r\rНе совпадают типы формального и\rфактического параметров.";
const std::string kDims = "Ошибка !\r\rНе совпадаeт число измерений формального\rи фактического параметров.";
const std::string kLengths = "Ошибка !\r\rНе совпадают длины формального\rи фактического параметров-векторов.";
const std::string kRows = "Ошибка !\r\rНе совпадает число строк формального\rи фактического параметров-матриц.";
const std::string kCols = "Ошибка !\r\rНе совпадает число столбцов формального\rи фактического параметров-матриц.";
// Headers shared by several cases: a real vector of length N and a real matrix of R by C.
const char* const kVectHeader = "P(Вход: Цел N; Вещ ; T[1..N])";
const char* const kMatrHeader = "P(Вход: Цел R, C; Вещ ; Q[1..R, 1..C])";

// HugeLength shows the length is computed beyond the int range: 100000 times 100000 is reported as
// 10000000000. LengthAboveLimit reports the limit rather than a mismatch with V's length 5, so the
// limit is checked first. A bound of zero or below gets the plain length message.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInputTest,
    ::testing::Values(
        RefusedCase{"OneActualTooMany",
                    "P(Вход: Цел X)",
                    "P(Вход: Цел A, K)",
                    {"Ошибка !\r\rНе совпадает число входных формальных\rи фактических параметров процедуры."}},
        RefusedCase{"RealVariableForInteger", "P(Вход: Цел X)", "P(Вход: Вещ B)", {kTypes}},
        RefusedCase{"RealVectorForInteger", "P(Вход: Цел N; T[1..N])", "P(Вход: Цел 5, V)", {kTypes}},
        RefusedCase{"WholeVectorForScalar", "P(Вход: Вещ X)", "P(Вход: Вещ V)", {kDims}},
        RefusedCase{"WholeMatrixForScalar", "P(Вход: Вещ X)", "P(Вход: Вещ M)", {kDims}},
        RefusedCase{"ElementForVector", kVectHeader, "P(Вход: Цел 1; Вещ V[2])", {kDims}},
        RefusedCase{"ConstantForVector", kVectHeader, "P(Вход: Цел 1; Вещ 2)", {kDims}},
        RefusedCase{"VectorForMatrix", kMatrHeader, "P(Вход: Цел 2, 3; Вещ V)", {kDims}},
        RefusedCase{"MatrixForVector", kVectHeader, "P(Вход: Цел 5; Вещ M)", {kDims}},
        RefusedCase{"ShorterVector", kVectHeader, "P(Вход: Цел 4; Вещ V)", {kLengths}},
        RefusedCase{"BoundZero", kVectHeader, "P(Вход: Цел 0; Вещ V)", {kLengths}},
        RefusedCase{"BoundNegative", kVectHeader, "P(Вход: Цел -3; Вещ V)", {kLengths}},
        RefusedCase{"LengthAboveLimit",
                    kVectHeader,
                    "P(Вход: Цел 21; Вещ V)",
                    {"Ошибка !\r\rДлина массива = 21 превышает\rпредельно допустимое значение Max = 20."}},
        RefusedCase{"HugeLength",
                    "P(Вход: Цел N; Вещ ; T[1..N*N])",
                    "P(Вход: Цел 100000; Вещ V)",
                    {"Ошибка !\r\rДлина массива = 10000000000 превышает\rпредельно допустимое значение Max = 20."}},
        RefusedCase{"OtherRowCount", kMatrHeader, "P(Вход: Цел 3, 3; Вещ M)", {kRows}},
        RefusedCase{"RowsBelowOne", kMatrHeader, "P(Вход: Цел 0, 3; Вещ M)", {kRows}},
        RefusedCase{"OtherColumnCount", kMatrHeader, "P(Вход: Цел 2, 2; Вещ M)", {kCols}},
        RefusedCase{"RowsAboveLimit",
                    kMatrHeader,
                    "P(Вход: Цел 11, 3; Вещ M)",
                    {"Ошибка !\r\rЧисло строк матрицы = 11 превышает\rпредельно допустимое значение Max = 10."}},
        RefusedCase{"ColumnsAboveLimit",
                    kMatrHeader,
                    "P(Вход: Цел 2, 11; Вещ M)",
                    {"Ошибка !\r\rЧисло столбцов матрицы = 11 превышает\rпредельно допустимое значение Max = 10."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BindInParamsTest, CountMismatchCopiesNothing) {
  CallerFixture f;
  // The count is checked before any copying, so X and Y stay undefined.
  EXPECT_TRUE(f.Call("P(Вход: Цел X, Y, Z)", "P(Вход: Цел A, K)"));
  EXPECT_TRUE(IsUndef(f.ProcVar("X")));
  EXPECT_TRUE(IsUndef(f.ProcVar("Y")));
}

TEST(BindInParamsTest, BoundBelowOneSizesNothing) {
  CallerFixture f;
  // N sizes T, but R = -1 sizes nothing, so Q keeps MaxMatrDim rows. Its constant column bound 2
  // is still applied.
  EXPECT_TRUE(f.Call("P(Вход: Цел N, R; Вещ ; T[1..N]; Q[1..R, 1..2])", "P(Вход: Цел 5, -1; Вещ V, M)"));
  EXPECT_EQ(f.ProcVect("T").Len, 5);
  EXPECT_EQ(f.ProcMatr("Q").Rows, MaxMatrDim);
  EXPECT_EQ(f.ProcMatr("Q").Cols, 2);

  // SetTableBounds is called directly with the bound texts "2" and "0-300". It returns both
  // values, 2 and -300, and returns false. Only the row count, 2, is stored, while Cols keeps its
  // earlier 2.
  FormParam p;
  p.Name = "Q";
  p.Kind = ItemKind::Matr;
  p.Bound1 = "2";
  p.Bound2 = "0-300";
  p.Slot = 1;
  int n = 0, m = 0;
  EXPECT_FALSE(SetTableBounds(f.d, p, n, m));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(m, -300);
  EXPECT_EQ(f.ProcMatr("Q").Rows, 2);
  EXPECT_EQ(f.ProcMatr("Q").Cols, 2);
}

TEST(BindInParamsTest, UndefinedScalarIsCopiedAndItsRowFilled) {
  CallerFixture f;
  // U is undefined, so the message names the formal X and copying stops. Y stays undefined
  // although B is defined. The first row holds only the actual, and the second row is empty.
  EXPECT_TRUE(f.Call("P(Вход: Вещ X, Y)", "P(Вход: Вещ U, B)"));
  EXPECT_EQ(f.Messages(), Texts{"Ошибка !\r\rНе определено значение входного\rпараметра процедуры X."});
  EXPECT_TRUE(IsUndef(f.ProcVar("X")));
  EXPECT_TRUE(IsUndef(f.ProcVar("Y")));
  EXPECT_EQ(f.Rows(2), (Texts{"U |  | -", " |  | -"}));
}

TEST(BindInParamsTest, UndefinedVectorElementStopsTheCopy) {
  CallerFixture f;
  // Elements 1 and 2 are copied before the undefined V[3] stops the copy, so T[4] stays undefined.
  // The row keeps the actual but not the formal.
  f.d.Vects[0].At(3) = UndefValue;
  EXPECT_TRUE(f.Call(kVectHeader, "P(Вход: Цел 5; Вещ V)"));
  EXPECT_EQ(f.Messages(),
            Texts{"Ошибка !\r\rНе определено значение входного параметра\rпроцедуры - элемента вектора T[3]."});
  const VectElem& t = f.ProcVect("T");
  EXPECT_EQ(t.At(2), 2);
  EXPECT_TRUE(IsUndef(t.At(4)));
  EXPECT_EQ(f.Rows(2), (Texts{"5 | N(цел) | 5", "V[5] |  | -"}));
}

TEST(BindInParamsTest, UndefinedMatrixElementStopsAtOnceWithoutItsRow) {
  CallerFixture f;
  // The copy runs row by row: M[2,1] arrives and M[2,3] does not. Unlike the vector case, the
  // third row stays wholly empty.
  f.d.Matrs[0].At(2, 2) = UndefValue;
  EXPECT_TRUE(f.Call(kMatrHeader, "P(Вход: Цел 2, 3; Вещ M)"));
  EXPECT_EQ(f.Messages(),
            Texts{"Ошибка !\r\rНе определено значение входного параметра\rпроцедуры - элемента матрицы Q[2,2]."});
  const MatrElem& q = f.ProcMatr("Q");
  EXPECT_EQ(q.At(2, 1), 21);
  EXPECT_TRUE(IsUndef(q.At(2, 3)));
  EXPECT_EQ(f.Rows(3)[2], " |  | -");
}

TEST(BindInParamsTest, ElementWithIndexOutOfRangeIsSkipped) {
  CallerFixture f;
  // A+10 = 12 is outside 1..5, so X is skipped with a message. Binding still goes on to Y, and the
  // call returns false.
  EXPECT_FALSE(f.Call("P(Вход: Вещ X, Y)", "P(Вход: Вещ V[A+10], B)"));
  EXPECT_EQ(f.Messages(), Texts{"Ошибка !\r\rЗначение индекса массива = 12\rвне допустимых пределов [1..5]."});
  EXPECT_TRUE(IsUndef(f.ProcVar("X")));
  EXPECT_EQ(f.ProcVar("Y"), 1.5L);
  EXPECT_EQ(f.Rows(2), (Texts{" | X(вещ) | -", "B | Y(вещ) | 1.5"}));
}

// X is both a parameter and an own variable, so AllocFormalParams refuses it. Its clash message is
// cleared, leaving only BindInParams' message about the missing place.
TEST(BindInParamsTest, ParameterWithoutPlaceIsRefused) {
  CallerFixture f;
  ASSERT_FALSE(AnalProcCall(f.d, "P(Вход: Вещ B)"_cp));
  ASSERT_FALSE(SaveCallerContext(f.d, f.trace));
  ResetScheme(f.d);
  f.Var("X", ElemType::Real);
  ASSERT_FALSE(AnalProcHeader(f.d, "P(Вход: Вещ X)"_cp));
  EXPECT_TRUE(AllocFormalParams(f.d));
  f.errors.Messages.clear();
  EXPECT_TRUE(BindInParams(f.d));
  EXPECT_EQ(f.Messages(), Texts{"Ошибка !\r\rДля формального параметра X\rне отведена память."});
  EXPECT_TRUE(IsUndef(f.d.Vars[0].Value));
}

TEST(ReturnOutParamsTest, ScalarsGoIntoVariablesAndElements) {
  CallerFixture f;
  // K = 1, so E goes to M[2,2]. C was never set, so its row shows "-" and A becomes undefined.
  ASSERT_FALSE(f.Call("P(Вход: Цел N; Выход: Цел C; Вещ S, E)", "P(Вход: Цел 1; Выход: Цел A; Вещ B, M[K+1, 2])"));
  f.ProcVar("S") = 7.5;
  f.ProcVar("E") = 8;
  EXPECT_FALSE(f.Return());
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(f.Rows(3), (Texts{"A | C(цел) | -", "B | S(вещ) | 7.5", "M[K+1, 2] | E(вещ) | 8"}));

  // The caller is exactly as before the call, except for the three outputs.
  CallerFixture expected;
  // The expected caller after the return: B = 7.5, M[2,2] = 8, and A undefined because C came back
  // undefined.
  expected.d.Vars[1].Value = 7.5;
  expected.d.Matrs[0].At(2, 2) = 8;
  expected.d.Vars[0].Value = UndefValue;
  EXPECT_EQ(f.Store(), expected.Store());
  // The return also restores the caller's grid, cursor and last row.
  EXPECT_EQ(f.d.Blocks, expected.d.Blocks);
  EXPECT_EQ(f.d.CurRow, 2);
  EXPECT_EQ(f.d.CurCol, 1);
  EXPECT_EQ(f.d.LastBlRow, 3);
}

TEST(ReturnOutParamsTest, TablesAreCopiedBackWhole) {
  CallerFixture f;
  ASSERT_FALSE(f.Call("P(Вход: Цел N; Выход: Вещ ; T[1..N], Q[1..2, 1..3])", "P(Вход: Цел 5; Выход: Вещ V, M)"));
  for (int k = 1; k <= 5; ++k) f.ProcVect("T").At(k) = 100 + k;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) f.ProcMatr("Q").At(i, j) = -(10 * i + j);
  EXPECT_FALSE(f.Return());
  // Rows show each table's size: T by its bound text "N" and Q by its constant bounds.
  EXPECT_EQ(f.Rows(2), (Texts{"V[5] | T[N](вещ) | -", "M[2,3] | Q[2,3](вещ) | -"}));
  EXPECT_EQ(f.d.Vects[0].At(1), 101);
  EXPECT_EQ(f.d.Vects[0].At(5), 105);
  EXPECT_EQ(f.d.Matrs[0].At(2, 3), -23);
}

TEST(ReturnOutParamsTest, SharedParametersReturnWhatTheProcedureLeft) {
  CallerFixture f;
  ASSERT_FALSE(f.Call("P(Вход: Цел N, A; Вещ ; T[1..N]; Выход: Цел A; Вещ ; T[1..N])",
                      "P(Вход: Цел 5, K; Вещ V; Выход: Цел K; Вещ V)"));
  // A starts as K = 1 and returns 1 + 1 = 2 into K, which is d.Vars[3]. V[5] = 5 doubled returns
  // 10.
  f.ProcVar("A") += 1;
  for (int k = 1; k <= 5; ++k) f.ProcVect("T").At(k) *= 2;
  EXPECT_FALSE(f.Return());
  EXPECT_EQ(f.d.Vars[3].Value, 2);
  EXPECT_EQ(f.d.Vects[0].At(5), 10);
}

TEST(ReturnOutParamsTest, ElementWithIndexOutOfRangeIsSkipped) {
  CallerFixture f;
  // K+5 = 6 is outside rows 1..2, so M is left unchanged with 21 at [2,1]. B still receives E = 2,
  // and the return gives false.
  ASSERT_FALSE(f.Call("P(Выход: Вещ S, E)", "P(Выход: Вещ M[K+5, 1], B)"));
  f.ProcVar("S") = 1;
  f.ProcVar("E") = 2;
  EXPECT_FALSE(f.Return());
  EXPECT_EQ(f.Messages(), Texts{"Ошибка !\r\rЗначение 1-го индекса массива = 6\rвне допустимых пределов [1..2,...]."});
  EXPECT_EQ(f.d.Matrs[0].At(2, 1), 21);
  EXPECT_EQ(f.d.Vars[1].Value, 2);
}

TEST(ReturnOutParamsTest, BoundsAreEvaluatedAgainInTheFinalData) {
  CallerFixture f;
  ASSERT_FALSE(f.Call("P(Вход: Цел N; Выход: Вещ ; T[1..N])", "P(Вход: Цел 5; Выход: Вещ V)"));
  // Changing N inside the procedure re-evaluates T's bound to 4, which is refused against V's
  // length 5. V is left unchanged.
  f.ProcVar("N") = 4;
  EXPECT_TRUE(f.Return());
  EXPECT_EQ(f.Messages(), Texts{kLengths});
  EXPECT_EQ(f.d.Vects[0].At(1), 1);
}

class RefusedOutputTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOutputTest, ShowsMessageAndLeavesTheCallerAsItWas) {
  const RefusedCase& c = GetParam();
  CallerFixture f;
  ASSERT_FALSE(f.Call(c.header, c.call));
  EXPECT_TRUE(f.Return());
  EXPECT_EQ(f.Messages(), c.messages);
  // A refused return leaves the caller's store as the fixture built it.
  EXPECT_EQ(f.Store(), CallerFixture().Store());
}

// Unlike the input message, the output OtherRowCount message names both matrices and both row
// counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedOutputTest,
    ::testing::Values(
        RefusedCase{"OneActualTooMany",
                    "P(Выход: Вещ S)",
                    "P(Выход: Вещ B, U)",
                    {"Ошибка !\r\rНе совпадает число выходных формальных\rи фактических параметров процедуры."}},
        RefusedCase{"IntegerIntoReal", "P(Выход: Цел S)", "P(Выход: Вещ B)", {kTypes}},
        RefusedCase{"ScalarIntoWholeVector", "P(Выход: Вещ S)", "P(Выход: Вещ V)", {kDims}},
        RefusedCase{"VectorIntoElement", "P(Выход: Вещ ; T[1..2])", "P(Выход: Вещ V[1])", {kDims}},
        RefusedCase{"ShorterVector", "P(Выход: Вещ ; T[1..4])", "P(Выход: Вещ V)", {kLengths}},
        RefusedCase{"OtherRowCount",
                    "P(Выход: Вещ ; Q[1..3, 1..3])",
                    "P(Выход: Вещ M)",
                    {"Ошибка !\r\rНе совпадает число строк формального (Q)\rи фактического (M) параметров-матриц:\r"
                     "N_форм = 3\rN_факт = 2"}},
        RefusedCase{"OtherColumnCount", "P(Выход: Вещ ; Q[1..2, 1..4])", "P(Выход: Вещ M)", {kCols}},
        RefusedCase{"LengthAboveLimit",
                    "P(Выход: Вещ ; T[1..25])",
                    "P(Выход: Вещ V)",
                    {"Ошибка !\r\rДлина массива = 25 превышает\rпредельно допустимое значение Max = 20."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReturnOutParamsTest, ActualMissingFromTheCallersDataIsRefused) {
  // A procedure shown from the menu and run to its end returns into the lists of the last
  // call, which may name entries the main scheme does not hold now.
  ProcFixture f;
  // The output names variable slot 1 with empty texts, and this fixture declares no variables.
  f.d.ActualOuts[0] = InOutElem{ItemKind::Var, 1, "", ""};
  f.d.ActualOutCount = 1;
  ASSERT_FALSE(SaveCallerContext(f.d, f.trace));
  ASSERT_FALSE(AnalProcHeader(f.d, "P(Выход: Вещ S)"_cp));
  ASSERT_FALSE(AllocFormalParams(f.d));
  // The return is refused with a message that the actual is missing from the caller's data.
  EXPECT_TRUE(ReturnOutParams(f.d));
  EXPECT_EQ(f.Messages(),
            Texts{"Ошибка !\r\rФактический параметр процедуры отсутствует\rв данных вызывающего алгоритма."});
}

}  // namespace

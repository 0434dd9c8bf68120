/*
 * Checks AnalProcCall and AnalActualList. AnalProcCall finds the called procedure in the procedure
 * table by name and turns the call's input and output lists into actual parameter lists.
 * AnalActualList builds one side from its integer and real texts. Each test builds a caller with
 * fixed data and two procedures, P first and Summa second, so CurProc reads as the one-based table
 * position, or 0 when no procedure was found. Failing calls are checked for their message and for
 * the state they leave as it was.
 */
#include <gtest/gtest.h>

#include "ProcFixture.h"
#include "core/expr/ExprMessages.h"
#include "core/procs/ProcCall.h"

namespace {

// A caller with integer A, real X, a real vector V of 5 and a real 2 by 3 matrix M, and two
// procedures.
struct CallFixture : ProcFixture {
  CallFixture() {
    Var("A", ElemType::Int, 1);
    Var("X", ElemType::Real, 2);
    Vect("V", ElemType::Real, {1, 2, 3, 4, 5});
    Matr("M", ElemType::Real, 2, 3);
    // The order of entry matters: the CurProc values 1 for P and 2 for Summa below rely on it.
    Proc("P");
    Proc("Summa");
  }
};

TEST(AnalProcCallTest, FindsProcedureAndActualLists) {
  CallFixture f;
  // Integer items come before real items on each side. A is the first variable and reads 1:1, V is
  // the first vector and reads 2:1, and the constants 3 and 2.5 read 0:1 and 0:2 in ConstList
  // order. An indexed matrix element keeps its index text, and a bare M stands for the whole
  // matrix.
  EXPECT_FALSE(AnalProcCall(f.d, "Summa(Вход: Цел 3, A; Вещ 2.5, V;  Выход: Вещ X, M[A+1, 2], M)"_cp));
  EXPECT_EQ(f.d.CurProc, 2);
  EXPECT_EQ(ListItems(f.d.ActualIns, f.d.ActualInCount), "0:1 1:1 0:2 2:1");
  EXPECT_EQ(f.d.ConstList[0], 3);
  EXPECT_EQ(f.d.ConstList[1], 2.5L);
  EXPECT_EQ(ListItems(f.d.ActualOuts, f.d.ActualOutCount), "1:2 3:1[A+1| 2] 3:1");
  // The flag is off again once the lists have been read.
  EXPECT_FALSE(f.d.ConstsAllowed);
  EXPECT_TRUE(f.Messages().empty());
}

TEST(AnalProcCallTest, CallWithoutParameters) {
  CallFixture f;
  // The leftover count shows that a call without parentheses still clears both lists.
  f.d.ActualInCount = 3;
  EXPECT_FALSE(AnalProcCall(f.d, "P"));
  EXPECT_EQ(f.d.CurProc, 1);
  EXPECT_EQ(f.d.ActualInCount, 0);
  EXPECT_EQ(f.d.ActualOutCount, 0);
}

TEST(AnalProcCallTest, MissingProcedureLeavesCurProcZero) {
  // Name lookup is case sensitive, so summa does not find Summa.
  for (const char* call : {"Q(Вход: Цел A)", "summa(Вход: Цел A)"}) {
    CallFixture f;
    // The value left from an earlier call must be replaced by 0.
    f.d.CurProc = 2;
    EXPECT_TRUE(AnalProcCall(f.d, Cp1251(call)));
    EXPECT_EQ(f.d.CurProc, 0);
    // The message quotes the name as written, which is the text before the opening parenthesis.
    std::string name = Utf8(Cp1251(call).substr(0, Cp1251(call).find('(')));
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Ошибка!\r\rОтсутствует процедура с именем " + name + "."});
  }
}

TEST(AnalProcCallTest, SplitErrorStopsBeforeTheLookUp) {
  CallFixture f;
  f.d.CurProc = 2;
  // The split fails on the missing parenthesis before any lookup, so the previous CurProc
  // survives.
  EXPECT_TRUE(AnalProcCall(f.d, "P(Вход: Цел A"_cp));
  EXPECT_EQ(f.d.CurProc, 2);
  EXPECT_EQ(f.Messages(),
            std::vector<std::string>{"Ошибка в записи вызова процедуры!\r\rОтсутствует закрывающая скобка \")\"."});
}

// A failed side keeps the actual list of the call analysed before.
struct FailedListCase {
  const char* name;
  std::string call;
  std::string message;
  bool inputsChanged;  // the input side was analysed successfully before the output side failed
};

class FailedActualListTest : public ::testing::TestWithParam<FailedListCase> {};

TEST_P(FailedActualListTest, KeepsThePreviousList) {
  const FailedListCase& c = GetParam();
  CallFixture f;
  // This first call sets the inputs to variable A (1:1) and the outputs to variable X (1:2).
  ASSERT_FALSE(AnalProcCall(f.d, "P(Вход: Цел A; Выход: Вещ X)"_cp));
  EXPECT_TRUE(AnalProcCall(f.d, Cp1251(c.call)));
  EXPECT_EQ(f.Messages(), std::vector<std::string>{c.message});
  EXPECT_EQ(ListItems(f.d.ActualIns, f.d.ActualInCount), c.inputsChanged ? "2:1" : "1:1");
  EXPECT_EQ(ListItems(f.d.ActualOuts, f.d.ActualOutCount), "1:2");
  EXPECT_FALSE(f.d.ConstsAllowed);
}

// In ConstantAsOutput the input side reads V before the output side fails, so only the inputs
// change. TwentyOneItems adds A after the constants, and the expected message shows that the item
// limit, not the constant limit, is what is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedActualListTest,
    ::testing::Values(FailedListCase{"UnknownInput", "P(Вход: Цел B)",
                                     "Ошибка !\r\rНет описания переменной или массива\rс именем B.", false},
                      FailedListCase{"ConstantAsOutput", "P(Вход: Вещ V; Выход: Вещ 3)",
                                     "Ошибка!\r\rСтрока  3  не является\rименем переменной.", true},
                      FailedListCase{"TwentyOneConstants", "P(Вход: Цел " + Numbered("", 21) + ")",
                                     Utf8(ExprMessages::TooManyConsts(MaxConsts)), false},
                      FailedListCase{"TwentyOneItems", "P(Вход: Цел " + Numbered("", 20) + ", A)",
                                     Utf8(ExprMessages::TooManyItems(MaxIOItems)), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnalActualListTest, JoinsIntegerAndRealLists) {
  CallFixture f;
  // On the output side the integer list A comes before the real list X.
  EXPECT_FALSE(AnalActualList(f.d, ParamSide::Out, "A", "X"));
  EXPECT_EQ(ListItems(f.d.ActualOuts, f.d.ActualOutCount), "1:1 1:2");
  // A constant is accepted on the input side and follows X, because both sit in the real list.
  EXPECT_FALSE(AnalActualList(f.d, ParamSide::In, "", "X, 1.5"));
  EXPECT_EQ(ListItems(f.d.ActualIns, f.d.ActualInCount), "1:2 0:1");
  // Two empty texts give an empty side.
  EXPECT_FALSE(AnalActualList(f.d, ParamSide::In, "", ""));
  EXPECT_EQ(f.d.ActualInCount, 0);
}

TEST(AnalProcCallTest, CallWhileAProcedureIsInTheGridIsRefused) {
  CallFixture f;
  ASSERT_FALSE(AnalProcCall(f.d, "P(Вход: Цел A; Выход: Вещ X)"_cp));
  // Saving the caller context stands for being inside P. A second call is therefore refused, and
  // CurProc and both lists stay as the first call left them.
  ASSERT_FALSE(SaveCallerContext(f.d, f.trace));
  EXPECT_TRUE(AnalProcCall(f.d, "Summa(Вход: Вещ X)"_cp));
  EXPECT_EQ(f.Messages(), std::vector<std::string>{"Ошибка !\r\rВызов процедуры из процедуры не допускается:\r"
                                                   "процедуру можно вызвать только из главного алгоритма."});
  EXPECT_EQ(f.d.CurProc, 1);
  EXPECT_EQ(ListItems(f.d.ActualIns, f.d.ActualInCount), "1:1");
  EXPECT_EQ(ListItems(f.d.ActualOuts, f.d.ActualOutCount), "1:2");
}

}  // namespace

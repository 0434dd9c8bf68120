/*
 * Tests the formula and condition evaluator. CalcFormula and CalcCondition parse a text over an
 * ExprFixture's variables and tables, evaluate it, and return true when they fail. A run-time
 * guard stops evaluation with a value of 0 and one message. A function's domain error reports but
 * lets evaluation go on, and a syntax error leaves the output untouched. ConditionText writes a
 * condition back with its operand values by evaluating the kept tree again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ExprFixture.h"
#include "core/expr/ExprEval.h"

namespace {

const std::string kDivByZero = RunMessage("Деление на нуль");
const std::string kOverflow = RunMessage("Переполнение с плавающей точкой");
const std::string kDivArg = RunMessage("Недопустимый аргумент операции DIV");

struct ArithCase {
  const char* text;  // over the variables l and r
  Real l, r;
  Real value;           // when no message
  std::string message;  // the one message that stops the evaluation, "" for none
};

void PrintTo(const ArithCase& c, std::ostream* os) {
  *os << c.text << " with l = " << static_cast<double>(c.l) << ", r = " << static_cast<double>(c.r);
}

class ArithmeticTest : public ::testing::TestWithParam<ArithCase> {};

TEST_P(ArithmeticTest, ComputesOrStopsWithTheGuardsMessage) {
  const ArithCase& c = GetParam();
  ExprFixture f;
  f.Var("l", ElemType::Real, c.l);
  f.Var("r", ElemType::Real, c.r);
  // The value starts at -99, so a failure must visibly set it to 0.
  Real value = -99;
  bool failed = CalcFormula(f.d, c.text, value);
  if (c.message.empty()) {
    EXPECT_FALSE(failed);
    // Constants with an exponent are formed through the power operation: compare to 1E-15.
    EXPECT_NEAR(static_cast<double>(value / (c.value == 0 ? 1 : c.value)), c.value == 0 ? 0.0 : 1.0, 1e-15);
    EXPECT_TRUE(f.Messages().empty());
  } else {
    EXPECT_TRUE(failed);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{c.message});
  }
}

// Worked cases: -7 DIV 2 = -3, -7 MOD 2 = -1, 7 MOD -2 = 1, and 7.9 MOD 2.5 gives 1 as 7 MOD 2
// does. An operand of 3E9 is refused with the DIV message, while 2E9 DIV 7 = 285714285 passes. The
// fractional operands of 0.5 DIV 1 and 5 MOD 0.5 are refused as well.
INSTANTIATE_TEST_SUITE_P(
    DivMod, ArithmeticTest,
    ::testing::Values(ArithCase{"l DIV r", 7, 2, 3, ""}, ArithCase{"l DIV r", -7, 2, -3, ""},
                      ArithCase{"l MOD r", -7, 2, -1, ""}, ArithCase{"l MOD r", 7, -2, 1, ""},
                      ArithCase{"l DIV r", 7.9L, 2, 3, ""}, ArithCase{"l MOD r", 7.9L, 2.5L, 1, ""},
                      ArithCase{"l DIV r", 0, 5, 0, ""}, ArithCase{"l DIV r", 0.5L, 1, 0, kDivArg},
                      ArithCase{"l MOD r", 5, 0.5L, 0, kDivArg}, ArithCase{"l DIV r", 7, 0, 0, kDivByZero},
                      ArithCase{"l MOD r", 7, 0, 0, kDivByZero}, ArithCase{"l DIV r", 3E9L, 2, 0, kDivArg},
                      ArithCase{"l MOD r", 2, -3E9L, 0, kDivArg}, ArithCase{"l DIV r", 2E9L, 7, 285714285, ""}));

// Operands of 1E20 and more would be undefined variables: these rows write them as constants.
INSTANTIATE_TEST_SUITE_P(
    OverflowGuards, ArithmeticTest,
    ::testing::Values(ArithCase{"1E36+1E36", 0, 0, 2E36L, ""}, ArithCase{"1E37+r", 0, 1, 0, kOverflow},
                      ArithCase{"1E37+r", 0, -1, 1E37L - 1, ""}, ArithCase{"1E37-r", 0, 1, 1E37L - 1, ""},
                      ArithCase{"1E37-r", 0, -1, 0, kOverflow}, ArithCase{"-1E37-1E37", 0, 0, 0, kOverflow},
                      ArithCase{"l*1E18", 1E19L, 0, 0, kOverflow}, ArithCase{"l*1E17", 1E19L, 0, 1E36L, ""},
                      ArithCase{"l*1E-30", 1E19L, 0, 1E19L * 1E-30L, ""}, ArithCase{"l/r", 1, 0, 0, kDivByZero},
                      ArithCase{"1E30/r", 0, 1E-10L, 0, kOverflow}, ArithCase{"l/r", 1, 4, 0.25L, ""},
                      ArithCase{"l^r", 2, 10, 1024, ""}, ArithCase{"-l^r", 2, 2, -4, ""},
                      ArithCase{"l/r+1E37", 1, 0, 0, kDivByZero}));

// SQRT of a negative number and TRUNC of 3E9 stop evaluation like the arithmetic guards do. l! and
// FACT(r) both give the factorial: 3! + 4! = 30.
INSTANTIATE_TEST_SUITE_P(
    Functions, ArithmeticTest,
    ::testing::Values(ArithCase{"SQRT(l)", 4, 0, 2, ""},
                      ArithCase{"SQRT(l-r)", 0, 4, 0, RunMessage("Квадратный корень отрицательного числа")},
                      ArithCase{"TRUNC(l)", -2.7L, 0, -2, ""},
                      ArithCase{"TRUNC(l)", 3E9L, 0, 0, RunMessage("Недопустимый аргумент функции Trunc")},
                      ArithCase{"ROUND(l)+ROUND(r)", 2.5L, 3.5L, 6, ""}, ArithCase{"ABS(l)", -3, 0, 3, ""},
                      ArithCase{"l!+FACT(r)", 3, 4, 30, ""}, ArithCase{"COS(l)+SIN(r)", 0, 0, 1, ""}));

// Unlike the guards, LN(-1) reports, gives 0 and lets the sum go on, so the result is 1 and the
// call does not fail.
TEST(EvalFormulaTest, AFunctionsDomainErrorDoesNotStopTheEvaluation) {
  ExprFixture f;
  Real value = -99;
  EXPECT_FALSE(CalcFormula(f.d, "LN(-1)+1", value));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(f.Messages(),
            std::vector<std::string>{"Ошибка времени исполнения !\r\rЛогарифм отрицательного числа\rв точке x = -1."});
}

TEST(EvalFormulaTest, ASyntaxErrorLeavesTheValueAsItWas) {
  ExprFixture f;
  Real value = -99;
  // The parse fails before evaluation, so value keeps -99 and exactly one message is shown.
  EXPECT_TRUE(CalcFormula(f.d, "1+", value));
  EXPECT_EQ(value, -99);
  EXPECT_EQ(f.errors.Messages.size(), 1u);
}

// Texts of digits alone skip the parse; they and their near misses must come out as the parse
// and the evaluation of the tree give them, messages included.
TEST(EvalFormulaTest, NumbersWrittenInDigitsAloneGiveWhatTheirParseGives) {
  // The texts cover leading zeros, 18 and 19 digits, inner and outer blanks, tabs, signs, a
  // decimal point, a trailing "!" and the empty text. Each runs once through CalcFormula and once
  // through ParseFormula and EvalFormula on a second fixture.
  const char* texts[] = {
      "7",  "  42  ", "007", "123456789012345678", "1234567890123456789", "1 000", "12a", "", "   ", "\t5", "5\t", "-3",
      "+3", "3.0",    "3!"};
  for (const char* text : texts) {
    ExprFixture quick, parsed;
    Real fast = -1, slow = -1;
    const bool fastFailed = CalcFormula(quick.d, text, fast);
    std::string copy = text;
    ExprTree tree;
    bool slowFailed = !ParseFormula(parsed.d, copy, parsed.Tables(), tree).empty();
    if (!slowFailed) slowFailed = EvalFormula(parsed.d, tree.get(), parsed.Tables(), slow);
    EXPECT_EQ(fastFailed, slowFailed) << text;
    EXPECT_EQ(fast, slow) << text;
    EXPECT_EQ(quick.Messages(), parsed.Messages()) << text;
  }
}

struct ValueCase {
  const char* text;
  const char* result;  // the value, or the one message shown
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << "«" << c.text << "»"; }

// A real u (undefined) and an integer n = 2.5; a real vector v[1..5] with v[3] undefined, an
// integer vector w[1..3] with w[3] undefined and an integer matrix m[1..2,1..3] with only
// m[1,1] and m[2,3] defined; values stored past a table's bounds.
class ValuesTest : public ExprFixture, public ::testing::TestWithParam<ValueCase> {
 protected:
  // Values stored past a table's bounds (v[6] = 60, m[2,4] = 8) check that an out-of-range index
  // is refused rather than read. n*2 = 5 shows that the integer n is used as stored.
  ValuesTest() {
    Var("u", ElemType::Real);
    Var("n", ElemType::Int, 2.5L);
    VectElem& v = Vect("v", ElemType::Real, {10, 20, UndefValue, 40, 50});
    v.At(6) = 60;  // beyond the length
    Vect("w", ElemType::Int, {1.5L, 2.5L, 9.99E19L});
    MatrElem& m = Matr("m", ElemType::Int, 2, 3);
    m.At(1, 1) = 2.5L;
    m.At(2, 3) = 7;
    m.At(2, 4) = 8;  // beyond the columns
  }
  // The value of a formula, or its one message.
  std::string Result(const std::string& text) {
    Real value = 0;
    bool failed = CalcFormula(d, Cp1251(text), value);
    // A success with messages, or a failure with several messages, gets a marker text so that it
    // cannot match an expected value. Values are written by GenText with 15 digits.
    if (!failed) return errors.Messages.empty() ? GenText(value, 15) : "messages without an error";
    return errors.Messages.size() == 1 ? Utf8(errors.Messages[0]) : "several messages";
  }
};

TEST_P(ValuesTest, GivesTheValueOrTheOneMessage) { EXPECT_EQ(Result(GetParam().text), GetParam().result); }

INSTANTIATE_TEST_SUITE_P(ScalarVariableUsedUnroundedWhenDefined, ValuesTest,
                         ::testing::Values(ValueCase{"n*2", "5"},
                                           ValueCase{"u+1", "Ошибка !\r\rНе определено значение переменной u."},
                                           ValueCase{"1+n*u", "Ошибка !\r\rНе определено значение переменной u."}));

// v[2.5] reads v[2] and v[3.5] reads v[4], since halves go to the even neighbour. v[6] is refused
// although a value is stored there, and -7000000000 is written in full in its message.
INSTANTIATE_TEST_SUITE_P(
    VectorIndexRoundedAndCheckedAgainstTheLength, ValuesTest,
    ::testing::Values(ValueCase{"v[2.5]", "20"}, ValueCase{"v[3.5]", "40"}, ValueCase{"v[5]", "50"},
                      ValueCase{"v[0]", "Ошибка !\r\rЗначение индекса  i = 0 превышает\rдлину массива v[1..5]."},
                      ValueCase{"v[6]", "Ошибка !\r\rЗначение индекса  i = 6 превышает\rдлину массива v[1..5]."},
                      ValueCase{"v[-7000000000]",
                                "Ошибка !\r\rЗначение индекса  i = -7000000000 превышает\rдлину массива v[1..5]."},
                      ValueCase{"v[3]", "Ошибка !\r\rНе определено значение элемента вектора v[3]."},
                      ValueCase{"v[u]", "Ошибка !\r\rНе определено значение переменной u."}));

// 1.5 and 2.5 both round to 2, so w[1]+w[2] = 4, and the stored 2.5 of m[1,1] reads as 2.
INSTANTIATE_TEST_SUITE_P(IntegerTableGivesItsElementsRounded, ValuesTest,
                         ::testing::Values(ValueCase{"w[1]+w[2]", "4"},
                                           ValueCase{"w[3]",
                                                     "Ошибка !\r\rНе определено значение элемента вектора w[3]."},
                                           ValueCase{"m[1,1]", "2"}));

// In m[3,u] the row is refused before u is evaluated, so no undefined-variable message appears.
// m[2,4] is refused even though 8 is stored there.
INSTANTIATE_TEST_SUITE_P(
    MatrixRowCheckedBeforeTheColumnIsEvaluated, ValuesTest,
    ::testing::Values(
        ValueCase{"m[2,3]", "7"},
        ValueCase{"m[3,u]", "Ошибка !\r\rЗначение 1-го индекса  i = 3 превышает\rчисло строк матрицы m[1..2,3]."},
        ValueCase{"m[2,4]", "Ошибка !\r\rЗначение 2-го индекса  j = 4 превышает\rчисло столбцов матрицы m[1..2,3]."},
        ValueCase{"m[1,0]", "Ошибка !\r\rЗначение 2-го индекса  j = 0 превышает\rчисло столбцов матрицы m[1..2,3]."},
        ValueCase{"m[1,2]", "Ошибка !\r\rНе определено значение элемента матрицы m[1,2]."}));

struct CondCase {
  const char* text;
  bool result;
  const char* condText;
};

void PrintTo(const CondCase& c, std::ostream* os) { *os << "«" << c.text << "»"; }

class ConditionTest : public ::testing::TestWithParam<CondCase> {};

TEST_P(ConditionTest, DecidesAndWritesTheTextForm) {
  const CondCase& c = GetParam();
  ExprFixture f;
  for (auto [name, value] : {std::pair{"A", 3}, {"B", 2}, {"C", 1}, {"D", 1}, {"E", 2}, {"F", 3}})
    f.Var(name, ElemType::Real, value);
  bool result = !c.result;
  PreparedExpr kept;
  EXPECT_FALSE(CalcCondition(f.d, c.text, kept, result));
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(ConditionText(f.d, kept.Tree.get(), f.Tables()), c.condText);
  EXPECT_TRUE(f.Messages().empty());
}

// "and" binds tighter than "or", and a chain of "and" groups from the left, as the parentheses of
// the text form show. Values are written with five significant digits: 1/3 is 0.33333, 3*41152 =
// 123456 is 1.2346E05, and 1E-6 becomes 1E-06.
INSTANTIATE_TEST_SUITE_P(
    Table, ConditionTest,
    ::testing::Values(CondCase{"A > B or C = D and E < F", true, "(3 > 2) or ((1 = 1) and (2 < 3))"},
                      CondCase{"not (A > B)", false, "not (3 > 2)"}, CondCase{"A<>B", true, "3 <> 2"},
                      CondCase{"A<=B", false, "3 <= 2"}, CondCase{"A>=A", true, "3 >= 3"},
                      CondCase{"C/A = B/3", false, "0.33333 = 0.66667"},
                      CondCase{"A*41152 > 1E-6*C", true, "1.2346E05 > 1E-06"},
                      CondCase{"-A/8 < 0.00001", true, "-0.375 < 0.00001"},
                      CondCase{"(A>B) and (B>C) and (C>D)", false, "((3 > 2) and (2 > 1)) and (1 > 1)"}));

// "and" does not stop at a false left operand: A > 1 is false, yet B is evaluated, and its
// undefined value fails the call with one message.
TEST(ConditionTest, BothOperandsOfAndAreEvaluated) {
  ExprFixture f;
  f.Var("A", ElemType::Real, 0);
  f.Var("B", ElemType::Real);
  bool result = true;
  EXPECT_TRUE(CalcCondition(f.d, "A > 1 and B > 1", result));
  EXPECT_FALSE(result);
  EXPECT_EQ(f.Messages(), std::vector<std::string>{"Ошибка !\r\rНе определено значение переменной B."});
}

// Deciding a condition composes no text form: a function's message is shown once. The text
// form evaluates the condition again, and shows the message again.
TEST(ConditionTest, AFunctionReportsAgainWhenTheTextFormEvaluatesAgain) {
  ExprFixture f;
  bool result = true;
  PreparedExpr kept;
  EXPECT_FALSE(CalcCondition(f.d, "LN(-1) > 0", kept, result));
  EXPECT_FALSE(result);
  const std::string ln = "Ошибка времени исполнения !\r\rЛогарифм отрицательного числа\rв точке x = -1.";
  EXPECT_EQ(f.Messages(), (std::vector<std::string>{ln}));
  EXPECT_EQ(ConditionText(f.d, kept.Tree.get(), f.Tables()), "0 > 0");
  EXPECT_EQ(f.Messages(), (std::vector<std::string>{ln, ln}));
}

TEST(ConditionTest, ASyntaxErrorLeavesTheResultAsItWas) {
  ExprFixture f;
  bool result = true;
  // The trailing "<" is a syntax error, so result keeps its true.
  EXPECT_TRUE(CalcCondition(f.d, "1 < 2 <", result));
  EXPECT_TRUE(result);
}

// The undefined U fails only its part of the text form, which is written as "()" with one message,
// while the rest still comes out. 2.5 is written with the comma set for this scope.
TEST(ConditionTextTest, WritesNumbersWithTheRegionalSeparatorAndEmptyFailedParts) {
  ExprFixture f;
  f.Var("A", ElemType::Real, 2.5L);
  f.Var("U", ElemType::Real);
  std::string text = "A > 1 or U > 1";
  ExprTree tree;
  ASSERT_EQ(ParseCondition(f.d, text, f.Tables(), tree), "");
  DecimalSeparatorScope comma(',');
  std::string form = ConditionText(f.d, tree.get(), f.Tables());
  EXPECT_EQ(form, "(2,5 > 1) or ()");
  EXPECT_EQ(f.errors.Messages.size(), 1u);
}

// A hand-built tree reads a variable at position 7, though only one variable is declared, and a
// vector element where no vector exists. Both read as 0, so the sum is 0 and the call does not
// fail. Given to EvalCondition, the same arithmetic tree gives false without failure.
TEST(EvalFormulaTest, ATreeNamingPositionsOutsideTheTablesIsReadAsZero) {
  ExprFixture f;
  f.Var("A", ElemType::Real, 1);
  ExprTree tree = std::make_unique<ExprNode>();
  tree->Kind = NodeKind::Arith;
  tree->Op = '+';
  tree->Left = std::make_unique<ExprNode>();
  tree->Left->Kind = NodeKind::Var;
  tree->Left->Op = 7;
  tree->Right = std::make_unique<ExprNode>();
  tree->Right->Kind = NodeKind::VectElem;
  tree->Right->Op = 1;
  Real value = -1;
  EXPECT_FALSE(EvalFormula(f.d, tree.get(), f.Tables(), value));
  EXPECT_EQ(value, 0);
  bool result = true;
  EXPECT_FALSE(EvalCondition(f.d, tree.get(), f.Tables(), result));
  EXPECT_FALSE(result);
}

}  // namespace

/*
 * Tests the assignment block, which cuts a text at " := " into a target and an expression,
 * resolves the target to a variable or to a vector or matrix element, evaluates the expression and
 * stores the value unrounded. Passing cases check the result's target text and value and the
 * store; failing cases check that the store is unchanged, that the first message matches, and how
 * far the result was filled in. SplitAssign and AnalAssignTarget are also tested on their own for
 * the cut and the resolved target.
 */
#include <gtest/gtest.h>

#include "core/blocks/Assignment.h"
#include "core/blocks/BlockMessages.h"
#include "core/expr/ExprFixture.h"
#include "core/expr/ExprMessages.h"
#include "core/expr/Names.h"

namespace {

namespace BM = BlockMessages;
namespace EM = ExprMessages;

// X integer (undefined), Y real 2.5, I integer 2, a real vector V[1..5] and an integer matrix
// M[1..3,1..4], all elements undefined.
struct Store : ExprFixture {
  Store() {
    Var("X", ElemType::Int);
    Var("Y", ElemType::Real, 2.5L);
    Var("I", ElemType::Int, 2);
    Vect("V", ElemType::Real, 5);
    Matr("M", ElemType::Int, 3, 4);
  }
  // Every value of the store, to see that a failing assignment changes none.
  std::vector<Real> Values() const {
    std::vector<Real> out;
    for (const VarElem& v : Used(d.Vars, d.VarCount)) out.push_back(v.Value);
    // The whole element arrays are taken, not only the declared lengths, so a write anywhere in
    // them would show as a change.
    out.insert(out.end(), d.Vects[0].Elems.begin(), d.Vects[0].Elems.end());
    out.insert(out.end(), d.Matrs[0].Elems.begin(), d.Matrs[0].Elems.end());
    return out;
  }
};

struct AssignCase {
  const char* name;
  const char* text;
  const char* target;  // the target as the trace shows it
  Real value;          // the value found and stored
};

class ExecAssignTest : public ::testing::TestWithParam<AssignCase> {};

TEST_P(ExecAssignTest, StoresTheValueUnrounded) {
  const AssignCase& c = GetParam();
  Store f;
  AssignResult result;
  // ExecAssignBlock returns true on failure, so false here means the assignment went through.
  ASSERT_FALSE(ExecAssignBlock(f.d, Cp1251(c.text), result));
  EXPECT_TRUE(f.errors.Messages.empty());
  EXPECT_EQ(Utf8(result.Target), c.target);
  EXPECT_EQ(result.Value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExecAssignTest,
                         ::testing::Values(AssignCase{"Variable", "X := 5", "X", 5},
                                           AssignCase{"IntegerKeepsFraction", "X := 7/2", "X", 3.5L},
                                           AssignCase{"BlanksAround", "  Y   :=   Y * 2  ", "Y", 5},
                                           AssignCase{"VectorElement", "V[I+1] := Y*2", "V[3]", 5},
                                           AssignCase{"IndexRounded", "V[2.5] := 1", "V[2]", 1},
                                           AssignCase{"MatrixElement", "M[I, 1] := 4", "M[2,1]", 4},
                                           AssignCase{"SelfReference", "I := I + 1", "I", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExecAssignTest, WritesTheTarget) {
  Store f;
  AssignResult result;
  ASSERT_FALSE(ExecAssignBlock(f.d, "X := 7/2"_cp, result));
  EXPECT_EQ(f.d.Vars[0].Value, 3.5L);
  ASSERT_FALSE(ExecAssignBlock(f.d, "V[I+1] := 0.25"_cp, result));
  // With I = 2 the index I+1 is 3, so element 3 of V gets the value.
  EXPECT_EQ(f.d.Vects[0].At(3), 0.25L);
  ASSERT_FALSE(ExecAssignBlock(f.d, "M[3,4] := 2.5"_cp, result));
  EXPECT_EQ(f.d.Matrs[0].At(3, 4), 2.5L);
}

struct FailCase {
  const char* name;
  const char* text;
  std::string message;    // the first message, Windows-1251
  const char* target;     // the target the trace shows afterwards: "before" when none was cut
  Real assignValue = 42;  // the value found afterwards: 0 when the evaluation failed
};

class FailingAssignTest : public ::testing::TestWithParam<FailCase> {};

// Nothing is stored. The result, target "before" and value 42 before, gets the target as far
// as the text was cut and analysed, and the value 0 after a failed evaluation; what the
// assignment did not reach stays as it was.
TEST_P(FailingAssignTest, StoresNothing) {
  const FailCase& c = GetParam();
  Store f;
  // The sentinel values show which parts of the result a failing call overwrites.
  AssignResult result{"before", 42};
  const std::vector<Real> before = f.Values();
  EXPECT_TRUE(ExecAssignBlock(f.d, Cp1251(c.text), result));
  EXPECT_EQ(f.Values(), before);
  EXPECT_EQ(Utf8(result.Target), c.target);
  EXPECT_EQ(result.Value, c.assignValue);
  ASSERT_FALSE(f.errors.Messages.empty());
  EXPECT_EQ(Utf8(f.errors.Messages[0]), Utf8(c.message));
}

// Without blanks around ":=" the whole text is taken as a name, so the name check fails with an
// empty target. The target is checked before the expression is evaluated, so V[9] := 1/0 reports
// the index and not the division.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailingAssignTest,
    ::testing::Values(FailCase{"NoBlanksAroundTheSign", "X:=5", EM::NoName(NameKind::Variable), ""},
                      FailCase{"NoAssignSign", "X = 5", EM::NoName(NameKind::Variable), ""},
                      FailCase{"EmptyText", "   ", BM::NoAssignment(), "before"},
                      FailCase{"NoExpression", "X := ", BM::NoAssignExpr(), "X"},
                      FailCase{"NoBlankAfterTheSign", "X :=5", BM::NoAssignExpr(), "X"},
                      FailCase{"UndeclaredVariable", "Z := 1", BM::NoSuchVar("Z"), "Z"},
                      FailCase{"NotAName", "1X := 2", EM::NotAName("1X", NameKind::Variable), "1X"},
                      FailCase{"UndeclaredTable", "W[1] := 2", EM::NoSuchTable("W"), "W[1]"},
                      FailCase{"MissingBracket", "V[1 := 2", EM::BadElemRef(), "V[1"},
                      FailCase{"MatrixWithOneIndex", "M[1] := 2", EM::NoIndexSeparator("M[1]"), "M[1]"},
                      FailCase{"IndexOutOfRange", "V[6] := 1", EM::ItemIndexRange(6, 5), "V[6]"},
                      FailCase{"ColumnOutOfRange", "M[1,5] := 1", EM::ItemColRange(5, 4), "M[1,5]"},
                      FailCase{"TargetBeforeExpression", "V[9] := 1/0", EM::ItemIndexRange(9, 5), "V[9]"},
                      FailCase{"RunTimeError", "V[1] := 1/0", EM::RunError(RunError::DivByZero, EM::NoPointTail()),
                               "V[1]", 0},
                      FailCase{"UndefinedOperand", "Y := X + 1", EM::UndefVar("X"), "Y", 0},
                      FailCase{"SyntaxError", "Y := 1 +",
                               "Ошибка в формуле !\r\rОшибка в записи арафметического "
                               "выражения.\r1 +?"_cp,
                               "Y"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitAssignTest, CutsAroundTheSign) {
  Store f;
  AssignSplit split;
  // The target text is trimmed, but the second index keeps its leading blank, since the cut is
  // made at the comma only.
  ASSERT_FALSE(SplitAssign(f.d, "  M[I+1, 2] := Y - 1 "_cp, split));
  EXPECT_EQ(Utf8(split.TargetText), "M[I+1, 2]");
  EXPECT_EQ(Utf8(split.ExprText), "Y - 1");
  EXPECT_EQ(split.Target.Kind, ItemKind::Matr);
  EXPECT_EQ(split.Target.Num, 1);
  EXPECT_EQ(split.Target.Index1, "I+1");
  EXPECT_EQ(split.Target.Index2, " 2");
  ASSERT_FALSE(SplitAssign(f.d, "Y := 1"_cp, split));
  EXPECT_EQ(split.Target.Kind, ItemKind::Var);
  // Y is the second declared variable, hence number 2.
  EXPECT_EQ(split.Target.Num, 2);
}

TEST(AnalAssignTargetTest, ResolvesNamesAndElements) {
  Store f;
  InOutElem t;
  ASSERT_FALSE(AnalAssignTarget(f.d, " I "_cp, t));
  EXPECT_EQ(t.Kind, ItemKind::Var);
  EXPECT_EQ(t.Num, 3);
  // An empty index is stored as "0".
  ASSERT_FALSE(AnalAssignTarget(f.d, "V[]"_cp, t));
  EXPECT_EQ(t.Kind, ItemKind::Vect);
  EXPECT_EQ(t.Index1, "0");
  // An empty target fails with the missing-variable-name message, and that is the only message.
  EXPECT_TRUE(AnalAssignTarget(f.d, "", t));
  EXPECT_EQ(f.errors.Messages, std::vector<std::string>{EM::NoName(NameKind::Variable)});
}

}  // namespace

// The learner's own test data: the fields a scheme gives, the test line they make, the reasons
// they are refused; and the summary of each test line's outputs after a run.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/run/OwnTestData.h"
#include "core/run/TestLineResults.h"

namespace {

SchemeStep Block(BlockKind kind, const std::string& utf8Text) {
  return SchemeStep{kind, Cp1251(utf8Text), {}, {}, {}, {}};
}

// A scheme that reads N, X and the elements of V in a loop, and puts out S, X, an element and
// the whole of V; its second input block is not the one the test line feeds.
StepList ReadingScheme() {
  SchemeStep loop = Block(BlockKind::Loop, "1;L1;I <= N");
  loop.EndText = "1;L1";
  loop.Body = {Block(BlockKind::Input, "V[I]"), Block(BlockKind::Assign, "I := I + 1")};
  return {Block(BlockKind::Begin, ""),
          Block(BlockKind::VarDecl, "Цел  N, I, S;  Вещ  X;"),
          Block(BlockKind::TableDecl, "Цел  V[1..5];  Вещ  ;"),
          Block(BlockKind::Input, "N, X, V[1], V"),
          loop,
          Block(BlockKind::Output, "S, X, V[1], V"),
          Block(BlockKind::End, "")};
}

std::vector<std::string> Names(const std::vector<TestValueField>& fields) {
  std::vector<std::string> names;
  for (const TestValueField& f : fields) names.push_back(Utf8(f.Name) + (f.Typ == ElemType::Int ? ":цел" : ":вещ"));
  return names;
}

TEST(OwnTestData, FieldsFollowTheFirstInputListAndTheOutputVariables) {
  OwnTestData data = OwnTestFields(ReadingScheme());
  // A whole table comes from a file, and an element is named by its table in a test line.
  EXPECT_EQ(Names(data.Inputs), (std::vector<std::string>{"N:цел", "X:вещ", "V:цел"}));
  EXPECT_EQ(Names(data.Outputs), (std::vector<std::string>{"S:цел", "X:вещ"}));
}

TEST(OwnTestData, ValuesGivenBeforeAreKeptByName) {
  OwnTestData last{{{"X"_cp, ElemType::Real, "2.5"}, {"Q"_cp, ElemType::Int, "1"}}, {{"S"_cp, ElemType::Int, "7"}}};
  OwnTestData data = OwnTestFields(ReadingScheme(), last);
  EXPECT_EQ(data.Inputs[0].Value, "");
  EXPECT_EQ(data.Inputs[1].Value, "2.5");
  EXPECT_EQ(data.Outputs[0].Value, "7");
}

OwnTestData Filled(const std::string& n, const std::string& x, const std::string& s) {
  return {{{"N"_cp, ElemType::Int, n}, {"X"_cp, ElemType::Real, x}},
          {{"S"_cp, ElemType::Int, s}, {"X"_cp, ElemType::Real, ""}}};
}

TEST(OwnTestData, TheLineHoldsTheValuesGiven) {
  EXPECT_EQ(Utf8(ComposeTestLine(Filled(" 4 ", "-1.5", "10"))), "N(цел) = 4; X(вещ) = -1.5; -> S(цел) = 10;");
  EXPECT_EQ(CheckOwnTestData(Filled("4", "-1.5", "10")), "");
}

struct Refusal {
  const char* Case;
  OwnTestData Data;
  const char* Why;  // the start of the reason
};

class OwnTestDataRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(OwnTestDataRefused, WithItsReason) {
  const std::string why = Utf8(CheckOwnTestData(GetParam().Data));
  EXPECT_EQ(why.rfind(GetParam().Why, 0), 0u) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnTestDataRefused,
    ::testing::Values(Refusal{"MissingInput", Filled("4", " ", "10"), "Не задано значение X."},
                      Refusal{"DecimalComma", Filled("4", "2,5", "10"), "Значение X записано неверно: «2,5»."},
                      Refusal{"WordForAnOutput", Filled("4", "1", "много"), "Значение S записано неверно"},
                      Refusal{"NoOutputValue", Filled("4", "1", ""), "Задайте хотя бы одно значение"},
                      Refusal{"TooLarge", Filled("4", "1E30", "1"), "Ошибка"},
                      Refusal{"NothingRead", OwnTestData{{}, {{"S"_cp, ElemType::Int, "1"}}},
                              "В схеме нет блока ввода"}),
    [](const auto& info) { return std::string(info.param.Case); });

TEST(TestLineResults, OutputsAreComparedAsTheMemoryViewsShowThem) {
  RecordingReporter quiet;
  auto d = std::make_unique<SchemeData>(quiet);
  d->TestOuts[0] = VarElem{"S", ElemType::Int, 15};
  d->TestOuts[1] = VarElem{"R", ElemType::Real, 0.5L};
  d->TestOuts[2] = VarElem{"Q", ElemType::Int, 1};
  d->TestOutCount = 3;
  d->Vars[0] = VarElem{"R", ElemType::Real, 0.5L};
  d->Vars[1] = VarElem{"S", ElemType::Int, 14.6L};  // an assignment keeps its value unrounded
  d->VarCount = 2;
  std::vector<OutputCheck> checks = CheckTestOutputs(*d);
  ASSERT_EQ(checks.size(), 3u);
  EXPECT_TRUE(checks[0].Holds());
  EXPECT_TRUE(checks[1].Holds());
  EXPECT_FALSE(checks[2].Holds());  // the scheme has no Q
  EXPECT_EQ(Utf8(TestLinesSummary({checks, {}})),
            "Схема исполнена на всех тестах.\r"
            "Тест 1:  результаты неверны:  Q = (нет значения), а должно быть 1.\r"
            "Тест 2:  результаты не проверялись: тест не называет их.");
}

}  // namespace

// Checking a block's text while a scheme is built: the engine's own first message, or none.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/edit/BlockTextCheck.h"

namespace {

SchemeStep Block(int kind, const char* text = "") { return {kind, W(text), {}, {}, {}, {}}; }

const StepList Scheme{Block(bkBegin), Block(bkVarDecl, "Цел  A, B, I;  Вещ  X;"),
                      Block(bkTableDecl, "Цел  V[1..3];  Вещ  M[1..2,1..2];"), Block(bkEnd)};

std::string Check(int kind, const char* text) { return Utf8(CheckBlockText(Scheme, kind, W(text))); }

}  // namespace

TEST(BlockTextCheck, GivesTheEnginesFirstMessageOrNone) {
  struct Case {
    int kind;
    const char* text;
    const char* message;  // a part of the expected message; empty: the text is right
  };
  const Case cases[] = {
      {bkAssign, "X := A + 1", ""},
      {bkAssign, "V[2] := M[1, 2] * 2", ""},
      {bkAssign, "X := A +", "Ошибка в записи арафметического выражения.\rA +?"},
      {bkAssign, "V[A+] := 1", "A+?"},
      {bkAssign, "Y := 1", "Нет описания переменной\rс именем Y."},
      {bkAssign, "", "Не задан оператор присваивания."},
      {bkAssign, "X := ", "Не задано арифметическое выражение"},
      {bkFork, "A > B", ""},
      {bkFork, "", "в операторе ветвления."},
      {bkFork, "Z > 1", "Z ?> 1"},
      {bkInput, "A, B, V", ""},
      {bkInput, "A, Q", "с именем Q."},
      {bkOutput, "M[1,2], X", ""},
      {bkVarDecl, "Цел  A, B, I;  Вещ  X, Y;", ""},  // its own old names do not clash
      {bkVarDecl, "Цел  A, A;  Вещ  ;", "Имя A уже использовано"},
      {bkTableDecl, "Цел  V[1..30];", "N = 30"},
      {bkLoop, "1;L1;I < 3", ""},
      {bkLoop, "1;L1;", "Не задано условие завершения"},
      {bkLoop, "1;L1;I <", "I <?"},
      {bkLoop, "3;L1;I;1;3;1", ""},
      {bkLoop, "3;L1;X;1;3;1", "переменной целого типа."},
      {bkLoop, "3;L1;I;1;3+;1", "3+?"},
      {bkLoop, "x;L1", "Тип цикла  x  не является"},
      {bkLoopEnd, "1;L1", ""},  // a "ПОКА" end has no condition
      {bkLoopEnd, "2;L1;I > 3", ""},
      {bkLoopEnd, "2;L1;", "Не задано условие завершения"},
      {bkProcCall, "P(Вход: Цел A; Выход: Цел B)", ""},
      {bkProcCall, "P(Вход: Цел A; Выход: Цел B", "Отсутствует закрывающая скобка"},
      {bkProcBegin, "P(Вход: Цел N; Выход: Цел S)", ""},
  };
  for (const Case& c : cases) {
    std::string message = Check(c.kind, c.text);
    std::string expected = c.message;
    if (expected.empty())
      EXPECT_EQ(message, "") << c.text;
    else
      EXPECT_NE(message.find(expected), std::string::npos) << c.text << " gave " << message;
  }
}

TEST(BlockTextCheck, AProceduresFormalParametersAreItsNames) {
  StepList procedure{Block(bkProcBegin, "Sq(Вход: Цел X; Выход: Цел Y)"), Block(bkAssign, "Y := X * X"),
                     Block(bkProcEnd)};
  EXPECT_EQ(CheckBlockText(procedure, bkAssign, W("Y := X * X")), "");
  EXPECT_NE(CheckBlockText(procedure, bkAssign, W("Y := Z")), "");
}

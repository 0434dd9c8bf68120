// Checking a block's text while a scheme is built: the engine's own first message, or none.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/edit/BlockTextCheck.h"

namespace {

// Only the kind and text are set; the other four members of the step stay empty.
SchemeStep Block(BlockKind kind, const char* text = "") { return {kind, Cp1251(text), {}, {}, {}, {}}; }

// The names every case is checked against: integers A, B, I, real X, an integer vector V and a
// real 2×2 matrix M. Y, Z and Q are therefore undeclared.
const StepList Scheme{Block(BlockKind::Begin), Block(BlockKind::VarDecl, "Цел  A, B, I;  Вещ  X;"),
                      Block(BlockKind::TableDecl, "Цел  V[1..3];  Вещ  M[1..2,1..2];"), Block(BlockKind::End)};

// Converts the text to Windows-1251 for CheckBlockText and the result back to UTF-8, so it can be
// searched for the literal expectations.
std::string Check(BlockKind kind, const char* text) { return Utf8(CheckBlockText(Scheme, kind, Cp1251(text))); }

}  // namespace

TEST(BlockTextCheck, GivesTheEnginesFirstMessageOrNone) {
  struct Case {
    BlockKind kind;
    const char* text;
    const char* message;  // a part of the expected message; empty: the text is right
  };
  // Loop texts are coded as kind;name;fields: 1 holds its condition in the head, 2 in the end, and
  // 3 holds counter;from;to;step. So "3;L1;X;1;3;1" fails because X is real.
  const Case cases[] = {
      {BlockKind::Assign, "X := A + 1", ""},
      {BlockKind::Assign, "V[2] := M[1, 2] * 2", ""},
      {BlockKind::Assign, "X := A +", "Ошибка в записи арафметического выражения.\rA +?"},
      {BlockKind::Assign, "V[A+] := 1", "A+?"},
      {BlockKind::Assign, "Y := 1", "Нет описания переменной\rс именем Y."},
      {BlockKind::Assign, "", "Не задан оператор присваивания."},
      {BlockKind::Assign, "X := ", "Не задано арифметическое выражение"},
      {BlockKind::Fork, "A > B", ""},
      {BlockKind::Fork, "", "в операторе ветвления."},
      {BlockKind::Fork, "Z > 1", "Z ?> 1"},
      {BlockKind::Input, "A, B, V", ""},
      {BlockKind::Input, "A, Q", "с именем Q."},
      {BlockKind::Output, "M[1,2], X", ""},
      {BlockKind::VarDecl, "Цел  A, B, I;  Вещ  X, Y;", ""},  // its own old names do not clash
      {BlockKind::VarDecl, "Цел  A, A;  Вещ  ;", "Имя A уже использовано"},
      {BlockKind::TableDecl, "Цел  V[1..30];", "N = 30"},
      {BlockKind::Loop, "1;L1;I < 3", ""},
      {BlockKind::Loop, "1;L1;", "Не задано условие завершения"},
      {BlockKind::Loop, "1;L1;I <", "I <?"},
      {BlockKind::Loop, "3;L1;I;1;3;1", ""},
      {BlockKind::Loop, "3;L1;X;1;3;1", "переменной целого типа."},
      {BlockKind::Loop, "3;L1;I;1;3+;1", "3+?"},
      {BlockKind::Loop, "x;L1", "Тип цикла  x  не является"},
      {BlockKind::LoopEnd, "1;L1", ""},  // a "ПОКА" end has no condition
      {BlockKind::LoopEnd, "2;L1;I > 3", ""},
      {BlockKind::LoopEnd, "2;L1;", "Не задано условие завершения"},
      {BlockKind::ProcCall, "P(Вход: Цел A; Выход: Цел B)", ""},
      {BlockKind::ProcCall, "P(Вход: Цел A; Выход: Цел B", "Отсутствует закрывающая скобка"},
      {BlockKind::ProcBegin, "P(Вход: Цел N; Выход: Цел S)", ""},
  };
  for (const Case& c : cases) {
    std::string message = Check(c.kind, c.text);
    std::string expected = c.message;
    // An empty expectation needs an empty message; otherwise only a part must occur, so a case
    // names just what tells its message apart.
    if (expected.empty())
      EXPECT_EQ(message, "") << c.text;
    else
      EXPECT_NE(message.find(expected), std::string::npos) << c.text << " gave " << message;
  }
}

TEST(BlockTextCheck, AProceduresFormalParametersAreItsNames) {
  // The header's formal parameters X and Y are the procedure's only names.
  StepList procedure{Block(BlockKind::ProcBegin, "Sq(Вход: Цел X; Выход: Цел Y)"),
                     Block(BlockKind::Assign, "Y := X * X"), Block(BlockKind::ProcEnd)};
  EXPECT_EQ(CheckBlockText(procedure, BlockKind::Assign, "Y := X * X"_cp), "");
  // Z is declared nowhere in the procedure, so any non-empty message is enough.
  EXPECT_NE(CheckBlockText(procedure, BlockKind::Assign, "Y := Z"_cp), "");
}

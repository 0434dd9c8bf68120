// A loop's form: read from its head and end, written back into both with the loop's own name,
// and checked as the engine analyses the loop's texts.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/edit/LoopForm.h"
#include "core/edit/SchemeEditor.h"

namespace {

// A loop step with its head text and end text; the other members stay empty.
SchemeStep Loop(const char* head, const char* end) { return {BlockKind::Loop, Cp1251(head), Cp1251(end), {}, {}, {}}; }
SchemeStep Block(BlockKind kind, const char* text = "") { return {kind, Cp1251(text), {}, {}, {}, {}}; }

const StepList Scheme{Block(BlockKind::Begin), Block(BlockKind::VarDecl, "Цел  I, N;  Вещ  X;"), Block(BlockKind::End)};

}  // namespace

TEST(LoopForm, IsReadFromTheLoopsTextsAndWrittenBackIntoBoth) {
  struct Case {
    const char* head;
    const char* end;
    LoopForm form;
  } cases[] = {
      {"1;L1;B <> 0", "1;L1", {LoopKind::While, "B <> 0", "", "", "", ""}},
      {"2;L1;", "2;L1;N = 0", {LoopKind::Until, "N = 0", "", "", "", ""}},
      {"3;L1;I;1;N;1", "3;L1", {LoopKind::For, "", "I", "1", "N", "1"}},
      {"3;L2;K;N - 1;1;-1", "3;L2", {LoopKind::For, "", "K", "N - 1", "1", "-1"}},
  };
  for (const Case& c : cases) {
    const SchemeStep loop = Loop(c.head, c.end);
    LoopForm form = c.form;
    // Only the condition is converted to Windows-1251; the other fields in the cases are plain
    // ASCII.
    form.Cond = Cp1251(form.Cond);
    // A "ДО" loop (2) has an empty condition in its head and keeps it in the end text, so reading
    // must take it from there.
    EXPECT_EQ(ReadLoopForm(loop), form) << c.head;
    SchemeStep written = Loop("", "");
    // The name from the original head (L1 or L2) is written into a blank step, so both texts must
    // match the case exactly.
    WriteLoopForm(form, LoopName(loop), written);
    EXPECT_EQ(Utf8(written.Text), c.head);
    EXPECT_EQ(Utf8(written.EndText), c.end);
  }
}

TEST(LoopForm, IsCheckedFieldByFieldWithTheEnginesMessages) {
  struct Case {
    LoopForm form;
    const char* message;  // a part of the expected message; empty: the form is right
    LoopField field;
  } cases[] = {
      {{LoopKind::While, "I < N", "", "", "", ""}, "", LoopField::Cond},
      {{LoopKind::While, "  ", "", "", "", ""}, "Не задано условие завершения", LoopField::Cond},
      {{LoopKind::Until, "I >", "", "", "", ""}, "I >?", LoopField::Cond},
      {{LoopKind::Until, "Q = 1", "", "", "", ""}, "Q ?= 1", LoopField::Cond},
      {{LoopKind::For, "", "I", "1", "N", "1"}, "", LoopField::Cond},
      {{LoopKind::For, "", "", "1", "N", "1"}, "Не задано имя параметра цикла", LoopField::Counter},
      {{LoopKind::For, "", "X", "1", "N", "1"}, "переменной целого типа", LoopField::Counter},
      {{LoopKind::For, "", "K", "1", "N", "1"}, "с именем K", LoopField::Counter},
      {{LoopKind::For, "", "I", "", "N", "1"}, "Не задано начальное значение", LoopField::From},
      {{LoopKind::For, "", "I", "1", " ", "1"}, "Не задано конечное значение", LoopField::To},
      {{LoopKind::For, "", "I", "1", "N +", "1"}, "N +?", LoopField::To},
      {{LoopKind::For, "", "I", "1", "N", ""}, "Не задан шаг", LoopField::Step},
      {{LoopKind::For, "", "I", "1", "N", "1; 2"}, "?", LoopField::Step},  // a ";" would cut the coded text
  };
  for (const Case& c : cases) {
    LoopForm form = c.form;
    form.Cond = Cp1251(form.Cond);
    // Field is an int, compared with ToUnderlying of the LoopField the fault should point to.
    FormFault fault = CheckLoopForm(Scheme, form);
    SCOPED_TRACE(c.message);
    // For a right form only the empty message is checked, not the field.
    if (*c.message == '\0') {
      EXPECT_EQ(Utf8(fault.Message), "");
      continue;
    }
    EXPECT_NE(Utf8(fault.Message).find(c.message), std::string::npos) << Utf8(fault.Message);
    EXPECT_EQ(fault.Field, ToUnderlying(c.field));
  }
}

TEST(LoopForm, TheEditorKeepsTheHeadAndTheEndOfALoopInAgreement) {
  SchemeEditor editor(Scheme);
  const StepPath place{{{Branch::Main, 2}}};
  ASSERT_FALSE(editor.Insert(place, editor.NewStep(BlockKind::Loop, LoopKind::Until)));
  ASSERT_FALSE(editor.Insert(place, editor.NewStep(BlockKind::Loop, LoopKind::For)));  // L2, before the "ДО" loop L1
  // The "ДЛЯ" loop inserted at index 2 pushed the "ДО" loop to index 3.
  const StepPath until{{{Branch::Main, 3}}};
  // A loop's text cannot be set directly; the refusal is reported as true.
  EXPECT_TRUE(editor.SetText(until, "1;L7;I < 3"_cp));  // a loop's texts come from its form only
  ASSERT_FALSE(editor.SetLoop(until, {LoopKind::Until, "I > N"_cp, "", "", "", ""}));
  // Setting the same form again is refused as no change.
  EXPECT_TRUE(editor.SetLoop(until, {LoopKind::Until, "I > N"_cp, "", "", "", ""}));  // no change
  const SchemeStep& loop = *StepAt(editor.Steps(), until);
  // The head keeps only kind and name, "2;L1;", and the condition goes to the end text.
  EXPECT_EQ(Utf8(loop.Text), "2;L1;");
  EXPECT_EQ(Utf8(loop.EndText), "2;L1;I > N");
  ASSERT_FALSE(editor.SetLoop(place, {LoopKind::For, "", "I", "1", "N", "2"}));
  // The "ДЛЯ" loop keeps its own name L2 and takes counter, bounds and step into its head.
  EXPECT_EQ(Utf8(editor.Steps()[2].Text), "3;L2;I;1;N;2");
  EXPECT_EQ(Utf8(editor.Steps()[2].EndText), "3;L2");
  // The layout follows: the "ДЛЯ" loop's exit line leaves its head, the "ДО" loop has none.
  EXPECT_EQ(editor.Layout().Grid.Cell(3, 2).Kind, BlockKind::LoopExitTurn);
  EXPECT_EQ(editor.Layout().Grid.Cell(6, 2).Kind, BlockKind::None);
}

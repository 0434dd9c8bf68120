// The learner's whole scheme under one history: undo and redo walk the edits of every scheme,
// the procedures added and removed and a new scheme in the order they were made.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/edit/LearnerEditor.h"

namespace {

SchemeStep Block(BlockKind kind, const char* text = "") { return {kind, Cp1251(text), {}, {}, {}, {}}; }

const StepPath Second{{{Branch::Main, 1}}};

}  // namespace

TEST(LearnerEditor, UndoAndRedoWalkEveryChangeOfEverySchemeInOrder) {
  LearnerEditor editor;
  std::vector<LearnerScheme> states{editor.Current()};
  auto changed = [&] { states.push_back(editor.Current()); };
  ASSERT_FALSE(editor.Insert(0, Second, Block(BlockKind::Output, "A")));
  changed();
  ASSERT_FALSE(editor.AddProcedure());
  changed();
  ASSERT_FALSE(editor.SetText(1, StepPath{{{Branch::Main, 0}}}, "P(Вход: Цел A)"_cp));
  changed();
  ASSERT_FALSE(editor.AddProcedure());
  changed();
  ASSERT_FALSE(editor.Insert(2, Second, Block(BlockKind::Assign, "B := 1")));
  changed();
  ASSERT_FALSE(editor.SetText(0, Second, "B"_cp));
  changed();
  ASSERT_FALSE(editor.RemoveProcedure(1));  // the first procedure: the second becomes the first
  changed();
  ASSERT_FALSE(editor.Insert(1, Second, Block(BlockKind::Assign, "B := 2")));
  changed();
  editor.Replace({});  // "Новая схема"
  changed();
  ASSERT_EQ(editor.Count(), 1u);

  // The scheme to show after undoing change k: the one it was in, the main scheme when the undo
  // takes a procedure away or brings the old scheme back, the procedure an undo puts back.
  const size_t undoShows[] = {0, 0, 0, 1, 0, 2, 0, 1, 1, 0};
  for (size_t k = states.size() - 1; k > 0; --k) {
    ASSERT_TRUE(editor.CanUndo());
    EXPECT_EQ(editor.Undo(), undoShows[k]) << "undo " << k;
    ASSERT_EQ(editor.Current(), states[k - 1]) << "undo " << k;
  }
  EXPECT_FALSE(editor.CanUndo());
  for (size_t k = 1; k < states.size(); ++k) {
    ASSERT_TRUE(editor.CanRedo());
    (void)editor.Redo();
    ASSERT_EQ(editor.Current(), states[k]) << "redo " << k;
  }
  EXPECT_FALSE(editor.CanRedo());
}

TEST(LearnerEditor, ARemovedProcedureComesBackWithItsOwnHistory) {
  LearnerEditor editor;
  ASSERT_FALSE(editor.AddProcedure());
  ASSERT_FALSE(editor.SetText(1, StepPath{{{Branch::Main, 0}}}, "P"));
  ASSERT_FALSE(editor.Insert(1, Second, Block(BlockKind::Assign, "B := 1")));
  ASSERT_FALSE(editor.RemoveProcedure(1));
  EXPECT_TRUE(editor.RemoveProcedure(0));  // the main scheme stays
  EXPECT_TRUE(editor.RemoveProcedure(1));  // no longer there
  EXPECT_EQ(editor.Undo(), 1u);
  ASSERT_EQ(editor.Count(), 2u);
  EXPECT_EQ(editor.Scheme(1).Steps().size(), 3u);
  EXPECT_EQ(editor.Undo(), 1u);  // the procedure's own edits go on from there
  EXPECT_EQ(editor.Scheme(1).Steps().size(), 2u);
  EXPECT_EQ(editor.Scheme(1).Steps().front().Text, "P");
}

TEST(LearnerEditor, AWithdrawnEditCannotBeRedone) {
  LearnerEditor editor;
  ASSERT_FALSE(editor.Insert(0, Second, Block(BlockKind::Assign, "A := 1")));
  const LearnerScheme before = editor.Current();
  ASSERT_FALSE(editor.Insert(0, Second, Block(BlockKind::Assign)));
  editor.WithdrawEdit();
  EXPECT_EQ(editor.Current(), before);
  EXPECT_FALSE(editor.CanRedo());
  EXPECT_TRUE(editor.CanUndo());
  ASSERT_FALSE(editor.AddProcedure());
  editor.WithdrawEdit();  // only an edit is withdrawn
  EXPECT_EQ(editor.Count(), 2u);
  // As many procedures as a scheme may call, and no more.
  for (int k = 1; k < MaxProcs; ++k) ASSERT_FALSE(editor.AddProcedure());
  EXPECT_TRUE(editor.AddProcedure());
}

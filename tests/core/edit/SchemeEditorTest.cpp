// Editing a scheme by its steps: where a new step goes below a selected cell, the edits, the
// refusals that leave the scheme as it was, and undo and redo.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/edit/SchemeEditor.h"

namespace {

SchemeStep Block(BlockKind kind, const char* text = "") { return {kind, Cp1251(text), {}, {}, {}, {}}; }

StepPath Path(std::initializer_list<std::pair<Branch, size_t>> hops) { return StepPath{hops}; }

// Begin, an assignment, a fork with "да" = [X := 1] and an empty "нет", a "ДО" loop, end.
SchemeEditor Sample() {
  SchemeEditor editor({});
  const StepPath second = Path({{Branch::Main, 1}});
  EXPECT_FALSE(editor.Insert(second, Block(BlockKind::Assign, "A := 1")));
  EXPECT_FALSE(editor.Insert(Path({{Branch::Main, 2}}), editor.NewStep(BlockKind::Fork)));
  EXPECT_FALSE(editor.Insert(Path({{Branch::Main, 2}, {Branch::Yes, 0}}), Block(BlockKind::Assign, "X := 1")));
  EXPECT_FALSE(editor.Insert(Path({{Branch::Main, 3}}), editor.NewStep(BlockKind::Loop, LoopKind::Until)));
  return editor;
}

}  // namespace

TEST(SchemeEditor, StartsFromBeginAndEndAndBuildsByStructure) {
  SchemeEditor editor = Sample();
  const StepList& s = editor.Steps();
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0].Kind, BlockKind::Begin);
  EXPECT_EQ(s[2].Kind, BlockKind::Fork);
  EXPECT_EQ(s[2].Yes.size(), 1u);
  EXPECT_TRUE(s[2].No.empty());
  EXPECT_EQ(Utf8(s[3].Text), "2;L1;");
  EXPECT_EQ(Utf8(s[3].EndText), "2;L1;");
  EXPECT_EQ(s[4].Kind, BlockKind::End);
  // A second loop gets a name of its own.
  EXPECT_EQ(Utf8(editor.NewStep(BlockKind::Loop, LoopKind::For).Text), "3;L2;;;;");
  EXPECT_EQ(Utf8(editor.NewStep(BlockKind::Loop, LoopKind::While).EndText), "1;L2");
}

TEST(SchemeEditor, ANewStepGoesBelowTheSelectedCell) {
  SchemeEditor editor = Sample();
  // Rows: 1 begin, 2 A := 1, 3 fork + turn, 4 X := 1 | empty place, 5 loop head, 6 its empty
  // body, 7 loop end, 8 end.
  struct Case {
    int r, c;
    std::optional<StepPath> place;
  };
  const Case cases[] = {
      {1, 1, Path({{Branch::Main, 1}})},
      {2, 1, Path({{Branch::Main, 2}})},
      {3, 1, Path({{Branch::Main, 2}, {Branch::Yes, 0}})},
      {3, 2, Path({{Branch::Main, 2}, {Branch::No, 0}})},
      {4, 1, Path({{Branch::Main, 2}, {Branch::Yes, 1}})},
      {4, 2, Path({{Branch::Main, 2}, {Branch::No, 0}})},
      {5, 1, Path({{Branch::Main, 3}, {Branch::Body, 0}})},
      {6, 1, Path({{Branch::Main, 3}, {Branch::Body, 0}})},
      {7, 1, Path({{Branch::Main, 4}})},
      {8, 1, std::nullopt},  // nothing below the end block
      {5, 2, std::nullopt},  // an unused cell
      {0, 1, std::nullopt},  // outside the grid
  };
  for (const Case& c : cases) EXPECT_EQ(editor.PlaceBelow(c.r, c.c), c.place) << c.r << "," << c.c;
}

TEST(SchemeEditor, ANewStepGoesAboveTheSelectedCell) {
  SchemeEditor editor = Sample();
  struct Case {
    int r, c;
    std::optional<StepPath> place;
  };
  const Case cases[] = {
      {1, 1, std::nullopt},  // nothing above the begin block
      {2, 1, Path({{Branch::Main, 1}})},
      {3, 1, Path({{Branch::Main, 2}})},  // before the fork
      {3, 2, Path({{Branch::Main, 2}, {Branch::No, 0}})},
      {4, 1, Path({{Branch::Main, 2}, {Branch::Yes, 0}})},
      {5, 1, Path({{Branch::Main, 3}})},  // after the fork, before the loop
      {6, 1, Path({{Branch::Main, 3}, {Branch::Body, 0}})},
      {7, 1, Path({{Branch::Main, 3}, {Branch::Body, 0}})},  // the end of the (empty) body
      {8, 1, Path({{Branch::Main, 4}})},                     // after the loop, before the end
      {5, 2, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(editor.PlaceAbove(c.r, c.c), c.place) << c.r << "," << c.c;
  ASSERT_FALSE(editor.Insert(Path({{Branch::Main, 3}, {Branch::Body, 0}}), Block(BlockKind::Assign, "X := 2")));
  EXPECT_EQ(editor.PlaceAbove(7, 1), Path({{Branch::Main, 3}, {Branch::Body, 1}}));  // below X := 2
}

TEST(SchemeEditor, RefusedEditsLeaveTheSchemeAsItWas) {
  SchemeEditor editor = Sample();
  const StepList before = editor.Steps();
  EXPECT_TRUE(editor.Remove(Path({{Branch::Main, 0}})));                            // the begin block
  EXPECT_TRUE(editor.Remove(Path({{Branch::Main, 4}})));                            // the end block
  EXPECT_TRUE(editor.Insert(Path({{Branch::Main, 0}}), Block(BlockKind::Assign)));  // before the begin
  EXPECT_TRUE(editor.Insert(Path({{Branch::Main, 5}}), Block(BlockKind::Assign)));  // after the end
  EXPECT_TRUE(editor.Insert(Path({{Branch::Main, 9}}), Block(BlockKind::Assign)));  // past the list
  EXPECT_TRUE(editor.Insert(Path({{Branch::Main, 1}, {Branch::Yes, 0}}), Block(BlockKind::Assign)));  // not a fork
  EXPECT_TRUE(editor.Insert(Path({{Branch::Main, 1}}), Block(BlockKind::End)));                       // a second end
  EXPECT_TRUE(editor.Remove(Path({{Branch::Main, 2}, {Branch::No, 0}})));                             // an empty branch
  EXPECT_TRUE(editor.SetText(Path({{Branch::Main, 1}}), "A := 1"_cp));                                // no change
  EXPECT_TRUE(editor.SetLoop(Path({{Branch::Main, 1}}), {LoopKind::Until, "X > 0", "", "", "", ""}));  // not a loop
  // Forty-two more blocks fill the fifty rows; one more is refused.
  for (int k = 0; k < 42; ++k) ASSERT_FALSE(editor.Insert(Path({{Branch::Main, 1}}), Block(BlockKind::Output, "A")));
  const StepList full = editor.Steps();
  EXPECT_TRUE(editor.Insert(Path({{Branch::Main, 1}}), Block(BlockKind::Output, "A")));
  EXPECT_EQ(editor.Steps(), full);
  EXPECT_EQ(editor.Layout().Rows, 50);
  for (int k = 0; k < 42; ++k) editor.Undo();
  EXPECT_EQ(editor.Steps(), before);
}

TEST(SchemeEditor, RemovingAForkOrLoopTakesEverythingInsideIt) {
  SchemeEditor editor = Sample();
  ASSERT_FALSE(editor.Insert(Path({{Branch::Main, 3}, {Branch::Body, 0}}), Block(BlockKind::Assign, "X := X - 1")));
  ASSERT_FALSE(editor.Remove(Path({{Branch::Main, 2}})));
  ASSERT_FALSE(editor.Remove(Path({{Branch::Main, 2}})));
  ASSERT_EQ(editor.Steps().size(), 3u);
  EXPECT_EQ(Utf8(editor.Steps()[1].Text), "A := 1");
  EXPECT_EQ(editor.Layout().Rows, 3);
}

TEST(SchemeEditor, UndoAndRedoWalkEveryEditBothWays) {
  SchemeEditor editor({});
  std::vector<StepList> states{editor.Steps()};
  ASSERT_FALSE(editor.Insert(Path({{Branch::Main, 1}}), editor.NewStep(BlockKind::Loop, LoopKind::While)));
  states.push_back(editor.Steps());
  ASSERT_FALSE(editor.SetLoop(Path({{Branch::Main, 1}}), {LoopKind::While, "I < 3", "", "", "", ""}));
  states.push_back(editor.Steps());
  ASSERT_FALSE(editor.Insert(Path({{Branch::Main, 1}, {Branch::Body, 0}}), Block(BlockKind::Assign, "I := I + 1")));
  states.push_back(editor.Steps());
  ASSERT_FALSE(editor.SetLoop(Path({{Branch::Main, 1}}), {LoopKind::While, "I < 4", "", "", "", ""}));
  states.push_back(editor.Steps());

  for (size_t k = states.size() - 1; k > 0; --k) {
    ASSERT_TRUE(editor.CanUndo());
    editor.Undo();
    EXPECT_EQ(editor.Steps(), states[k - 1]);
  }
  EXPECT_FALSE(editor.CanUndo());
  editor.Undo();  // nothing to undo: nothing changes
  EXPECT_EQ(editor.Steps(), states[0]);
  EXPECT_EQ(editor.Layout().Rows, 2);
  for (size_t k = 1; k < states.size(); ++k) {
    ASSERT_TRUE(editor.CanRedo());
    editor.Redo();
    EXPECT_EQ(editor.Steps(), states[k]);
  }
  EXPECT_FALSE(editor.CanRedo());
  // A new edit after an undo drops what could have been redone.
  editor.Undo();
  ASSERT_FALSE(editor.Insert(Path({{Branch::Main, 2}}), Block(BlockKind::Output, "I")));
  EXPECT_FALSE(editor.CanRedo());
  EXPECT_EQ(editor.Layout().Owner(editor.Layout().Rows - 1, 1).Part, CellPart::Block);
}

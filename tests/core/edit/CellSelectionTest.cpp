// The cells a learner selects while building: what each lets the learner do, and the cell that
// stands for a step, so that a step just put in is the one selected.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/edit/CellSelection.h"
#include "core/edit/SchemeEditor.h"

namespace {

StepPath Path(std::initializer_list<std::pair<Branch, size_t>> hops) { return StepPath{hops}; }

// Rows: 1 begin, 2 A := 1, 3 fork + the turn of its "нет" line, 4 X := 1 | empty place, 5 a
// "ДО" loop's head, 6 its empty body, 7 its end, 8 end.
SchemeEditor Sample() {
  SchemeEditor editor({});
  EXPECT_FALSE(editor.Insert(Path({{Branch::Main, 1}}), {BlockKind::Assign, "A := 1"_cp, {}, {}, {}, {}}));
  EXPECT_FALSE(editor.Insert(Path({{Branch::Main, 2}}), editor.NewStep(BlockKind::Fork)));
  EXPECT_FALSE(
      editor.Insert(Path({{Branch::Main, 2}, {Branch::Yes, 0}}), {BlockKind::Assign, "X := 1"_cp, {}, {}, {}, {}}));
  EXPECT_FALSE(editor.Insert(Path({{Branch::Main, 3}}), editor.NewStep(BlockKind::Loop, LoopKind::Until)));
  return editor;
}

}  // namespace

TEST(CellSelection, EachCellIsEditedAndTakenOutAsItsPartAllows) {
  const SchemeEditor editor = Sample();
  const SchemeLayout& layout = editor.Layout();
  struct Case {
    const char* cell;
    int r, c;
    BlockKind edited;
    bool removable;
  };
  const Case cases[] = {
      {"the begin block", 1, 1, BlockKind::None, false},
      {"an assignment", 2, 1, BlockKind::Assign, true},
      {"a fork's diamond", 3, 1, BlockKind::Fork, true},
      {"the turn of a fork's \"нет\" line, which stands for its fork", 3, 2, BlockKind::None, true},
      {"an empty place", 4, 2, BlockKind::None, false},
      {"a loop's head", 5, 1, BlockKind::Loop, true},
      {"a loop's end", 7, 1, BlockKind::LoopEnd, true},
      {"the end block", 8, 1, BlockKind::None, false},
      {"a cell outside the scheme", 1, 3, BlockKind::None, false},
  };
  for (const Case& k : cases) {
    const BlockKind kind = layout.Grid.Cell(k.r, k.c).Kind;
    EXPECT_EQ(EditedKind(layout.Owner(k.r, k.c), kind), k.edited) << k.cell;
    EXPECT_EQ(Removable(layout.Owner(k.r, k.c), kind), k.removable) << k.cell;
  }
}

TEST(CellSelection, AStepIsFoundAtItsBlockDiamondOrHead) {
  const SchemeEditor editor = Sample();
  using Cell = std::optional<std::pair<int, int>>;
  EXPECT_EQ(CellOfStep(editor.Layout(), Path({{Branch::Main, 2}})), Cell({3, 1}));
  EXPECT_EQ(CellOfStep(editor.Layout(), Path({{Branch::Main, 2}, {Branch::Yes, 0}})), Cell({4, 1}));
  EXPECT_EQ(CellOfStep(editor.Layout(), Path({{Branch::Main, 3}})), Cell({5, 1}));
  // An empty branch has a place, no step.
  EXPECT_EQ(CellOfStep(editor.Layout(), Path({{Branch::Main, 2}, {Branch::No, 0}})), std::nullopt);
}

/*
 * Tests saving the main scheme before a procedure call and restoring it afterwards.
 * SaveCallerContext stores the grid, cursor, variables, tables and scroll offsets, and through the
 * trace it saves the picture file and clears the background. RestoreCallerContext brings all of
 * these back, clears again and loads the picture. A save returns false on success and true, with a
 * message, when a caller is already saved. A restore without a saved caller changes nothing. Each
 * test compares against a second fixture built the same way and never touched.
 */
#include <gtest/gtest.h>

#include "ProcFixture.h"
#include "core/procs/CallerContext.h"

namespace {

using Texts = std::vector<std::string>;

// A main scheme in the middle of a run: a grid of three rows and two columns, the current cell,
// variables, tables and scroll offsets.
struct MainFixture : ProcFixture {
  // Cell (2,1) is the procedure call and the current cell, as during a run.
  MainFixture() {
    d.LastBlRow = 3;
    d.LastBlCol = 2;
    d.Blocks.Cell(1, 1) = BlockElem{BlockKind::Begin, "", ArrowKind::Straight, 0};
    d.Blocks.Cell(2, 1) = BlockElem{BlockKind::ProcCall, "P(Вход: Цел A)"_cp, ArrowKind::Join, 1};
    d.Blocks.Cell(2, 2) = BlockElem{BlockKind::Assign, "B := 1", ArrowKind::BranchEnd, 0};
    d.Blocks.Cell(3, 1) = BlockElem{BlockKind::End, "", ArrowKind::Straight, 0};
    d.CurRow = 2;
    d.CurCol = 1;
    Var("A", ElemType::Int, 4);
    Var("B", ElemType::Real, 0.25);
    Vect("V", ElemType::Real, {1, 2});
    Matr("M", ElemType::Int, {{11, 12}, {21, 22}});
    d.ScrollX = 35;
    d.ScrollY = 140;
    // The picture name is in the code page. The save and load lines of the trace carry it
    // unchanged.
    d.BmpFileName = "/tmp/раб/$$BmpTFile.bmp"_cp;
  }

  // Puts a procedure with data of its own in place of the main scheme.
  void EnterProcedure() {
    // The main scheme's data is cleared and the procedure's own data put in its place. The nonzero
    // parameter counts let the restore show that it resets them.
    ResetScheme(d);
    d.LastBlRow = 2;
    d.Blocks.Cell(1, 1) = BlockElem{BlockKind::ProcBegin, "P", ArrowKind::Straight, 0};
    d.Blocks.Cell(2, 1) = BlockElem{BlockKind::ProcEnd, "", ArrowKind::Straight, 0};
    d.CurRow = 1;
    d.CurCol = 1;
    Var("X", ElemType::Real, 9);
    Vect("T", ElemType::Int, {5, 6, 7});
    d.ParamVarCount = 1;
    d.ParamVectCount = 1;
    d.ScrollX = 0;
    d.ScrollY = 70;
  }
};

TEST(CallerContextTest, CallerComesBackExactlyAsItWas) {
  MainFixture f;
  const MainFixture before;
  EXPECT_FALSE(SaveCallerContext(f.d, f.trace));
  // The save sets this background and logs it. The restore later logs a second clear and the load,
  // in that order.
  EXPECT_EQ(f.d.BackColor, 0xE0F0FFu);
  EXPECT_EQ(f.trace.Calls, (Texts{"save " + "/tmp/раб/$$BmpTFile.bmp"_cp, "clear E0F0FF"}));

  f.EnterProcedure();
  RestoreCallerContext(f.d, f.trace);
  EXPECT_EQ(f.d.Blocks, before.d.Blocks);
  EXPECT_EQ(f.d.LastBlRow, 3);
  EXPECT_EQ(f.d.LastBlCol, 2);
  EXPECT_EQ(f.d.CurRow, 2);
  EXPECT_EQ(f.d.CurCol, 1);
  EXPECT_EQ(f.Store(), before.Store());
  EXPECT_EQ(f.d.ScrollX, 35);
  EXPECT_EQ(f.d.ScrollY, 140);
  EXPECT_EQ(f.d.ParamVarCount + f.d.ParamVectCount + f.d.ParamMatrCount, 0);
  EXPECT_EQ(f.d.BackColor, 0xE0E0E0u);
  EXPECT_EQ(f.trace.Calls, (Texts{"save " + "/tmp/раб/$$BmpTFile.bmp"_cp, "clear E0F0FF", "clear E0E0E0",
                                  "load " + "/tmp/раб/$$BmpTFile.bmp"_cp}));
  EXPECT_TRUE(f.Messages().empty());
}

TEST(CallerContextTest, SecondSaveIsRefusedAndKeepsTheMainScheme) {
  MainFixture f;
  const MainFixture before;
  ASSERT_FALSE(SaveCallerContext(f.d, f.trace));
  f.EnterProcedure();
  // The second save is refused. The trace keeps its two entries, so nothing was saved or cleared
  // again, and VarCount 1 shows the procedure's data still in place.
  EXPECT_TRUE(SaveCallerContext(f.d, f.trace));
  EXPECT_EQ(f.Messages(), Texts{"Ошибка !\r\rВызов процедуры из процедуры не допускается:\r"
                                "процедуру можно вызвать только из главного алгоритма."});
  EXPECT_EQ(f.trace.Calls.size(), 2u);
  EXPECT_EQ(f.d.VarCount, 1);  // the procedure stays in the grid

  // The restore still returns the main scheme kept by the first save.
  RestoreCallerContext(f.d, f.trace);
  EXPECT_EQ(f.d.Blocks, before.d.Blocks);
  EXPECT_EQ(f.Store(), before.Store());
}

TEST(CallerContextTest, RestoreWithoutSavedCallerChangesNothing) {
  MainFixture f;
  const MainFixture before;
  // Set so that a restore which wrongly acted would show it by resetting the count.
  f.d.ParamVarCount = 1;
  RestoreCallerContext(f.d, f.trace);
  EXPECT_EQ(f.d.Blocks, before.d.Blocks);
  EXPECT_EQ(f.Store(), before.Store());
  EXPECT_EQ(f.d.ParamVarCount, 1);
  EXPECT_TRUE(f.trace.Calls.empty());
}

TEST(CallerContextTest, CallerCanBeSavedAgainAfterReturning) {
  MainFixture f;
  ASSERT_FALSE(SaveCallerContext(f.d, f.trace));
  f.EnterProcedure();
  RestoreCallerContext(f.d, f.trace);
  // After a restore, a new save succeeds without a message, so returning releases the saved
  // caller.
  EXPECT_FALSE(SaveCallerContext(f.d, f.trace));
  EXPECT_TRUE(f.Messages().empty());
}

}  // namespace

// Schemes as lists of steps: laid out into the grid in the conventions of the given schemes,
// read back from it, and run by the engine as laid out.
#include <gtest/gtest.h>

#include <random>

#include "TestSupport.h"
#include "core/edit/SchemeLayout.h"
#include "core/edit/SchemeReading.h"
#include "core/examples/Course.h"
#include "core/examples/Examples.h"
#include "core/run/HeadlessRun.h"

namespace {

struct Grid {
  BlockGrid Cells;
  int Rows = 0, Cols = 0;
};

Grid AsGrid(const SchemeGrid& scheme) { return {scheme.Blocks, scheme.Rows, scheme.Cols}; }

// Cells as "kind text arrow level" rows, the way the recorded task files write them.
Grid GridOf(const std::vector<std::vector<BlockElem>>& rows) {
  Grid g;
  g.Rows = static_cast<int>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    g.Cols = std::max(g.Cols, static_cast<int>(rows[r].size()));
    for (size_t c = 0; c < rows[r].size(); ++c)
      g.Cells.Cell(static_cast<int>(r + 1), static_cast<int>(c + 1)) = rows[r][c];
  }
  return g;
}

BlockElem Cell(int kind, const char* text = "", int arrow = 0, int level = 0) {
  return {static_cast<uint8_t>(kind), W(text), static_cast<uint8_t>(arrow), static_cast<uint8_t>(level)};
}

SchemeStep Block(int kind, const char* text = "") { return {kind, W(text), {}, {}, {}, {}}; }
SchemeStep Fork(const char* cond, StepList yes, StepList no) { return {bkFork, W(cond), {}, yes, no, {}}; }
SchemeStep Loop(const char* head, const char* end, StepList body) { return {bkLoop, W(head), W(end), {}, {}, body}; }

void ExpectRoundTrip(const Grid& g) {
  SchemeReading reading = ReadSchemeSteps(g.Cells, g.Rows);
  ASSERT_FALSE(reading.Failed()) << reading.FaultRow << "," << reading.FaultCol;
  SchemeLayout layout;
  ASSERT_FALSE(LayOutScheme(reading.Steps, layout));
  EXPECT_EQ(layout.Rows, g.Rows);
  EXPECT_EQ(layout.Cols, g.Cols);
  for (int r = 1; r <= MaxRows; ++r)
    for (int c = 1; c <= MaxCols; ++c)
      EXPECT_EQ(layout.Grid.Cell(r, c), g.Cells.Cell(r, c)) << "cell " << r << "," << c;
}

}  // namespace

TEST(SchemeLayout, GivenSchemesReadBackAndLayOutCellForCell) {
  for (int n = 3; n <= 6; ++n) {
    SCOPED_TRACE(n);
    ExpectRoundTrip(AsGrid(FindExample(n)->Main));
  }
  // The loops of the recorded runs: a "ДЛЯ" loop with its exit line, and a "ДО" loop without.
  ExpectRoundTrip(GridOf({
      {Cell(bkBegin), Cell(bkNone)},
      {Cell(bkVarDecl, "Цел  I;  Вещ  S;"), Cell(bkNone)},
      {Cell(bkAssign, "S := 0"), Cell(bkNone)},
      {Cell(bkLoop, "3;L3;I;1;3;1", 0, 1), Cell(bkLoopExitTurn)},
      {Cell(bkAssign, "S := S + I*I", 0, 1), Cell(bkLoopExitLine)},
      {Cell(bkLoopEnd, "3;L3", 0, 1), Cell(bkLoopExitJoin)},
      {Cell(bkOutput, "S"), Cell(bkNone)},
      {Cell(bkEnd), Cell(bkNone)},
  }));
  ExpectRoundTrip(GridOf({
      {Cell(bkBegin)},
      {Cell(bkVarDecl, "Цел  I;  Вещ  ;")},
      {Cell(bkLoop, "2;L2;", 0, 1)},
      {Cell(bkAssign, "I := 7", 0, 1)},
      {Cell(bkLoopEnd, "2;L2;I > 0", 0, 1)},
      {Cell(bkEnd)},
  }));
  ExpectRoundTrip(GridOf(
      {{Cell(bkProcBegin, "Sq(Вход: Цел X; Выход: Цел Y)")}, {Cell(bkAssign, "Y := X * X")}, {Cell(bkProcEnd)}}));
}

TEST(SchemeLayout, CourseSchemesReadBackAndLayOutCellForCell) {
  const Course course = LoadCourse(std::filesystem::path(SCHEME_TEST_DATA) / ".." / "course");
  ASSERT_FALSE(course.Examples.empty());
  for (const CourseEntry& entry : course.Examples) {
    SCOPED_TRACE(entry.File.string());
    ExpectRoundTrip(AsGrid(entry.Example.Main));
    for (const SchemeGrid& procedure : entry.Example.Procedures) ExpectRoundTrip(AsGrid(procedure));
  }
}

TEST(SchemeLayout, NestedStepsGetTheirColumnsLinesAndLevels) {
  // A "ПОКА" loop around a fork: the exit line runs right of the fork's "нет" branch; the fork's
  // "да" branch is empty and a loop sits in its "нет" branch, with its own level in its column.
  StepList steps{
      Block(bkBegin),
      Loop("1;L1;I < 5", "1;L1", {Fork("I > 2", {}, {Loop("2;L2;", "2;L2;J > 0", {Block(bkAssign, "J := J - 1")})})}),
      Block(bkEnd)};
  SchemeLayout layout;
  ASSERT_FALSE(LayOutScheme(steps, layout));
  Grid expected = GridOf({
      {Cell(bkBegin), Cell(bkNone), Cell(bkNone)},
      {Cell(bkLoop, "1;L1;I < 5", 0, 1), Cell(bkForkLine), Cell(bkLoopExitTurn)},
      {Cell(bkFork, "I > 2", 0, 1), Cell(bkForkTurn), Cell(bkLoopExitLine)},
      {Cell(bkEmpty, "", 0, 1), Cell(bkLoop, "2;L2;", 0, 1), Cell(bkLoopExitLine)},
      {Cell(bkEmpty, "", 0, 1), Cell(bkAssign, "J := J - 1", 0, 1), Cell(bkLoopExitLine)},
      {Cell(bkEmpty, "", 0, 1), Cell(bkLoopEnd, "2;L2;J > 0", 0, 1), Cell(bkLoopExitLine)},
      {Cell(bkEmpty, "", arJoin, 1), Cell(bkEmpty, "", arBranchEnd), Cell(bkLoopExitLine)},
      {Cell(bkLoopEnd, "1;L1", 0, 1), Cell(bkJoinLine), Cell(bkLoopExitJoin)},
      {Cell(bkEnd), Cell(bkNone), Cell(bkNone)},
  });
  EXPECT_EQ(layout.Rows, expected.Rows);
  EXPECT_EQ(layout.Cols, expected.Cols);
  for (int r = 1; r <= expected.Rows; ++r)
    for (int c = 1; c <= expected.Cols; ++c)
      EXPECT_EQ(layout.Grid.Cell(r, c), expected.Cells.Cell(r, c)) << "cell " << r << "," << c;
  // What an editor finds in the cells.
  EXPECT_EQ(layout.Owner(3, 1).Part, CellPart::ForkHead);
  EXPECT_EQ(layout.Owner(4, 1).Part, CellPart::EmptyPlace);
  EXPECT_EQ(layout.Owner(4, 1).Path, (StepPath{{{Branch::Main, 1}, {Branch::Body, 0}, {Branch::Yes, 0}}}));
  EXPECT_EQ(layout.Owner(5, 2).Path,
            (StepPath{{{Branch::Main, 1}, {Branch::Body, 0}, {Branch::No, 0}, {Branch::Body, 0}}}));
  EXPECT_EQ(layout.Owner(7, 2).Path, (StepPath{{{Branch::Main, 1}, {Branch::Body, 0}, {Branch::No, 1}}}));
  EXPECT_EQ(layout.Owner(8, 1).Part, CellPart::LoopEnd);
  EXPECT_EQ(layout.Owner(2, 3).Part, CellPart::None);
}

TEST(SchemeLayout, StepsThatDoNotFitTheGridAreRefused) {
  StepList tall(MaxRows + 1, Block(bkAssign, "X := 1"));
  SchemeLayout layout;
  EXPECT_TRUE(LayOutScheme(tall, layout));
  StepList wide{Block(bkBegin)};
  for (int k = 0; k < MaxCols; ++k) wide = {Fork("A > B", wide, {Block(bkAssign, "X := 1")})};
  EXPECT_TRUE(LayOutScheme(wide, layout));
  tall.pop_back();
  EXPECT_FALSE(LayOutScheme(tall, layout));
  EXPECT_EQ(layout.Rows, MaxRows);
}

TEST(SchemeReading, GridsOutsideTheConventionsNameTheirFirstFaultyCell) {
  struct Case {
    const char* name;
    Grid grid;
    int row, col;
  };
  const Case cases[] = {
      {"a connector in the flow", GridOf({{Cell(bkBegin)}, {Cell(bkJoinLine)}, {Cell(bkEnd)}}), 2, 1},
      {"a fork without its turn", GridOf({{Cell(bkFork, "A > B"), Cell(bkAssign, "X := 1")}}), 1, 2},
      {"branches that end in different rows",
       GridOf({{Cell(bkFork, "A > B"), Cell(bkForkTurn)},
               {Cell(bkAssign, "X := 1", arJoin), Cell(bkAssign, "X := 2")},
               {Cell(bkEnd), Cell(bkEmpty, "", arBranchEnd)}}),
       3, 2},
      {"a branch that runs off the grid", GridOf({{Cell(bkFork, "A > B"), Cell(bkForkTurn)}}), 2, 1},
      {"a loop without its end", GridOf({{Cell(bkLoop, "2;L;", 0, 1)}, {Cell(bkAssign, "X := 1", 0, 1)}}), 3, 1},
  };
  for (const Case& c : cases) {
    SchemeReading reading = ReadSchemeSteps(c.grid.Cells, c.grid.Rows);
    EXPECT_EQ(std::make_pair(reading.FaultRow, reading.FaultCol), std::make_pair(c.row, c.col)) << c.name;
  }
}

namespace {

// A random scheme of blocks, forks and the three kinds of loop, nested up to `depth`.
StepList RandomSteps(std::mt19937& rng, int depth) {
  StepList steps;
  int count = static_cast<int>(rng() % 3);
  for (int k = 0; k < count; ++k) {
    int what = depth > 0 ? static_cast<int>(rng() % 5) : 0;
    if (what == 0)
      steps.push_back(Block(bkAssign, "X := X + 1"));
    else if (what == 1)
      steps.push_back(Block(bkOutput, "X"));
    else if (what == 2)
      steps.push_back(Fork("X > 2", RandomSteps(rng, depth - 1), RandomSteps(rng, depth - 1)));
    else
      steps.push_back(what == 3 ? Loop("1;L;X < 3", "1;L", RandomSteps(rng, depth - 1))
                                : Loop("2;L;", "2;L;X > 3", RandomSteps(rng, depth - 1)));
  }
  return steps;
}

}  // namespace

TEST(SchemeLayout, AnySchemeThatFitsReadsBackAsItsSteps) {
  std::mt19937 rng(20261215);
  int laidOut = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    StepList steps{Block(bkBegin)};
    for (SchemeStep& s : RandomSteps(rng, 4)) steps.push_back(std::move(s));
    steps.push_back(Block(bkEnd));
    SchemeLayout layout;
    if (LayOutScheme(steps, layout)) continue;
    ++laidOut;
    SchemeReading reading = ReadSchemeSteps(layout.Grid, layout.Rows);
    ASSERT_FALSE(reading.Failed()) << "trial " << trial;
    ASSERT_EQ(reading.Steps, steps) << "trial " << trial;
  }
  EXPECT_GT(laidOut, 1000);
}

// The engine walks a laid-out scheme as its structure says: odd numbers below 8 are summed by a
// "ДЛЯ" loop around a fork, and a "ПОКА" loop nested in a "нет" branch counts down.
TEST(SchemeLayout, TheEngineRunsALaidOutSchemeAsItsStructureSays) {
  StepList steps{
      Block(bkBegin),
      Block(bkVarDecl, "Цел  I, S, K;  Вещ  ;"),
      Block(bkAssign, "S := 0"),
      Block(bkAssign, "K := 0"),
      Loop("3;L1;I;1;7;1", "3;L1",
           {Fork("I MOD 2 = 1", {Block(bkAssign, "S := S + I")},
                 {Loop("1;L2;K < I", "1;L2", {Block(bkAssign, "K := K + 1")})})}),
      Block(bkOutput, "S, K"),
      Block(bkEnd),
  };
  SchemeLayout layout;
  ASSERT_FALSE(LayOutScheme(steps, layout));
  std::string task =
      "#LastBlRow = " + std::to_string(layout.Rows) + "\n#LastBlCol = " + std::to_string(layout.Cols) + "\n";
  for (int r = 1; r <= layout.Rows; ++r) {
    for (int c = 1; c <= layout.Cols; ++c) {
      const BlockElem& cell = layout.Grid.Cell(r, c);
      task += std::to_string(cell.Kind) + "\\ " + Utf8(cell.Text) + "\\ " + std::to_string(cell.Arrow) + "\\ " +
              std::to_string(cell.Level) + "\\\\" + (c < layout.Cols ? "  " : "");
    }
    task += "\n";
  }
  task += "!\n";
  TempDir dir;
  HeadlessRun run;
  run.TaskFile = dir.WriteProgramFile("task.txt", task);
  run.WorkingDir = W(dir.Path());
  std::vector<std::string> log = Utf8Lines(RunHeadless(run));
  for (const std::string& line : log) EXPECT_NE(line.rfind("message", 0), 0u) << line;
  std::string traces;
  for (const std::string& line : log)
    if (line.rfind("trace", 0) == 0) traces += line.substr(line.rfind('\t') + 1) + "|";
  EXPECT_NE(traces.find("S = 16|K = 6|"), std::string::npos) << traces;
}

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

// Holds a cell grid together with its used extent, so given schemes, hand-written grids and
// expected layouts are all compared in one shape.
struct Grid {
  BlockGrid Cells;
  int Rows = 0, Cols = 0;
};

Grid AsGrid(const SchemeGrid& scheme) { return {scheme.Blocks, scheme.Rows, scheme.Cols}; }

// Cells as "kind text arrow level" rows, the way the recorded task files write them.
Grid GridOf(const std::vector<std::vector<BlockElem>>& rows) {
  // Rows are numbered from 1 in the BlockGrid, so row index r goes to grid row r + 1. Cols is the
  // widest row: rows of two cells and one cell give Cols = 2, and the short row's second cell
  // keeps the grid's default.
  Grid g;
  g.Rows = static_cast<int>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    g.Cols = std::max(g.Cols, static_cast<int>(rows[r].size()));
    for (size_t c = 0; c < rows[r].size(); ++c)
      g.Cells.Cell(static_cast<int>(r + 1), static_cast<int>(c + 1)) = rows[r][c];
  }
  return g;
}

// The level is narrowed to uint8_t, and the arrow defaults to Straight, so most cells name only a
// kind and a text.
BlockElem Cell(BlockKind kind, const char* text = "", ArrowKind arrow = ArrowKind::Straight, int level = 0) {
  return {kind, Cp1251(text), arrow, static_cast<uint8_t>(level)};
}

// A plain block leaves its end text, both branches and the body empty.
SchemeStep Block(BlockKind kind, const char* text = "") { return {kind, Cp1251(text), {}, {}, {}, {}}; }
// The condition is the fork's text; "да" fills the fourth member and "нет" the fifth.
SchemeStep Fork(const char* cond, StepList yes, StepList no) {
  return {BlockKind::Fork, Cp1251(cond), {}, yes, no, {}};
}
// The head text and end text both belong to the one step, and the body fills the sixth member.
SchemeStep Loop(const char* head, const char* end, StepList body) {
  return {BlockKind::Loop, Cp1251(head), Cp1251(end), {}, {}, body};
}

// Reads the grid into steps, lays those steps out again, and expects the same extent and cells.
// Every cell of the full MaxRows × MaxCols grid is compared, not only the used part, so a stray
// cell outside the extent also fails. A failed read reports the row and column of the faulty cell.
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
  // Given examples 3 to 6 are checked through their main schemes.
  for (int n = 3; n <= 6; ++n) {
    SCOPED_TRACE(n);
    ExpectRoundTrip(AsGrid(FindExample(n)->Main));
  }
  // The loops of the recorded runs: a "ДЛЯ" loop with its exit line, and a "ДО" loop without.
  ExpectRoundTrip(GridOf({
      {Cell(BlockKind::Begin), Cell(BlockKind::None)},
      {Cell(BlockKind::VarDecl, "Цел  I;  Вещ  S;"), Cell(BlockKind::None)},
      {Cell(BlockKind::Assign, "S := 0"), Cell(BlockKind::None)},
      {Cell(BlockKind::Loop, "3;L3;I;1;3;1", ArrowKind::Straight, 1), Cell(BlockKind::LoopExitTurn)},
      {Cell(BlockKind::Assign, "S := S + I*I", ArrowKind::Straight, 1), Cell(BlockKind::LoopExitLine)},
      {Cell(BlockKind::LoopEnd, "3;L3", ArrowKind::Straight, 1), Cell(BlockKind::LoopExitJoin)},
      {Cell(BlockKind::Output, "S"), Cell(BlockKind::None)},
      {Cell(BlockKind::End), Cell(BlockKind::None)},
  }));
  // A "ДО" loop keeps its condition in the end cell and needs no exit line, so the scheme stays
  // one column wide.
  ExpectRoundTrip(GridOf({
      {Cell(BlockKind::Begin)},
      {Cell(BlockKind::VarDecl, "Цел  I;  Вещ  ;")},
      {Cell(BlockKind::Loop, "2;L2;", ArrowKind::Straight, 1)},
      {Cell(BlockKind::Assign, "I := 7", ArrowKind::Straight, 1)},
      {Cell(BlockKind::LoopEnd, "2;L2;I > 0", ArrowKind::Straight, 1)},
      {Cell(BlockKind::End)},
  }));
  // A procedure scheme opens with ProcBegin and closes with ProcEnd, with no Begin or End block.
  ExpectRoundTrip(GridOf({{Cell(BlockKind::ProcBegin, "Sq(Вход: Цел X; Выход: Цел Y)")},
                          {Cell(BlockKind::Assign, "Y := X * X")},
                          {Cell(BlockKind::ProcEnd)}}));
}

TEST(SchemeLayout, CourseSchemesReadBackAndLayOutCellForCell) {
  const Course course = LoadCourse(std::filesystem::path(SCHEME_TEST_DATA) / ".." / "course");
  // Without this check, an empty or misplaced course folder would let the loop below pass without
  // checking anything.
  ASSERT_FALSE(course.Examples.empty());
  for (const CourseEntry& entry : course.Examples) {
    SCOPED_TRACE(entry.File.string());
    ExpectRoundTrip(AsGrid(entry.Example.Main));
    // Procedures are separate grids, and each must round-trip on its own, like the main scheme.
    for (const SchemeGrid& procedure : entry.Example.Procedures) ExpectRoundTrip(AsGrid(procedure));
  }
}

TEST(SchemeLayout, NestedStepsGetTheirColumnsLinesAndLevels) {
  // A "ПОКА" loop around a fork: the exit line runs right of the fork's "нет" branch; the fork's
  // "да" branch is empty and a loop sits in its "нет" branch, with its own level in its column.
  StepList steps{Block(BlockKind::Begin),
                 Loop("1;L1;I < 5", "1;L1",
                      {Fork("I > 2", {}, {Loop("2;L2;", "2;L2;J > 0", {Block(BlockKind::Assign, "J := J - 1")})})}),
                 Block(BlockKind::End)};
  SchemeLayout layout;
  ASSERT_FALSE(LayOutScheme(steps, layout));
  // Column 1 holds the fork's empty "да" branch, column 2 holds its "нет" branch with the inner
  // loop, and column 3 carries the outer loop's exit line from the turn in row 2 to the join in
  // row 8.
  Grid expected = GridOf({
      {Cell(BlockKind::Begin), Cell(BlockKind::None), Cell(BlockKind::None)},
      {Cell(BlockKind::Loop, "1;L1;I < 5", ArrowKind::Straight, 1), Cell(BlockKind::ForkLine),
       Cell(BlockKind::LoopExitTurn)},
      {Cell(BlockKind::Fork, "I > 2", ArrowKind::Straight, 1), Cell(BlockKind::ForkTurn),
       Cell(BlockKind::LoopExitLine)},
      {Cell(BlockKind::Empty, "", ArrowKind::Straight, 1), Cell(BlockKind::Loop, "2;L2;", ArrowKind::Straight, 1),
       Cell(BlockKind::LoopExitLine)},
      {Cell(BlockKind::Empty, "", ArrowKind::Straight, 1),
       Cell(BlockKind::Assign, "J := J - 1", ArrowKind::Straight, 1), Cell(BlockKind::LoopExitLine)},
      {Cell(BlockKind::Empty, "", ArrowKind::Straight, 1),
       Cell(BlockKind::LoopEnd, "2;L2;J > 0", ArrowKind::Straight, 1), Cell(BlockKind::LoopExitLine)},
      {Cell(BlockKind::Empty, "", ArrowKind::Join, 1), Cell(BlockKind::Empty, "", ArrowKind::BranchEnd),
       Cell(BlockKind::LoopExitLine)},
      {Cell(BlockKind::LoopEnd, "1;L1", ArrowKind::Straight, 1), Cell(BlockKind::JoinLine),
       Cell(BlockKind::LoopExitJoin)},
      {Cell(BlockKind::End), Cell(BlockKind::None), Cell(BlockKind::None)},
  });
  // Only the expected extent is compared here, unlike in ExpectRoundTrip.
  EXPECT_EQ(layout.Rows, expected.Rows);
  EXPECT_EQ(layout.Cols, expected.Cols);
  for (int r = 1; r <= expected.Rows; ++r)
    for (int c = 1; c <= expected.Cols; ++c)
      EXPECT_EQ(layout.Grid.Cell(r, c), expected.Cells.Cell(r, c)) << "cell " << r << "," << c;
  // What an editor finds in the cells.
  EXPECT_EQ(layout.Owner(3, 1).Part, CellPart::ForkHead);
  EXPECT_EQ(layout.Owner(4, 1).Part, CellPart::EmptyPlace);
  // The empty place stands for index 0 of the empty "да" list, which is where a step inserted into
  // that branch would go.
  EXPECT_EQ(layout.Owner(4, 1).Path, (StepPath{{{Branch::Main, 1}, {Branch::Body, 0}, {Branch::Yes, 0}}}));
  // The assignment is step 0 of the inner loop's body, and that loop is step 0 of the fork's "нет"
  // branch.
  EXPECT_EQ(layout.Owner(5, 2).Path,
            (StepPath{{{Branch::Main, 1}, {Branch::Body, 0}, {Branch::No, 0}, {Branch::Body, 0}}}));
  // The branch-end cell owns the place just after the inner loop, index 1 in "нет".
  EXPECT_EQ(layout.Owner(7, 2).Path, (StepPath{{{Branch::Main, 1}, {Branch::Body, 0}, {Branch::No, 1}}}));
  EXPECT_EQ(layout.Owner(8, 1).Part, CellPart::LoopEnd);
  // Connector cells such as the exit turn belong to no step.
  EXPECT_EQ(layout.Owner(2, 3).Part, CellPart::None);
}

TEST(SchemeLayout, StepsThatDoNotFitTheGridAreRefused) {
  // With no Begin or End, this is one step past the row limit; a nonzero return means refused.
  StepList tall(MaxRows + 1, Block(BlockKind::Assign, "X := 1"));
  SchemeLayout layout;
  EXPECT_TRUE(LayOutScheme(tall, layout));
  StepList wide{Block(BlockKind::Begin)};
  // Each pass puts the previous list in the "да" branch of a new fork, whose "нет" branch needs
  // one more column, so MaxCols nestings cannot fit.
  for (int k = 0; k < MaxCols; ++k) wide = {Fork("A > B", wide, {Block(BlockKind::Assign, "X := 1")})};
  EXPECT_TRUE(LayOutScheme(wide, layout));
  // Exactly MaxRows steps still fit, and the same layout object is reused after the refusals.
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
  // Each grid breaks one convention. A fault can be reported one row below the grid, as for a
  // branch or a loop body that is still open at the last row.
  const Case cases[] = {
      {"a connector in the flow",
       GridOf({{Cell(BlockKind::Begin)}, {Cell(BlockKind::JoinLine)}, {Cell(BlockKind::End)}}), 2, 1},
      {"a fork without its turn", GridOf({{Cell(BlockKind::Fork, "A > B"), Cell(BlockKind::Assign, "X := 1")}}), 1, 2},
      {"branches that end in different rows",
       GridOf({{Cell(BlockKind::Fork, "A > B"), Cell(BlockKind::ForkTurn)},
               {Cell(BlockKind::Assign, "X := 1", ArrowKind::Join), Cell(BlockKind::Assign, "X := 2")},
               {Cell(BlockKind::End), Cell(BlockKind::Empty, "", ArrowKind::BranchEnd)}}),
       3, 2},
      {"a branch that runs off the grid", GridOf({{Cell(BlockKind::Fork, "A > B"), Cell(BlockKind::ForkTurn)}}), 2, 1},
      {"a loop without its end",
       GridOf({{Cell(BlockKind::Loop, "2;L;", ArrowKind::Straight, 1)},
               {Cell(BlockKind::Assign, "X := 1", ArrowKind::Straight, 1)}}),
       3, 1},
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
  // Each list has zero to two steps, so empty branches and empty loop bodies come up often.
  int count = static_cast<int>(rng() % 3);
  for (int k = 0; k < count; ++k) {
    // At depth 0 the choice is forced to 0, so nesting stops with assignments.
    int what = depth > 0 ? static_cast<int>(rng() % 5) : 0;
    if (what == 0)
      steps.push_back(Block(BlockKind::Assign, "X := X + 1"));
    else if (what == 1)
      steps.push_back(Block(BlockKind::Output, "X"));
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
  // A fixed seed makes every trial reproducible by its number.
  std::mt19937 rng(20261215);
  int laidOut = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    StepList steps{Block(BlockKind::Begin)};
    for (SchemeStep& s : RandomSteps(rng, 4)) steps.push_back(std::move(s));
    steps.push_back(Block(BlockKind::End));
    SchemeLayout layout;
    // Schemes too tall or too wide are skipped, and only those that lay out are read back.
    if (LayOutScheme(steps, layout)) continue;
    ++laidOut;
    SchemeReading reading = ReadSchemeSteps(layout.Grid, layout.Rows);
    ASSERT_FALSE(reading.Failed()) << "trial " << trial;
    // Reading must give back exactly the steps that were laid out, empty branches and bodies
    // included.
    ASSERT_EQ(reading.Steps, steps) << "trial " << trial;
  }
  // More than half of the 2000 trials must fit, so the test cannot pass by skipping nearly
  // everything.
  EXPECT_GT(laidOut, 1000);
}

// The engine walks a laid-out scheme as its structure says: odd numbers below 8 are summed by a
// "ДЛЯ" loop around a fork, and a "ПОКА" loop nested in a "нет" branch counts down.
TEST(SchemeLayout, TheEngineRunsALaidOutSchemeAsItsStructureSays) {
  StepList steps{
      Block(BlockKind::Begin),
      Block(BlockKind::VarDecl, "Цел  I, S, K;  Вещ  ;"),
      Block(BlockKind::Assign, "S := 0"),
      Block(BlockKind::Assign, "K := 0"),
      Loop("3;L1;I;1;7;1", "3;L1",
           {Fork("I MOD 2 = 1", {Block(BlockKind::Assign, "S := S + I")},
                 {Loop("1;L2;K < I", "1;L2", {Block(BlockKind::Assign, "K := K + 1")})})}),
      Block(BlockKind::Output, "S, K"),
      Block(BlockKind::End),
  };
  SchemeLayout layout;
  ASSERT_FALSE(LayOutScheme(steps, layout));
  std::string task =
      "#LastBlRow = " + std::to_string(layout.Rows) + "\n#LastBlCol = " + std::to_string(layout.Cols) + "\n";
  for (int r = 1; r <= layout.Rows; ++r) {
    for (int c = 1; c <= layout.Cols; ++c) {
      const BlockElem& cell = layout.Grid.Cell(r, c);
      task += std::to_string(ToUnderlying(cell.Kind)) + "\\ " + Utf8(cell.Text) + "\\ " +
              std::to_string(ToUnderlying(cell.Arrow)) + "\\ " + std::to_string(cell.Level) + "\\\\" +
              (c < layout.Cols ? "  " : "");
    }
    task += "\n";
  }
  task += "!\n";
  TempDir dir;
  HeadlessRun run;
  run.TaskFile = dir.WriteProgramFile("task.txt", task);
  run.WorkingDir = Cp1251(dir.Path());
  std::vector<std::string> log = Utf8Lines(RunHeadless(run));
  // The idiom rfind(x, 0) == 0 means "starts with". No log line may start with "message".
  for (const std::string& line : log) EXPECT_NE(line.rfind("message", 0), 0u) << line;
  std::string traces;
  for (const std::string& line : log)
    if (line.rfind("trace", 0) == 0) traces += line.substr(line.rfind('\t') + 1) + "|";
  EXPECT_NE(traces.find("S = 16|K = 6|"), std::string::npos) << traces;
}

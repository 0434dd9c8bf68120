/*
 * Lays a step tree out onto the block grid. The size functions measure each step in cells. Placer
 * walks the tree from cell (1, 1) and writes each cell's kind, text, arrow and loop level, along
 * with the step path that owns the cell. Placing relies on the measured heights and widths to find
 * where the next step and a fork's "нет" column start, so the two must agree. Cells that fall
 * outside the grid are skipped and only raise a flag, which LayOutScheme returns.
 */
#include "core/edit/SchemeLayout.h"

#include <algorithm>
#include <array>

#include "core/model/Text1251.h"

namespace {

// Declared ahead because step sizes and list sizes call each other through forks and loops.
int ListWidth(const StepList& steps);
int ListHeight(const StepList& steps);

// A branch of a fork needs an empty place of its own for its end arrow when it has no step or
// ends in a fork or loop.
bool NeedsEndPlace(const StepList& branch) { return branch.empty() || IsCompound(branch.back()); }

// Example: a branch ending in a two-row fork is 3 rows high, the fork plus the end place; an empty
// branch is 1 row, its lone empty place.
int BranchHeight(const StepList& branch) { return ListHeight(branch) + (NeedsEndPlace(branch) ? 1 : 0); }

// A loop with an empty body still takes one row for the empty place of its body.
int BodyHeight(const StepList& body) { return std::max(1, ListHeight(body)); }

// A fork is as wide as its two branches side by side; a loop with an exit line at its head adds
// one column for that line.
int StepWidth(const SchemeStep& step) {
  if (step.Kind == BlockKind::Fork) return ListWidth(step.Yes) + ListWidth(step.No);
  if (step.Kind == BlockKind::Loop) return ListWidth(step.Body) + (ExitsAtHead(step) ? 1 : 0);
  return 1;
}

// A fork is its head row plus its taller branch, whose last row is the join row; a loop is its
// head and end rows around its body. Example: a fork with one block in each branch is 1 + max(1,
// 1) = 2 rows.
int StepHeight(const SchemeStep& step) {
  if (step.Kind == BlockKind::Fork) return 1 + std::max(BranchHeight(step.Yes), BranchHeight(step.No));
  if (step.Kind == BlockKind::Loop) return 2 + BodyHeight(step.Body);
  return 1;
}

int ListWidth(const StepList& steps) {
  // Starts at 1 so that an empty list still reserves the column its empty place needs.
  int width = 1;
  for (const SchemeStep& step : steps) width = std::max(width, StepWidth(step));
  return width;
}

int ListHeight(const StepList& steps) {
  int height = 0;
  for (const SchemeStep& step : steps) height += StepHeight(step);
  return height;
}

class Placer {
 public:
  explicit Placer(SchemeLayout& layout) : layout_(layout) {}

  // Set by Put when any cell falls outside the grid; placement goes on with the remaining cells.
  bool overflow = false;

  // Places the list from (r, c) down; `listPath` is the path of its first step.
  void PlaceList(const StepList& steps, int r, int c, const StepPath& listPath) {
    for (size_t i = 0; i < steps.size(); ++i) {
      PlaceStep(steps[i], r, c, WithIndex(listPath, i));
      r += StepHeight(steps[i]);
    }
  }

 private:
  // A level of -1 takes the count of loops open in column c, so a loop's head and end share a
  // level and a loop nested in the same column gets one more. Owners is row-major from 0: cell (r,
  // c) is at (r - 1) * MaxCols + (c - 1).
  void Put(int r, int c, BlockKind kind, const std::string& text, CellPart part, const StepPath& path, int level = -1) {
    if (!InGrid(r, c)) {
      overflow = true;
      return;
    }
    BlockElem& cell = layout_.Grid.Cell(r, c);
    cell.Kind = kind;
    cell.Text = text;
    cell.Arrow = ArrowKind::Straight;
    cell.Level = static_cast<uint8_t>(level >= 0 ? level : loopsInColumn_[static_cast<size_t>(c)]);
    layout_.Owners[static_cast<size_t>((r - 1) * MaxCols + (c - 1))] = {part, path};
    // Rows and Cols only grow, to the farthest cell placed.
    layout_.Rows = std::max(layout_.Rows, r);
    layout_.Cols = std::max(layout_.Cols, c);
  }

  // Connector cells always get level 0 and belong to no step unless a part and path are given.
  void Line(int r, int c, BlockKind kind, CellPart part = CellPart::None, const StepPath& path = {}) {
    Put(r, c, kind, "", part, path, 0);
  }

  void SetArrow(int r, int c, ArrowKind arrow) {
    if (InGrid(r, c)) layout_.Grid.Cell(r, c).Arrow = arrow;
  }

  void PlaceStep(const SchemeStep& step, int r, int c, const StepPath& path) {
    if (step.Kind == BlockKind::Fork)
      PlaceFork(step, r, c, path);
    else if (step.Kind == BlockKind::Loop)
      PlaceLoop(step, r, c, path);
    else
      Put(r, c, step.Kind, step.Text, CellPart::Block, path);
  }

  // The "нет" column starts right after the "да" branch's width, and the head row is filled with
  // lines up to the turn. Example 6: the fork at (4, 1) has a two-column "да" branch, so it turns
  // at (4, 3) with a line at (4, 2).
  void PlaceFork(const SchemeStep& fork, int r, int c, const StepPath& path) {
    Put(r, c, BlockKind::Fork, fork.Text, CellPart::ForkHead, path);
    int noColumn = c + ListWidth(fork.Yes);
    for (int k = c + 1; k < noColumn; ++k) Line(r, k, BlockKind::ForkLine);
    Line(r, noColumn, BlockKind::ForkTurn, CellPart::NoBranchStart, path);
    // The join row is the fork's last row. In that example it is 4 + 4 - 1 = 7, since each branch
    // is a two-row fork plus an end place.
    int joinRow = r + StepHeight(fork) - 1;
    PlaceBranch(fork.Yes, r + 1, c, joinRow, ArrowKind::Join, Into(path, Branch::Yes, 0));
    PlaceBranch(fork.No, r + 1, noColumn, joinRow, ArrowKind::BranchEnd, Into(path, Branch::No, 0));
    // The join line fills only the columns between the two branches' columns.
    for (int k = c + 1; k < noColumn; ++k) Line(joinRow, k, BlockKind::JoinLine, CellPart::ForkJoin, path);
  }

  // The branch's steps, then empty places down to the join row, the last carrying the arrow.
  void PlaceBranch(const StepList& branch, int r, int c, int joinRow, ArrowKind endArrow, const StepPath& listPath) {
    // Example: an empty "нет" branch starting at row 6 with join row 6 gets one empty place in row
    // 6, which takes BranchEnd. The end places' path indexes just past the branch's last step,
    // where a new step would go.
    PlaceList(branch, r, c, listPath);
    int next = r + ListHeight(branch);
    StepPath end = WithIndex(listPath, branch.size());
    for (int k = next; k <= joinRow; ++k) Put(k, c, BlockKind::Empty, "", CellPart::EmptyPlace, end);
    SetArrow(joinRow, c, endArrow);
  }

  void PlaceLoop(const SchemeStep& loop, int r, int c, const StepPath& path) {
    // Raised before the head and lowered after the end, so the head, the body's cells in this
    // column and the end all carry this loop's depth. ReadLoop relies on this to pair a head with
    // the end of equal level.
    int& depth = loopsInColumn_[static_cast<size_t>(std::clamp(c, 0, MaxCols))];
    ++depth;
    Put(r, c, BlockKind::Loop, loop.Text, CellPart::LoopHead, path);
    StepPath body = Into(path, Branch::Body, 0);
    if (loop.Body.empty())
      Put(r + 1, c, BlockKind::Empty, "", CellPart::EmptyPlace, body);
    else
      PlaceList(loop.Body, r + 1, c, body);
    // The end row lies just below the body, or below the body's single empty place.
    int endRow = r + StepHeight(loop) - 1;
    Put(endRow, c, BlockKind::LoopEnd, loop.EndText, CellPart::LoopEnd, path);
    --depth;
    // The exit column lies just right of the body's widest step, in the extra column StepWidth
    // counted for this loop.
    if (ExitsAtHead(loop)) PlaceExitLine(r, c, endRow, c + ListWidth(loop.Body));
  }

  // Out of the head to the right on the upper line, down column `exitColumn`, and back left on
  // the lower line into the loop's end.
  void PlaceExitLine(int headRow, int c, int endRow, int exitColumn) {
    // The columns between the loop and its exit column get lines on both the head row and the end
    // row.
    for (int k = c + 1; k < exitColumn; ++k) {
      Line(headRow, k, BlockKind::ForkLine);
      Line(endRow, k, BlockKind::JoinLine);
    }
    Line(headRow, exitColumn, BlockKind::LoopExitTurn);
    for (int k = headRow + 1; k < endRow; ++k) Line(k, exitColumn, BlockKind::LoopExitLine);
    Line(endRow, exitColumn, BlockKind::LoopExitJoin);
  }

  SchemeLayout& layout_;
  // Indexed by column number.
  std::array<int, MaxCols + 1> loopsInColumn_{};  // loops whose return line runs down the column
};

}  // namespace

bool LayOutScheme(const StepList& steps, SchemeLayout& layout) {
  // Reset first, so no cell of an earlier layout lingers and Rows and Cols start from 0.
  layout = SchemeLayout{};
  Placer placer(layout);
  // The main list's path starts with a Main hop; PlaceList sets its index for each step.
  placer.PlaceList(steps, 1, 1, StepPath{{{Branch::Main, 0}}});
  return placer.overflow;
}

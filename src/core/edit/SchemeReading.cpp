/*
 * Rebuilds the step tree from a grid by walking column 1 downward. Each step reader returns the
 * row below what it consumed, and forks and loops recurse into their branch columns and body.
 * Every loop stops once a fault is recorded, and only the first faulty cell is kept, so a partial
 * step list comes back alongside it.
 */
#include "core/edit/SchemeReading.h"

#include <algorithm>

namespace {

bool EndsScheme(BlockKind kind) { return kind == BlockKind::End || kind == BlockKind::ProcEnd; }

class Reader {
 public:
  Reader(const BlockGrid& grid, int rows, SchemeReading& out) : grid_(grid), rows_(rows), out_(out) {}

  // The main list: down to the end block, or past the last row.
  StepList ReadMain() {
    StepList steps;
    int r = 1;
    // Besides an end block or the last used row, an empty cell in column 1 also ends the scheme.
    while (!out_.Failed() && r <= rows_) {
      const BlockElem& cell = grid_.Cell(r, 1);
      if (cell.Kind == BlockKind::None) break;
      r = ReadStep(r, 1, steps);
      // Tested after the step is read, so the end block itself is kept in the list.
      if (EndsScheme(cell.Kind)) break;
    }
    return steps;
  }

 private:
  // Keeps only the first fault and always returns true.
  bool Fail(int r, int c) {
    if (!out_.Failed()) {
      out_.FaultRow = r;
      out_.FaultCol = c;
    }
    return true;
  }

  const BlockElem* CellAt(int r, int c) {
    if (!InGrid(r, c) || r > rows_) {
      // A cell past the grid or the used rows is a fault, recorded at the nearest cell inside the
      // grid.
      Fail(std::min(r, MaxRows), std::min(c, MaxCols));
      return nullptr;
    }
    return &grid_.Cell(r, c);
  }

  // Reads the step at (r, c) into `steps`; returns the row below it.
  int ReadStep(int r, int c, StepList& steps) {
    const BlockElem* cell = CellAt(r, c);
    if (!cell) return r + 1;
    if (cell->Kind == BlockKind::Fork) return ReadFork(r, c, steps);
    if (cell->Kind == BlockKind::Loop) return ReadLoop(r, c, steps);
    // Any other kind here, such as a connector cell where a step should start, breaks the
    // conventions.
    if (!IsSimpleBlock(cell->Kind)) {
      Fail(r, c);
      return r + 1;
    }
    steps.push_back({cell->Kind, cell->Text, {}, {}, {}, {}});
    return r + 1;
  }

  int ReadFork(int r, int c, StepList& steps) {
    // The "нет" column is the ForkTurn reached after a run of ForkLine cells on the head row.
    int noColumn = c + 1;
    while (const BlockElem* cell = CellAt(r, noColumn)) {
      if (cell->Kind == BlockKind::ForkTurn) break;
      if (cell->Kind != BlockKind::ForkLine) {
        Fail(r, noColumn);
        break;
      }
      ++noColumn;
    }
    SchemeStep fork{BlockKind::Fork, grid_.Cell(r, c).Text, {}, {}, {}, {}};
    int yesEnd = ReadBranch(r + 1, c, ArrowKind::Join, fork.Yes);
    int noEnd = ReadBranch(r + 1, noColumn, ArrowKind::BranchEnd, fork.No);
    // Both branches must end in the same row; otherwise the fault is placed at the lower end.
    if (yesEnd != noEnd) Fail(std::max(yesEnd, noEnd), yesEnd > noEnd ? c : noColumn);
    steps.push_back(std::move(fork));
    // Example 4: "да" ends at (6, 1) with Join. "нет" ends at (6, 2), an empty place with
    // BranchEnd that is then dropped. The fork returns row 7 and has an empty "нет" branch.
    return yesEnd + 1;
  }

  // A branch's steps down to the cell with its end arrow; the empty places at its end are
  // layout, not steps. Returns the row of the end cell.
  int ReadBranch(int r, int c, ArrowKind endArrow, StepList& branch) {
    while (!out_.Failed()) {
      const BlockElem* cell = CellAt(r, c);
      if (!cell) break;
      bool simple = IsSimpleBlock(cell->Kind);
      int next = ReadStep(r, c, branch);
      // Only a simple cell can end the branch; the arrow of a fork or loop head is not looked at.
      if (simple && cell->Arrow == endArrow) {
        while (!branch.empty() && branch.back().Kind == BlockKind::Empty) branch.pop_back();
        return r;
      }
      // Inside a branch, a simple cell with any other arrow is a fault.
      if (simple && cell->Arrow != ArrowKind::Straight) Fail(r, c);
      r = next;
    }
    return r;
  }

  int ReadLoop(int r, int c, StepList& steps) {
    const BlockElem& head = grid_.Cell(r, c);
    SchemeStep loop{BlockKind::Loop, head.Text, {}, {}, {}, {}};
    int row = r + 1;
    while (!out_.Failed()) {
      const BlockElem* cell = CellAt(row, c);
      if (!cell) break;
      // Loops nested in the same column have their ends at a higher level, so those ends are
      // consumed by their own ReadLoop.
      if (cell->Kind == BlockKind::LoopEnd && cell->Level == head.Level) {
        loop.EndText = cell->Text;
        break;
      }
      row = ReadStep(row, c, loop.Body);
    }
    // A body of one empty place is an empty body, matching how layout writes one.
    if (loop.Body.size() == 1 && loop.Body.front().Kind == BlockKind::Empty) loop.Body.clear();
    steps.push_back(std::move(loop));
    return row + 1;
  }

  const BlockGrid& grid_;
  int rows_;
  SchemeReading& out_;
};

}  // namespace

SchemeReading ReadSchemeSteps(const BlockGrid& grid, int rows) {
  SchemeReading reading;
  Reader reader(grid, rows, reading);
  reading.Steps = reader.ReadMain();
  return reading;
}

#include "core/examples/SchemeStructure.h"

#include <set>
#include <utility>
#include <vector>

#include "core/examples/ExampleFileMessages.h"
#include "core/model/SchemeData.h"

namespace M = ExampleFileMessages;

namespace {

using Place = std::pair<int, int>;  // row, column

class StructureWalk {
 public:
  StructureWalk(const SchemeGrid& scheme, bool procedure) : scheme_(scheme), procedure_(procedure) {}

  std::optional<StructureFault> Walk() {
    std::vector<Place> pending = {{1, 1}};
    while (!pending.empty() && !fault_) {
      const Place place = pending.back();
      pending.pop_back();
      if (!visited_.insert(place).second) continue;
      for (const Place& next : Successors(place)) pending.push_back(next);
    }
    return fault_;
  }

 private:
  // The cell at (row, col), an empty one outside the grid.
  const BlockElem& At(int row, int col) const {
    static const BlockElem none;
    return InGrid(row, col) ? scheme_.Blocks.Cell(row, col) : none;
  }
  const BlockElem& At(const Place& p) const { return At(p.first, p.second); }

  std::vector<Place> Fail(const Place& cell, std::string reason) {
    if (!fault_) fault_ = StructureFault{cell.first, cell.second, std::move(reason)};
    return {};
  }

  // Where a run can go from the block at `cell`; each way leads to a block the engine executes.
  std::vector<Place> Successors(const Place& cell) {
    const auto [row, col] = cell;
    const BlockKind kind = At(cell).Kind;
    if (kind == BlockKind::End || kind == BlockKind::ProcEnd) {
      if ((kind == BlockKind::ProcEnd) != procedure_) return Fail(cell, M::WrongEndBlock(row, col));
      return {};
    }
    const std::vector<Place> ways = Ways(cell);
    for (const auto& [r, c] : ways) {
      if (fault_) return {};
      if (r > scheme_.Rows || c < 1 || c > scheme_.Cols) return Fail(cell, M::LeadsOffTheScheme(row, col));
      if (!IsBlock(At(r, c).Kind)) return Fail(cell, M::NoBlockOnTheWay(row, col, r, c));
    }
    return ways;
  }

  std::vector<Place> Ways(const Place& cell) {
    switch (At(cell).Kind) {
      case BlockKind::Fork:
        return ForkWays(cell);
      case BlockKind::Loop:
        return LoopHeadWays(cell);
      case BlockKind::LoopEnd:
        return LoopEndWays(cell);
      default:
        return {Below(cell)};
    }
  }

  // Down; a branch that ends on the left first goes along its join line to the join column.
  Place Below(const Place& cell) const {
    const auto [row, col] = cell;
    int c = col;
    const ArrowKind arrow = At(cell).Arrow;
    if (arrow == ArrowKind::BranchEnd || arrow == ArrowKind::Pass) {
      do {
        --c;
      } while (c >= 1 && IsOnJoinLine(row, c));
    }
    return {row + 1, c};
  }

  bool IsOnJoinLine(int row, int col) const {
    const BlockElem& cell = At(row, col);
    return cell.Arrow == ArrowKind::Pass || cell.Kind == BlockKind::JoinLine;
  }

  std::vector<Place> ForkWays(const Place& fork) {
    const auto [row, col] = fork;
    int turn = col + 1;
    while (turn <= scheme_.Cols && At(row, turn).Kind == BlockKind::ForkLine) ++turn;
    if (At(row, turn).Kind != BlockKind::ForkTurn) return Fail(fork, M::ForkWithoutTurn(row, col));
    return {{row + 1, col}, {row + 1, turn}};
  }

  // Into the body, and past the loop's end for a loop whose condition is checked at its head.
  std::vector<Place> LoopHeadWays(const Place& head) {
    const auto [row, col] = head;
    const int level = At(head).Level;
    for (int r = row + 1; r <= scheme_.Rows; ++r) {
      const BlockElem& cell = At(r, col);
      if (cell.Kind == BlockKind::LoopEnd && cell.Level == level) return {{row + 1, col}, {r + 1, col}};
    }
    return Fail(head, M::LoopWithoutEnd(row, col, level));
  }

  // Back to the head, and on down for a loop whose condition is checked at its end.
  std::vector<Place> LoopEndWays(const Place& end) {
    const auto [row, col] = end;
    const int level = At(end).Level;
    for (int r = row - 1; r >= 1; --r) {
      const BlockElem& cell = At(r, col);
      if (cell.Kind == BlockKind::Loop && cell.Level == level) return {{r, col}, {row + 1, col}};
    }
    return Fail(end, M::LoopEndWithoutHead(row, col, level));
  }

  const SchemeGrid& scheme_;
  const bool procedure_;
  std::set<Place> visited_;
  std::optional<StructureFault> fault_;
};

}  // namespace

std::optional<StructureFault> CheckSchemeStructure(const SchemeGrid& scheme, bool procedure) {
  return StructureWalk(scheme, procedure).Walk();
}

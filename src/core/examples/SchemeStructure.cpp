#include "core/examples/SchemeStructure.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/examples/ExampleFileMessages.h"
#include "core/model/SchemeData.h"

namespace M = ExampleFileMessages;

namespace {

using Place = std::pair<int, int>;  // row, column

bool IsExecuted(BlockKind kind) {
  switch (kind) {
    case BlockKind::Begin:
    case BlockKind::End:
    case BlockKind::Input:
    case BlockKind::Output:
    case BlockKind::Assign:
    case BlockKind::TableDecl:
    case BlockKind::VarDecl:
    case BlockKind::ProcCall:
    case BlockKind::Empty:
    case BlockKind::Fork:
    case BlockKind::Loop:
    case BlockKind::LoopEnd:
    case BlockKind::ProcBegin:
    case BlockKind::ProcEnd:
      return true;
    default:
      return false;
  }
}

class StructureWalk {
 public:
  StructureWalk(const ExampleScheme& scheme, bool procedure) : scheme_(scheme), procedure_(procedure) {
    for (const ExampleCell& cell : scheme.Cells) cells_[{cell.Row, cell.Col}] = &cell;
  }

  std::optional<StructureFault> Walk() {
    std::vector<Place> pending = {{1, 1}};
    while (!pending.empty() && !fault_) {
      const Place place = pending.back();
      pending.pop_back();
      if (!visited_.insert(place).second) continue;
      for (const Place& next : Successors(*At(place.first, place.second))) pending.push_back(next);
    }
    return fault_;
  }

 private:
  const ExampleCell* At(int row, int col) const {
    auto it = cells_.find({row, col});
    return it == cells_.end() ? nullptr : it->second;
  }
  BlockKind KindAt(int row, int col) const {
    const ExampleCell* cell = At(row, col);
    return cell ? cell->Kind : BlockKind::None;
  }

  std::vector<Place> Fail(const ExampleCell& cell, std::string reason) {
    if (!fault_) fault_ = StructureFault{cell.Row, cell.Col, std::move(reason)};
    return {};
  }

  // Where a run can go from the block `cell`; each way leads to a block the engine executes.
  std::vector<Place> Successors(const ExampleCell& cell) {
    if (cell.Kind == BlockKind::End || cell.Kind == BlockKind::ProcEnd) {
      if ((cell.Kind == BlockKind::ProcEnd) != procedure_) return Fail(cell, M::WrongEndBlock(cell.Row, cell.Col));
      return {};
    }
    const std::vector<Place> ways = Ways(cell);
    for (const auto& [row, col] : ways) {
      if (fault_) return {};
      if (row > scheme_.Rows || col < 1 || col > scheme_.Cols)
        return Fail(cell, M::LeadsOffTheScheme(cell.Row, cell.Col));
      if (!IsExecuted(KindAt(row, col))) return Fail(cell, M::NoBlockOnTheWay(cell.Row, cell.Col, row, col));
    }
    return ways;
  }

  std::vector<Place> Ways(const ExampleCell& cell) {
    switch (cell.Kind) {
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
  Place Below(const ExampleCell& cell) const {
    int c = cell.Col;
    if (cell.Arrow == ArrowKind::BranchEnd || cell.Arrow == ArrowKind::Pass) {
      do {
        --c;
      } while (c >= 1 && IsOnJoinLine(cell.Row, c));
    }
    return {cell.Row + 1, c};
  }

  bool IsOnJoinLine(int row, int col) const {
    const ExampleCell* cell = At(row, col);
    return cell && (cell->Arrow == ArrowKind::Pass || cell->Kind == BlockKind::JoinLine);
  }

  std::vector<Place> ForkWays(const ExampleCell& fork) {
    int turn = fork.Col + 1;
    while (turn <= scheme_.Cols && KindAt(fork.Row, turn) == BlockKind::ForkLine) ++turn;
    if (KindAt(fork.Row, turn) != BlockKind::ForkTurn) return Fail(fork, M::ForkWithoutTurn(fork.Row, fork.Col));
    return {{fork.Row + 1, fork.Col}, {fork.Row + 1, turn}};
  }

  // Into the body, and past the loop's end for a loop whose condition is checked at its head.
  std::vector<Place> LoopHeadWays(const ExampleCell& head) {
    for (int row = head.Row + 1; row <= scheme_.Rows; ++row) {
      const ExampleCell* cell = At(row, head.Col);
      if (cell && cell->Kind == BlockKind::LoopEnd && cell->Level == head.Level)
        return {{head.Row + 1, head.Col}, {row + 1, head.Col}};
    }
    return Fail(head, M::LoopWithoutEnd(head.Row, head.Col, head.Level));
  }

  // Back to the head, and on down for a loop whose condition is checked at its end.
  std::vector<Place> LoopEndWays(const ExampleCell& end) {
    for (int row = end.Row - 1; row >= 1; --row) {
      const ExampleCell* cell = At(row, end.Col);
      if (cell && cell->Kind == BlockKind::Loop && cell->Level == end.Level) return {{row, end.Col}, {end.Row + 1, end.Col}};
    }
    return Fail(end, M::LoopEndWithoutHead(end.Row, end.Col, end.Level));
  }

  const ExampleScheme& scheme_;
  const bool procedure_;
  std::map<Place, const ExampleCell*> cells_;
  std::set<Place> visited_;
  std::optional<StructureFault> fault_;
};

}  // namespace

std::optional<StructureFault> CheckSchemeStructure(const ExampleScheme& scheme, bool procedure) {
  return StructureWalk(scheme, procedure).Walk();
}

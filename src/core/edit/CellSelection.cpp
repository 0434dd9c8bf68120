#include "core/edit/CellSelection.h"

int EditedKind(const CellOwner& owner, int cellKind) {
  switch (owner.Part) {
    case CellPart::Block:
      return cellKind == bkBegin || cellKind == bkEnd || cellKind == bkProcEnd || cellKind == bkEmpty ? bkNone
                                                                                                      : cellKind;
    case CellPart::ForkHead:
      return bkFork;
    case CellPart::LoopHead:
      return bkLoop;
    case CellPart::LoopEnd:
      return bkLoopEnd;
    default:
      return bkNone;
  }
}

bool Removable(const CellOwner& owner, int cellKind) {
  if (owner.Part == CellPart::Block) return cellKind != bkBegin && cellKind != bkEnd && cellKind != bkProcEnd;
  return owner.Part != CellPart::None && owner.Part != CellPart::EmptyPlace;
}

std::optional<std::pair<int, int>> CellOfStep(const SchemeLayout& layout, const StepPath& path) {
  for (int r = 1; r <= layout.Rows; ++r)
    for (int c = 1; c <= layout.Cols; ++c) {
      const CellOwner& owner = layout.Owner(r, c);
      const bool head =
          owner.Part == CellPart::Block || owner.Part == CellPart::ForkHead || owner.Part == CellPart::LoopHead;
      if (head && owner.Path == path) return std::pair{r, c};
    }
  return std::nullopt;
}

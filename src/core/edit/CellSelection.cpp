/*
 * Maps a selected cell's owner part and block kind to what the editor may do with it, and scans
 * the layout for the cell a step's path starts at.
 */
#include "core/edit/CellSelection.h"

BlockKind EditedKind(const CellOwner& owner, BlockKind cellKind) {
  switch (owner.Part) {
    case CellPart::Block:
      // A block cell is edited by its own kind, except for the begin, end, procedure-end and Empty
      // cells, which give None.
      return cellKind == BlockKind::Begin || cellKind == BlockKind::End || cellKind == BlockKind::ProcEnd ||
                     cellKind == BlockKind::Empty
                 ? BlockKind::None
                 : cellKind;
    case CellPart::ForkHead:
      return BlockKind::Fork;
    case CellPart::LoopHead:
      return BlockKind::Loop;
    case CellPart::LoopEnd:
      return BlockKind::LoopEnd;
    default:
      return BlockKind::None;
  }
}

bool Removable(const CellOwner& owner, BlockKind cellKind) {
  if (owner.Part == CellPart::Block)
    return cellKind != BlockKind::Begin && cellKind != BlockKind::End && cellKind != BlockKind::ProcEnd;
  // For cells that are not blocks, only None and EmptyPlace stay. Any other part, such as a fork's
  // diamond or a loop's end, can be taken out.
  return owner.Part != CellPart::None && owner.Part != CellPart::EmptyPlace;
}

std::optional<std::pair<int, int>> CellOfStep(const SchemeLayout& layout, const StepPath& path) {
  // Scans rows and then columns from 1 and returns the first head cell whose path matches. A
  // loop's end cell is never matched, so a loop is found by its head.
  for (int r = 1; r <= layout.Rows; ++r)
    for (int c = 1; c <= layout.Cols; ++c) {
      const CellOwner& owner = layout.Owner(r, c);
      const bool head =
          owner.Part == CellPart::Block || owner.Part == CellPart::ForkHead || owner.Part == CellPart::LoopHead;
      if (head && owner.Path == path) return std::pair{r, c};
    }
  return std::nullopt;
}

/*
 * Keeps each scheme's prepared cells in a flat table of MaxRows × MaxCols slots, made at first
 * use, each slot made on demand.
 */
#include "core/run/PreparedBlocks.h"

namespace {

template <typename T>
void AddNames(std::vector<std::string>& names, std::vector<ElemType>& types, std::span<const T> table) {
  for (const T& entry : table) {
    names.push_back(entry.Name);
    types.push_back(entry.Typ);
  }
}

}  // namespace

void PreparedBlocks::Clear() {
  for (Scheme& s : schemes_) s = Scheme{};
}

PreparedCell& PreparedBlocks::Cell(int scheme, int row, int col) {
  std::vector<std::unique_ptr<PreparedCell>>& cells = schemes_[static_cast<size_t>(scheme)].Cells;
  if (cells.empty()) cells.resize(MaxRows * MaxCols);
  // Rows and columns count from 1: cell (2, 3) is slot (2 - 1) * MaxCols + 2.
  std::unique_ptr<PreparedCell>& cell = cells[static_cast<size_t>((row - 1) * MaxCols + (col - 1))];
  if (!cell) cell = std::make_unique<PreparedCell>();
  return *cell;
}

void PreparedBlocks::CheckNames(int scheme, const ExprTables& tables) {
  NameList now;
  AddNames(now.Names, now.Types, tables.Vars);
  // Without the empty names a variable A and a vector A of the same type would give equal lists;
  // with them [A, "", ""] differs from ["", A, ""].
  now.Names.emplace_back();  // the tables' kinds kept apart
  AddNames(now.Names, now.Types, tables.Vects);
  now.Names.emplace_back();
  AddNames(now.Names, now.Types, tables.Matrs);
  Scheme& s = schemes_[static_cast<size_t>(scheme)];
  if (now == s.PreparedOver) return;
  s.Cells.clear();
  s.PreparedOver = std::move(now);
}

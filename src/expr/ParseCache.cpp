/*
 * Keeps parsed expression trees, one map for formulas and one for conditions, keyed by the
 * expression text. The trees are valid only for the variable, vector and matrix names they were
 * parsed against. Find refuses to answer when those names differ. Keep drops every tree and
 * records the new names when the names differ or kMaxTrees trees are held. Each thread gets its
 * own cache through ThreadParseCache.
 */
#include "expr/ParseCache.h"

#include <algorithm>

namespace {

constexpr size_t kMaxTrees = 4096;  // a bound on the memory a long session of edits can take

// True only when both lists have the same length and each name matches, in order.
template <typename T>
bool NamesEqual(const std::vector<std::string>& names, std::span<const T> table) {
  return std::equal(names.begin(), names.end(), table.begin(), table.end(),
                    [](const std::string& name, const T& entry) { return name == entry.Name; });
}

template <typename T>
void CopyNames(std::vector<std::string>& names, std::span<const T> table) {
  names.resize(table.size());
  for (size_t i = 0; i < table.size(); ++i) names[i] = table[i].Name;
}

}  // namespace

bool ParseCache::SameNames(const ExprTables& tables) const {
  return NamesEqual(varNames_, tables.Vars) && NamesEqual(vectNames_, tables.Vects) && NamesEqual(matrNames_, tables.Matrs);
}

void ParseCache::TakeNames(const ExprTables& tables) {
  CopyNames(varNames_, tables.Vars);
  CopyNames(vectNames_, tables.Vects);
  CopyNames(matrNames_, tables.Matrs);
}

// A change in the names makes every stored tree unusable, so the result is null even when the text
// is stored. The map is not cleared here; that is left to Keep.
const ExprNode* ParseCache::Find(ParsedKind kind, std::string_view text, const ExprTables& tables) {
  if (!SameNames(tables)) return nullptr;
  Trees& trees = TreesOf(kind);
  auto it = trees.find(text);
  return it == trees.end() ? nullptr : it->second.get();
}

// Clearing destroys the trees behind every pointer returned earlier, so those pointers must not be
// used after a Keep that clears. At most kMaxTrees trees are ever held, because the check comes
// before the insert. A text already stored has its tree replaced.
const ExprNode* ParseCache::Keep(ParsedKind kind, std::string_view text, const ExprTables& tables, ExprTree tree) {
  if (!SameNames(tables) || formulas_.size() + conditions_.size() >= kMaxTrees) {
    formulas_.clear();
    conditions_.clear();
    TakeNames(tables);
  }
  ExprTree& kept = TreesOf(kind)[std::string(text)];
  kept = std::move(tree);
  return kept.get();
}

ParseCache& ThreadParseCache() {
  thread_local ParseCache cache;
  return cache;
}

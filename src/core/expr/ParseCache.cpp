/*
 * Keeps parsed expression trees in one map per ParsedKind, keyed by text and valid only for the
 * table names TakeNames copied. Find checks an eight-slot ring of recent hits before the map. Keep
 * first clears everything when the names changed or the maps are full, then stores. Ring entries
 * point into map nodes, so they are forgotten together with them.
 */
#include "core/expr/ParseCache.h"

#include <algorithm>

#include "core/model/Text1251.h"

namespace {

// Counted over both maps together; reaching it clears every tree, not just the oldest.
constexpr size_t kMaxTrees = 4096;  // a bound on the memory a long session of edits can take

// Names must match in count and in order: the same names swapped count as different tables.
template <typename T>
bool NamesEqual(const std::vector<std::string>& names, std::span<const T> table) {
  if (names.size() != table.size()) return false;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] != table[i].Name) return false;
  return true;
}

template <typename T>
void CopyNames(std::vector<std::string>& names, std::span<const T> table) {
  names.resize(table.size());
  for (size_t i = 0; i < table.size(); ++i) names[i] = table[i].Name;
}

}  // namespace

bool ParseCache::SameNames(const ExprTables& tables) const {
  return NamesEqual(varNames_, tables.Vars) && NamesEqual(vectNames_, tables.Vects) &&
         NamesEqual(matrNames_, tables.Matrs);
}

void ParseCache::TakeNames(const ExprTables& tables) {
  CopyNames(varNames_, tables.Vars);
  CopyNames(vectNames_, tables.Vects);
  CopyNames(matrNames_, tables.Matrs);
}

const ExprNode* ParseCache::Find(ParsedKind kind, std::string_view text, const ExprTables& tables) {
  if (!SameNames(tables)) return nullptr;
  for (const Recent& r : recent_)
    if (r.Tree && r.Kind == kind && *r.Text == text) return r.Tree;
  Trees& trees = TreesOf(kind);
  auto it = trees.find(text);
  if (it == trees.end()) return nullptr;
  Remember(kind, it->first, it->second.get());
  return it->second.get();
}

const ExprNode* ParseCache::Keep(ParsedKind kind, std::string_view text, const ExprTables& tables, ExprTree tree) {
  if (!SameNames(tables) || formulas_.size() + conditions_.size() >= kMaxTrees) {
    Clear();
    TakeNames(tables);
  }
  // try_emplace leaves an existing entry in place, so for a text already kept the new tree is
  // dropped and the kept one returned.
  auto [it, added] = TreesOf(kind).try_emplace(std::string(text), std::move(tree));
  Remember(kind, it->first, it->second.get());
  return it->second.get();
}

void ParseCache::Remember(ParsedKind kind, const std::string& text, const ExprNode* tree) {
  // The key's address stays valid while its node exists, since unordered_map does not move nodes
  // when it rehashes.
  recent_[nextRecent_] = {kind, &text, tree};
  nextRecent_ = (nextRecent_ + 1) % recent_.size();
}

void ParseCache::Clear() {
  recent_.fill({});
  formulas_.clear();
  conditions_.clear();
}

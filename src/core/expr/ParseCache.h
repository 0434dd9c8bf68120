// The trees of expression texts already parsed. A successful parse depends on nothing but the
// text, whether it is a formula or a condition, and the names of the tables in their order, so
// a tree parsed once is reused while those names stay the same: the engine meets the same block
// texts on every turn of a loop. Texts that fail to parse are never kept; they are parsed again
// and report their error every time.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/expr/ExprTables.h"
#include "core/expr/ExprTree.h"

enum class ParsedKind : uint8_t { Formula, Condition };

class ParseCache {
 public:
  // Forgets every tree.
  void Clear();
  // The tree of `text` parsed over tables with these names, or null when it is not kept.
  const ExprNode* Find(ParsedKind kind, std::string_view text, const ExprTables& tables);
  // Keeps the tree of a successful parse of `text` over `tables`; returns the kept tree.
  const ExprNode* Keep(ParsedKind kind, std::string_view text, const ExprTables& tables, ExprTree tree);

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Trees = std::unordered_map<std::string, ExprTree, TextHash, std::equal_to<>>;

  // The trees used last, looked at before the maps: a loop evaluates the same few texts on
  // every turn. They point into the maps and are forgotten when the maps are cleared.
  struct Recent {
    ParsedKind Kind = ParsedKind::Formula;
    const std::string* Text = nullptr;
    const ExprNode* Tree = nullptr;
  };
  void Remember(ParsedKind kind, const std::string& text, const ExprNode* tree);

  bool SameNames(const ExprTables& tables) const;
  void TakeNames(const ExprTables& tables);
  Trees& TreesOf(ParsedKind kind) { return kind == ParsedKind::Formula ? formulas_ : conditions_; }

  std::vector<std::string> varNames_, vectNames_, matrNames_;
  Trees formulas_, conditions_;
  std::array<Recent, 8> recent_{};
  size_t nextRecent_ = 0;
};

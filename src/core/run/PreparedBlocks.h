// What the engine keeps of the cells' texts for one run: each cell's text is analysed at its
// first execution and the prepared form kept with the cell, with its step comment once shown,
// one set for the main scheme and one for each procedure. The forms depend on the names (and
// types) of the tables they were analysed over: when a declaration changes them, the forms of
// that scheme are dropped. Nothing outlives the run: the engine clears them when a run starts.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/blocks/Assignment.h"
#include "core/blocks/ForLoop.h"
#include "core/blocks/InOutList.h"
#include "core/blocks/LoopText.h"
#include "core/expr/ExprTables.h"
#include "core/texts/GuidanceTexts.h"

// A loop head or end: its text, the counter of a "ДЛЯ" head, the condition of the others.
struct PreparedLoop {
  PreparedLoopText Text;
  PreparedCounter Counter;
  PreparedExpr Condition;
};

// The prepared form of one cell, of the kind its block needs.
using PreparedBlock = std::variant<std::monostate, PreparedAssign, PreparedLoop, PreparedExpr, PreparedList>;

// What is kept of one cell: its prepared form, and its step comment where that is the same at
// every execution (none until first shown), with the form the view keeps of it.
struct PreparedCell {
  PreparedBlock Form;
  ShownParagraph Comment;
};

class PreparedBlocks {
 public:
  // Drops every form: a run starts.
  void Clear();

  // The form of cell (row, col) of scheme `scheme` (0 the main scheme, k procedure k), empty
  // at first.
  template <typename Form>
  Form& Of(int scheme, int row, int col) {
    PreparedBlock& form = Cell(scheme, row, col).Form;
    if (!std::holds_alternative<Form>(form)) form.emplace<Form>();
    return std::get<Form>(form);
  }
  // The step comment kept with cell (row, col) of scheme `scheme`, none at first.
  ShownParagraph& CommentOf(int scheme, int row, int col) { return Cell(scheme, row, col).Comment; }

  // Drops the forms of `scheme` when the names and types of `tables` are not those they were
  // prepared over.
  void CheckNames(int scheme, const ExprTables& tables);

 private:
  // The names and types of the tables in their order.
  struct NameList {
    std::vector<std::string> Names;
    std::vector<ElemType> Types;
    bool operator==(const NameList&) const = default;
  };
  struct Scheme {
    std::vector<std::unique_ptr<PreparedCell>> Cells;
    NameList PreparedOver;
  };

  // The cell, made at its first use.
  PreparedCell& Cell(int scheme, int row, int col);

  std::array<Scheme, MaxProcs + 1> schemes_;
};

// A scheme as a learner builds it: a list of steps, where a step is a block, a fork with its two
// branches, or a loop with its body. The grid of cells, with its connector cells, arrow codes
// and loop levels, is laid out from this structure (SchemeLayout.h) and read back into it
// (SchemeReading.h), so that an editor never has to deal with arrows.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/model/SchemeData.h"

struct SchemeStep;
using StepList = std::vector<SchemeStep>;

struct SchemeStep {
  BlockKind Kind = BlockKind::None;  // the block kind; BlockKind::Fork for a fork, BlockKind::Loop for a loop
  std::string Text;                  // the block's text, the fork's condition, the loop head's text
  std::string EndText;               // the text of a loop's end cell
  StepList Yes, No;                  // a fork's "да" and "нет" branches
  StepList Body;                     // a loop's body
  bool operator==(const SchemeStep&) const = default;
};

// Whether a step is laid out over several cells.
inline bool IsCompound(const SchemeStep& step) { return step.Kind == BlockKind::Fork || step.Kind == BlockKind::Loop; }

// A "ПОКА" or "ДЛЯ" loop, whose exit line leaves its head to the right.
bool ExitsAtHead(const SchemeStep& loop);

enum class Branch { Main, Yes, No, Body };

// Where a step sits: its index in the scheme's list, then for each fork or loop on the way the
// branch taken and the index in it.
struct StepPath {
  std::vector<std::pair<Branch, size_t>> Hops;
  bool operator==(const StepPath&) const = default;
};

// The path one hop deeper: into `branch` of the step at `path`, at `index`.
StepPath Into(const StepPath& path, Branch branch, size_t index = 0);
// The same list, another index: the next step after `path`, or place `index` of its list.
StepPath After(const StepPath& path);
StepPath WithIndex(const StepPath& path, size_t index);

// The list that a path's last hop indexes, or nullptr when the path leads nowhere.
StepList* ListOf(StepList& steps, const StepPath& path);
// The step a path leads to, or nullptr.
SchemeStep* StepAt(StepList& steps, const StepPath& path);
const SchemeStep* StepAt(const StepList& steps, const StepPath& path);

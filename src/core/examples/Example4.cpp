// Worked example 4: the larger of two numbers, partial branching.
#include "core/examples/Examples.h"
#include "core/model/SchemeData.h"

// The "нет" branch has no step, so (6, 2) is an empty place holding BranchEnd beside the Join of
// (6, 1). Reading drops it again and gives an empty branch. The assignment in row 4 comes before
// the fork.
const WorkedExample& Example4() {
  static const WorkedExample ex{
      4,
      "  Даны  два  числа  A  и  B.  Требуется  выбрать  большее  из  них.  Используйте  неполное  ветвление.  ",
      {"A(цел) = 5; B(цел) = 13; -> C(цел) = 13;"},
      280,
      false,
      SchemeOfCells(8, 2,
                    {
                        {1, 1, BlockKind::Begin, ""},
                        {2, 1, BlockKind::VarDecl, "Цел  A, B, C;  Вещ  ;"},
                        {3, 1, BlockKind::Input, "A, B"},
                        {4, 1, BlockKind::Assign, "C := A"},
                        {5, 1, BlockKind::Fork, "B > A"},
                        {5, 2, BlockKind::ForkTurn, ""},
                        {6, 1, BlockKind::Assign, "C := B", ArrowKind::Join},
                        {6, 2, BlockKind::Empty, "", ArrowKind::BranchEnd},
                        {7, 1, BlockKind::Output, "C"},
                        {8, 1, BlockKind::End, ""},
                    })};
  // Every call returns a reference to the same object.
  return ex;
}

// Worked example 6: the largest of three values, nested branching.
#include "core/examples/Examples.h"
#include "core/model/SchemeData.h"

// The outer fork's branches are forks themselves, each two columns wide, so its turn is at (4, 3)
// past a line at (4, 2). Each branch is a two-row inner fork plus an end place, so the outer fork
// spans rows 4 to 7. Row 7 holds the two end places, with Join and BranchEnd, and the join line at
// (7, 2) between them.
const WorkedExample& Example6() {
  static const WorkedExample ex{
      6,
      "  Найти  наибольшее  значение  среди  трех  величин:  A,  B,  C.  Используйте  вложенные  ветвления.  ",
      {"A(цел) = 5; B(цел) = 13;  C(цел) = 9; -> D(цел) = 120;"},
      710,
      true,
      SchemeOfCells(9, 4,
                    {
                        {1, 1, BlockKind::Begin, ""},
                        {2, 1, BlockKind::VarDecl, "Цел  A, B, C, D;  Вещ  ;"},
                        {3, 1, BlockKind::Input, "A, B, C"},
                        {4, 1, BlockKind::Fork, "A > B"},
                        {4, 2, BlockKind::ForkLine, ""},
                        {4, 3, BlockKind::ForkTurn, ""},
                        {5, 1, BlockKind::Fork, "A > C"},
                        {5, 2, BlockKind::ForkTurn, ""},
                        {5, 3, BlockKind::Fork, "B > C"},
                        {5, 4, BlockKind::ForkTurn, ""},
                        {6, 1, BlockKind::Assign, "D := A", ArrowKind::Join},
                        {6, 2, BlockKind::Assign, "D := C", ArrowKind::BranchEnd},
                        {6, 3, BlockKind::Assign, "D := B", ArrowKind::Join},
                        {6, 4, BlockKind::Assign, "D := C", ArrowKind::BranchEnd},
                        {7, 1, BlockKind::Empty, "", ArrowKind::Join},
                        {7, 2, BlockKind::JoinLine, ""},
                        {7, 3, BlockKind::Empty, "", ArrowKind::BranchEnd},
                        {8, 1, BlockKind::Output, "D"},
                        {9, 1, BlockKind::End, ""},
                    })};
  // Built on the first call and then returned by reference.
  return ex;
}

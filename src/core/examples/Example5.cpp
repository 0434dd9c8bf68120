// Worked example 5: the largest of three values, two branchings one after the other.
#include "core/examples/Examples.h"
#include "core/model/SchemeData.h"

// Two forks stand one below the other in column 1, each two rows tall. The first covers rows 4 and
// 5 and has one assignment in each branch. The second covers rows 6 and 7, and its "нет" branch is
// empty: an empty place with BranchEnd at (7, 2). Reading the first fork returns row 6, the row
// below its join, so the second fork is read from there, and the output follows in row 8. Both
// forks turn in column 2, since each "да" branch is one column wide.
const WorkedExample& Example5() {
  static const WorkedExample ex{5,
                                "  Найти  наибольшее  значение  среди  трех  величин:  A,  B,  C.  Используйте  два  "
                                "последовательных  ветвления.  ",
                                {"A(цел) = 5; B(цел) = 13;  C(цел) = 9; -> D(цел) = 120;"},
                                360,
                                false,
                                SchemeOfCells(9, 2,
                                              {
                                                  {1, 1, BlockKind::Begin, ""},
                                                  {2, 1, BlockKind::VarDecl, "Цел  A, B, C, D;  Вещ  ;"},
                                                  {3, 1, BlockKind::Input, "A, B, C"},
                                                  {4, 1, BlockKind::Fork, "A > B"},
                                                  {4, 2, BlockKind::ForkTurn, ""},
                                                  {5, 1, BlockKind::Assign, "D := A", ArrowKind::Join},
                                                  {5, 2, BlockKind::Assign, "D := B", ArrowKind::BranchEnd},
                                                  {6, 1, BlockKind::Fork, "C > D"},
                                                  {6, 2, BlockKind::ForkTurn, ""},
                                                  {7, 1, BlockKind::Assign, "D := C", ArrowKind::Join},
                                                  {7, 2, BlockKind::Empty, "", ArrowKind::BranchEnd},
                                                  {8, 1, BlockKind::Output, "D"},
                                                  {9, 1, BlockKind::End, ""},
                                              })};
  // The object is built once and every call shares it.
  return ex;
}

// Worked example 3: the larger of two numbers, full branching.
#include "core/examples/Examples.h"
#include "core/model/SchemeData.h"

// Built once, on the first call, as a function-local static. The scheme is 7 rows by 2 columns:
// the fork at (4, 1) turns straight into column 2. Each branch is one assignment in row 5, whose
// Join and BranchEnd arrows make row 5 the join row.
const WorkedExample& Example3() {
  static const WorkedExample ex{
      3,
      "  Даны  два  числа  A  и  B.  Требуется  выбрать  большее  из  них.  Используйте  полное  ветвление.  ",
      {"A(цел) = 5; B(цел) = 13; -> C(цел) = 13;"},
      360,
      false,
      SchemeOfCells(7, 2,
                    {
                        {1, 1, BlockKind::Begin, ""},
                        {2, 1, BlockKind::VarDecl, "Цел  A, B, C;  Вещ  ;"},
                        {3, 1, BlockKind::Input, "A, B"},
                        {4, 1, BlockKind::Fork, "A > B"},
                        {4, 2, BlockKind::ForkTurn, ""},
                        {5, 1, BlockKind::Assign, "C := A", ArrowKind::Join},
                        {5, 2, BlockKind::Assign, "C := B", ArrowKind::BranchEnd},
                        {6, 1, BlockKind::Output, "C"},
                        {7, 1, BlockKind::End, ""},
                    })};
  // Every call returns a reference to the same object.
  return ex;
}

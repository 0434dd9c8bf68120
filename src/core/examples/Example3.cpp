// Worked example 3: the larger of two numbers, full branching.
#include "core/examples/Examples.h"
#include "core/model/SchemeData.h"

const WorkedExample& Example3() {
  static const WorkedExample ex{
      3,
      "  Даны  два  числа  A  и  B.  Требуется  выбрать  большее  из  них.  Используйте  полное  ветвление.  ",
      {"A(цел) = 5; B(цел) = 13; -> C(цел) = 13;"},
      360,
      false,
      SchemeOfCells(7, 2,
                    {
                        {1, 1, bkBegin, "", 0},
                        {2, 1, bkVarDecl, "Цел  A, B, C;  Вещ  ;", 0},
                        {3, 1, bkInput, "A, B", 0},
                        {4, 1, bkFork, "A > B", 0},
                        {4, 2, bkForkTurn, "", 0},
                        {5, 1, bkAssign, "C := A", arJoin},
                        {5, 2, bkAssign, "C := B", arBranchEnd},
                        {6, 1, bkOutput, "C", 0},
                        {7, 1, bkEnd, "", 0},
                    })};
  return ex;
}

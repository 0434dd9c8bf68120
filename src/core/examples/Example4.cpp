// Worked example 4: the larger of two numbers, partial branching.
#include "core/examples/Examples.h"
#include "core/model/SchemeData.h"

const WorkedExample& Example4() {
  static const WorkedExample ex{
      4,
      "  Даны  два  числа  A  и  B.  Требуется  выбрать  большее  из  них.  Используйте  неполное  ветвление.  ",
      {"A(цел) = 5; B(цел) = 13; -> C(цел) = 13;"},
      280,
      false,
      SchemeOfCells(8, 2,
                    {
                        {1, 1, bkBegin, "", 0},
                        {2, 1, bkVarDecl, "Цел  A, B, C;  Вещ  ;", 0},
                        {3, 1, bkInput, "A, B", 0},
                        {4, 1, bkAssign, "C := A", 0},
                        {5, 1, bkFork, "B > A", 0},
                        {5, 2, bkForkTurn, "", 0},
                        {6, 1, bkAssign, "C := B", arJoin},
                        {6, 2, bkEmpty, "", arBranchEnd},
                        {7, 1, bkOutput, "C", 0},
                        {8, 1, bkEnd, "", 0},
                    })};
  return ex;
}

// Worked example 6: the largest of three values, nested branching.
#include "core/examples/Examples.h"
#include "core/model/SchemeData.h"

const WorkedExample& Example6() {
  static const WorkedExample ex{
      6,
      "  Найти  наибольшее  значение  среди  трех  величин:  A,  B,  C.  Используйте  вложенные  ветвления.  ",
      {"A(цел) = 5; B(цел) = 13;  C(цел) = 9; -> D(цел) = 120;"},
      710,
      true,
      SchemeOfCells(9, 4,
                    {
                        {1, 1, bkBegin, "", 0},
                        {2, 1, bkVarDecl, "Цел  A, B, C, D;  Вещ  ;", 0},
                        {3, 1, bkInput, "A, B, C", 0},
                        {4, 1, bkFork, "A > B", 0},
                        {4, 2, bkForkLine, "", 0},
                        {4, 3, bkForkTurn, "", 0},
                        {5, 1, bkFork, "A > C", 0},
                        {5, 2, bkForkTurn, "", 0},
                        {5, 3, bkFork, "B > C", 0},
                        {5, 4, bkForkTurn, "", 0},
                        {6, 1, bkAssign, "D := A", arJoin},
                        {6, 2, bkAssign, "D := C", arBranchEnd},
                        {6, 3, bkAssign, "D := B", arJoin},
                        {6, 4, bkAssign, "D := C", arBranchEnd},
                        {7, 1, bkEmpty, "", arJoin},
                        {7, 2, bkJoinLine, "", 0},
                        {7, 3, bkEmpty, "", arBranchEnd},
                        {8, 1, bkOutput, "D", 0},
                        {9, 1, bkEnd, "", 0},
                    })};
  return ex;
}

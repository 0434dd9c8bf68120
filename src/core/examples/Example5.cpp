// Worked example 5: the largest of three values, two branchings one after the other.
#include "core/examples/Examples.h"
#include "core/model/SchemeData.h"

const WorkedExample& Example5() {
  static const WorkedExample ex{5,
                                "  Найти  наибольшее  значение  среди  трех  величин:  A,  B,  C.  Используйте  два  "
                                "последовательных  ветвления.  ",
                                {"A(цел) = 5; B(цел) = 13;  C(цел) = 9; -> D(цел) = 120;"},
                                360,
                                false,
                                SchemeOfCells(9, 2,
                                              {
                                                  {1, 1, bkBegin, "", 0},
                                                  {2, 1, bkVarDecl, "Цел  A, B, C, D;  Вещ  ;", 0},
                                                  {3, 1, bkInput, "A, B, C", 0},
                                                  {4, 1, bkFork, "A > B", 0},
                                                  {4, 2, bkForkTurn, "", 0},
                                                  {5, 1, bkAssign, "D := A", arJoin},
                                                  {5, 2, bkAssign, "D := B", arBranchEnd},
                                                  {6, 1, bkFork, "C > D", 0},
                                                  {6, 2, bkForkTurn, "", 0},
                                                  {7, 1, bkAssign, "D := C", arJoin},
                                                  {7, 2, bkEmpty, "", arBranchEnd},
                                                  {8, 1, bkOutput, "D", 0},
                                                  {9, 1, bkEnd, "", 0},
                                              })};
  return ex;
}

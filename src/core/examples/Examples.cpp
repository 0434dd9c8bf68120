/*
 * Maps 3..6 to the address of the matching compiled-in example by a switch; any other number gives
 * nullptr.
 */
#include "core/examples/Examples.h"

const WorkedExample* FindExample(int number) {
  switch (number) {
    case 3:
      return &Example3();
    case 4:
      return &Example4();
    case 5:
      return &Example5();
    case 6:
      return &Example6();
    default:
      return nullptr;
  }
}

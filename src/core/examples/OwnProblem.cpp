/*
 * Builds the own-problem example for a section and recognises such an example by its empty test
 * lines.
 */
#include "core/examples/OwnProblem.h"

#include "core/model/SchemeData.h"

WorkedExample OwnProblem(int section) {
  WorkedExample ex{};
  ex.Number = 0;
  ex.ProblemText =
      "  Придумайте задачу сами.  Постройте для неё схему (пункт меню \"Разработка\") и проверьте её на своих "
      "данных (пункт меню \"Свои данные\").  ";
  ex.CenteringWidth = 180;
  ex.ClampPicLeft = true;
  // A 2-row, 1-column grid holding only begin at (1, 1) and end at (2, 1), the least a main scheme
  // needs.
  ex.Main = SchemeOfCells(2, 1, {{1, 1, BlockKind::Begin, ""}, {2, 1, BlockKind::End, ""}});
  ex.Section = section;
  ex.Title = OwnProblemTitle();
  return ex;
}

// Any example with no test lines counts, whatever its number or title.
bool IsOwnProblem(const WorkedExample& ex) { return ex.TestLines.empty(); }

std::string OwnProblemTitle() { return "Своя задача"; }

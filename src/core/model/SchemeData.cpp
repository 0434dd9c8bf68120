/*
 * Gives section titles and empties scheme state, either one grid cell or the whole grid with its
 * counts. Variable values, test data and procedure tables are left as they are.
 */
#include "core/model/SchemeData.h"

#include "core/model/Text1251.h"

std::string SectionTitle(int section) {
  static const char* const titles[] = {
      "Схемы линейных алгоритмов",         "Схемы алгоритмов с ветвлениями",     "Схемы алгоритмов с циклами \"ПОКА\"",
      "Схемы алгоритмов с циклами \"ДО\"", "Схемы алгоритмов с циклами \"ДЛЯ\"", "Схемы алгоритмов с массивами",
      "Схемы алгоритмов с процедурами",
  };
  // Sections are 1-based, and any other number gives an empty text instead of reading outside the
  // seven titles.
  if (section < 1 || section > 7) return {};
  // The titles are UTF-8 in the source and are converted on each call, so callers get
  // Windows-1251.
  return Cp1251(titles[section - 1]);
}

void ClearCell(SchemeData& d, int row, int col) {
  // Cell does not check its bounds, so coordinates outside the grid are dropped here.
  if (!InGrid(row, col)) return;
  d.Blocks.Cell(row, col) = BlockElem{};
}

void ResetScheme(SchemeData& d) {
  for (int r = 1; r <= MaxRows; ++r)
    for (int c = 1; c <= MaxCols; ++c) ClearCell(d, r, c);
  d.LastBlRow = 0;
  d.LastBlCol = 1;
  d.CurRow = d.CurCol = 0;
  // Only the counts go to zero. The entries of Vars, Vects and Matrs keep their old contents.
  d.VarCount = d.VectCount = d.MatrCount = 0;
  d.TableDeclCount = 0;
  d.IOCount = 0;
  d.ParamVarCount = d.ParamVectCount = d.ParamMatrCount = 0;
  for (ArrElem& t : d.TableDecls) t = ArrElem{};
  d.ConstsAllowed = false;
}

/*
 * Builds the parameter table's texts from three parallel arrays of SchemeData, which hold
 * whichever side ShowOutParams selects, and the line a recording view prints for that table.
 */
#include "core/texts/ParamTableTexts.h"

#include <algorithm>

#include "core/model/Text1251.h"

namespace {

// Tables and undefined values leave the value cell blank.
std::string ParamValueText(Real v) { return v > UndefLimit ? "   " : GenText(v, 15); }

}  // namespace

ParamTableContent ComposeParamTable(const SchemeData& d) {
  ParamTableContent c;
  c.Caption = Cp1251(d.ShowOutParams ? " Выходные параметры процедуры " : " Входные параметры процедуры ");
  // Clamped to [0, MaxParams]; row r reads entry r of all three arrays.
  int n = std::clamp(d.ShowOutParams ? d.OutParamCount : d.InParamCount, 0, MaxParams);
  for (size_t r = 0; r < static_cast<size_t>(n); ++r)
    c.Rows.push_back({d.ParamActualTexts[r], d.ParamFormalTexts[r], ParamValueText(d.ParamValues[r])});
  return c;
}

std::string RecordParamTable(const ParamTableContent& c) {
  std::string rows;
  for (size_t k = 0; k < c.Rows.size(); ++k) {
    const ParamRowTexts& r = c.Rows[k];
    // Rows are separated by "; ", with nothing before the first row.
    rows += (k ? "; " : "") + r.Actual + "|" + r.Formal + "|" + r.Value;
  }
  return "params\t" + c.Caption + "\t" + rows;
}

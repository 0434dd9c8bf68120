/*
 * Turns the parameter rows of a procedure call into the texts of the table and into one record
 * line.
 */
#include "blocks/ParamTableTexts.h"

#include "model/Text1251.h"

namespace {

// Tables and undefined values leave the value cell blank.
std::string ParamValueText(Real v) { return v > UndefLimit ? "   " : GenText(v, 15); }

}  // namespace

ParamTableContent ComposeParamTable(bool showOutParams, const std::vector<ParamRow>& rows) {
  ParamTableContent c;
  c.Caption = Cp1251(showOutParams ? " Выходные параметры процедуры " : " Входные параметры процедуры ");
  // Rows keep their order; any value above UndefLimit becomes three blanks, so its cell shows
  // empty.
  for (const ParamRow& r : rows) c.Rows.push_back({r.ActualText, r.FormalText, ParamValueText(r.Value)});
  return c;
}

std::string RecordParamTable(const ParamTableContent& c) {
  std::string rows;
  for (size_t k = 0; k < c.Rows.size(); ++k) {
    const ParamRowTexts& r = c.Rows[k];
    // Example: two rows give "params<TAB>caption<TAB>a|x|1; b|y|2"; with no rows, the text after
    // the second tab is empty.
    rows += (k ? "; " : "") + r.Actual + "|" + r.Formal + "|" + r.Value;
  }
  return "params\t" + c.Caption + "\t" + rows;
}

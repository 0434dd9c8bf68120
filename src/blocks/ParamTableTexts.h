// The texts of the parameter table shown at a procedure call: the caption and, per parameter,
// the actual parameter, the formal one and the value passed, as the table shows them.
#pragma once

#include <string>
#include <vector>

#include "model/Number.h"

// One row as parameter passing prepares it (ParamActualTexts, ParamFormalTexts, ParamValues).
struct ParamRow {
  std::string ActualText;
  std::string FormalText;
  Real Value = UndefValue;
};

struct ParamRowTexts {
  std::string Actual;
  std::string Formal;
  std::string Value;  // "   " for a table or an undefined value
};

struct ParamTableContent {
  std::string Caption;
  std::vector<ParamRowTexts> Rows;
};

// The output parameters when showOutParams is set, else the input parameters; `rows` holds
// the N rows of that side.
ParamTableContent ComposeParamTable(bool showOutParams, const std::vector<ParamRow>& rows);

// The line a recording view prints: params<TAB>caption<TAB>actual|formal|value; ...
std::string RecordParamTable(const ParamTableContent& c);

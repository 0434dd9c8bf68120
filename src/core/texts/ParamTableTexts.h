// The texts of the parameter table shown at a procedure call: the caption and, per parameter,
// the actual parameter, the formal one and the value passed, as the table shows them.
#pragma once

#include <string>
#include <vector>

#include "core/model/SchemeData.h"

struct ParamRowTexts {
  std::string Actual;
  std::string Formal;
  std::string Value;  // "   " for a table or an undefined value
};

struct ParamTableContent {
  std::string Caption;
  std::vector<ParamRowTexts> Rows;
};

// The rows ParamActualTexts, ParamFormalTexts and ParamValues of the side ShowOutParams
// chooses: OutParamCount rows for the outputs, InParamCount for the inputs.
ParamTableContent ComposeParamTable(const SchemeData& d);

// The line a recording view prints: params<TAB>caption<TAB>actual|formal|value; ...
std::string RecordParamTable(const ParamTableContent& c);

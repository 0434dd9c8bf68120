// Whether a run gave the outputs its test line expects: the values after "->" against the main
// scheme's variables of the same names, both as the memory views show values. The debug run
// tells the learner after its last line, and the control test reports each line's.
#pragma once

#include <string>
#include <vector>

#include "core/model/SchemeData.h"

struct OutputCheck {
  std::string Name;
  std::string Expected, Obtained;  // as the memory views show values; empty when there is none
  bool Holds() const { return Expected == Obtained; }
};

// The expected outputs of the test line in the test-data lists against the values the main
// scheme's variables hold now (the caller's, kept aside, while a procedure runs); a variable
// the scheme does not have gives no value.
std::vector<OutputCheck> CheckTestOutputs(const SchemeData& d);

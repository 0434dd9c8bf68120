// The conditions of fork blocks and of "ПОКА" and "ДО" loops: decided over the scheme's data
// into CondResult, with their text form in CondText.
#pragma once

#include <string>

#include "core/model/SchemeData.h"

// The condition of a fork; a text with no characters at all is refused.
bool EvalForkCondition(SchemeData& d, const std::string& text);

// The condition of a "ПОКА" head or a "ДО" end; a text with no characters at all is refused.
bool EvalLoopCondition(SchemeData& d, const std::string& text);

// Which program the process serves. The four demonstration programs show every text and every
// tile as they were first made; the course shows the plain misspellings of those texts mended
// and lays out what a learner would otherwise see cut (a long procedure header). Like the
// decimal separator, it is set once at start-up and may be set in tests; the demonstration is
// the default.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/Text1251.h"

enum class Program : uint8_t { Demonstration, Course };

void SetServedProgram(Program program);
Program ServedProgram();
[[nodiscard]] inline bool ServesCourse() { return ServedProgram() == Program::Course; }

// A text whose first wording has a misspelling, as the served program shows it: the first
// wording in the demonstration programs, the mended one in the course.
const char* Worded(const char* firstWording, const char* mended);
std::string_view Worded(std::string_view firstWording, std::string_view mended);
Cp1251Text Worded(Cp1251Text firstWording, Cp1251Text mended);

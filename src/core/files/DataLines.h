// The line, number and parameter-line readers that scheme, task and table files share.
#pragma once

#include <string>

#include "core/files/LineSource.h"
#include "core/model/ErrorReporter.h"
#include "core/model/Number.h"

// Reads lines until one is non-empty after trimming and returns it trimmed; at the end of the
// file an empty text.
std::string ReadDataLine(LineSource& file);

// Takes one number from the front of `text` and removes it. Returns true on failure.
[[nodiscard]] bool ReadNumber(std::string& text, Real& value);

// Finds the next parameter line "#name=value". `found` is false when the file has none, or
// when the line has no "=" or no value (those two are reported).
void ReadParamLine(LineSource& file, ErrorReporter& er, std::string& name, std::string& value, bool& found);

// Reads the next parameter line's value as an integer (halves to even). Returns true on failure.
[[nodiscard]] bool ReadIntParam(LineSource& file, ErrorReporter& er, int& number);

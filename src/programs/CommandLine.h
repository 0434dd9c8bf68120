// The options every program answers before it opens a window or reads a file: "--help" prints
// the program's help (the text its manual page is made from) and "--version" its version.
#pragma once

#include <optional>
#include <string>

// The exit code when the arguments were "--help" or "--version" and have been answered;
// nothing when the program should go on.
std::optional<int> AnswerStandardOptions(int argc, char* argv[], const std::string& help);

// The help of a window program: `about` (its usage lines and what it does), the keys and options
// that every window program shares, then `more` (its further sections).
std::string WindowProgramHelp(const std::string& about, const std::string& more);

// The help of one of the four demonstration programs.
std::string DemonstrationHelp(int example);

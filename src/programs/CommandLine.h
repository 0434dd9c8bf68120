// The options every program answers before it opens a window or reads a file: "--help" prints
// the program's help (the text its manual page is made from) and "--version" its version.
#pragma once

#include <optional>
#include <string>

// The exit code when the arguments were "--help" or "--version" and have been answered;
// nothing when the program should go on.
std::optional<int> AnswerStandardOptions(int argc, char* argv[], const std::string& help);

// The help of one of the four demonstration programs.
std::string DemonstrationHelp(int example);

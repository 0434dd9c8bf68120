// Text in the core is Windows-1251, one byte per character. These helpers convert at the
// edges (UTF-8 source literals, UTF-8 output, file names for the operating system) and trim
// texts the way the flowchart language means it.
#pragma once

#include <string>
#include <string_view>

// UTF-8 to Windows-1251; a character the code page lacks becomes "?".
std::string Cp1251(std::string_view utf8);

// Windows-1251 to UTF-8.
std::string Utf8(std::string_view cp1251);

// Removes leading and trailing blanks and control characters (codes 0..32).
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// A Russian letter of Windows-1251 in the ranges "А".."Я" and "а".."я".
bool IsRussianLetter(char c);

bool StartsWith(std::string_view s, std::string_view prefix);

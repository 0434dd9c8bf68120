// Reading of scheme text files and task files, and the line, number and parameter-line
// readers that the scheme and table files share.
//
// A scheme file holds "#LastBlRow = N", "#LastBlCol = M" and one line per grid row; each cell
// is written as Kind "\ " Text "\ " Arrow "\ " Level "\\  ". A task file is a main scheme
// followed by procedure schemes and an optional end line "!" or "%".
#pragma once

#include <string>

#include "model/DataBlSch.h"
#include "model/ErrorReporter.h"
#include "model/TextFile.h"

// Reads lines until one is non-empty after trimming and returns it trimmed; at the end of the
// file an empty text.
std::string ReadDataLine(TextFileReader& file);

// Takes one number from the front of `text` and removes it. Returns true on failure.
bool ReadNumber(std::string& text, Real& value);

// Finds the next parameter line "#name=value". `found` is false when the file has none, or
// when the line has no "=" or no value (those two are reported).
void ReadParamLine(TextFileReader& file, ErrorReporter& er, std::string& name, std::string& value, bool& found);

// Reads the next parameter line's value as an integer (halves to even). Returns true on failure.
bool ReadIntParam(TextFileReader& file, ErrorReporter& er, int& number);

// Fills the grid from a scheme file and sets rows and cols. Returns true (failed) when reading
// was abandoned; the range and row-count messages do not set it.
bool ReadScheme(const std::string& path, BlockGrid& grid, int& rows, int& cols, ErrorReporter& er);

// Cuts the task file into d.SchemeFileName and one ".prc" file per procedure section, recorded
// in d.HelpProcs / d.HelpProcCount. Returns true (failed) only when the task file cannot be opened.
bool SplitTaskFile(DataBlSch& d, const std::string& taskPath);

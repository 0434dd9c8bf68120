// Writing of scheme text files.
#pragma once

#include <string>

#include "model/DataBlSch.h"

// Creates or overwrites the file with the scheme of rows 1..rows and columns 1..cols.
// Returns false when the file cannot be written.
bool WriteScheme(const std::string& path, const BlockGrid& grid, int rows, int cols);

// One row line of the scheme text format, every cell followed by "\\  ".
std::string SchemeRowLine(const BlockGrid& grid, int row, int cols);

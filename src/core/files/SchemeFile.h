// Scheme text files, read and written.
//
// A scheme file holds "#LastBlRow = N", "#LastBlCol = M" and one line per grid row; each cell
// is written as Kind "\ " Text "\ " Arrow "\ " Level "\\  ".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/model/ErrorReporter.h"
#include "core/model/SchemeData.h"

// Fills the grid from a scheme file and sets rows and cols. Returns true (failed) when reading
// was abandoned; the range and row-count messages do not set it.
bool ReadScheme(const std::filesystem::path& path, BlockGrid& grid, int& rows, int& cols, ErrorReporter& er);

// The same for a scheme held in memory as the lines of its file; `shownAs` is the file the
// messages name.
bool ReadScheme(const std::vector<std::string>& lines, const std::filesystem::path& shownAs, BlockGrid& grid, int& rows,
                int& cols, ErrorReporter& er);

// Creates the file afresh (never through a link) with the scheme of rows 1..rows and columns 1..cols.
// Returns true (failed) when the file cannot be written.
[[nodiscard]] bool WriteScheme(const std::filesystem::path& path, const BlockGrid& grid, int rows, int cols);

// One row line of the scheme text format, every cell followed by "\\  ".
std::string SchemeRowLine(const BlockGrid& grid, int row, int cols);

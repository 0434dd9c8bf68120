// A line of the trace panel: what a block did, written beside its row.
#pragma once

#include <string_view>

#include "core/draw/DrawSurface.h"

// Writes a Windows-1251 text at (2, y) in "Times New Roman" 10 bold, underlined for a title, on
// `back`.
void DrawTraceLine(DrawSurface& c, Colour back, int y, Colour colour, std::string_view text, bool title);

// The scheme and trace pictures of the page, drawn by the core's own drawing code onto the
// page's canvas: the scheme's tiles laid out as the desktop window lays them out, the current
// block filled green, and one line of the trace panel.
#pragma once

#include <string_view>

#include "CanvasSurface.h"
#include "core/model/SchemeData.h"

// The size of the whole scheme picture in logical pixels: every used column and row.
int SchemePictureWidth(const SchemeData& d);
int SchemePictureHeight(const SchemeData& d);

// Draws the whole scheme from (0, 0) on the scheme's background, the block at (`row`, `col`)
// green as the current one.
void DrawSchemePicture(CanvasSurface& c, SchemeData& d, int currentRow, int currentCol);

// Writes a trace line (UTF-8) at `y` of the trace panel, on the scheme's background.
void DrawTracePicture(CanvasSurface& c, const SchemeData& d, int y, Colour colour, std::string_view utf8, bool title);

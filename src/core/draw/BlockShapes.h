// The shape of every block kind in a 180 by 70 tile: the symbol with its fixed words and
// content, the flow line that leaves it and the loop lines of its left margin, drawn into a
// freshly cleared tile; the texts are the core's Windows-1251 texts.
#pragma once

#include "core/draw/DrawSurface.h"
#include "core/model/SchemeData.h"

// Draws the cell by its kind with the given fill colour; kinds 0, 9 and above 21 draw nothing.
// Reads BackColor, and the Heading for the procedure's begin and end;
// a call shows the parts of its text that ShownProcCall gives. Reports nothing.
void DrawBlock(DrawSurface& c, const BlockElem& cell, Colour fill, const SchemeData& d);

// Whether a cell of the kind is drawn from the cell alone: every kind but a procedure's call,
// begin and end, which also show what the procedure says.
bool DrawnFromCellAlone(BlockKind kind);

// Draws a cell of a kind drawn from the cell alone on the background `back` (the labels of a
// fork or loop condition are written on it); the other kinds draw nothing.
void DrawCellBlock(DrawSurface& c, const BlockElem& cell, Colour fill, Colour back);

// The shape of every block kind in a 180 by 70 tile: the symbol with its fixed words and
// content, the flow line that leaves it and the loop lines of its left margin. Each routine
// draws into a freshly cleared tile; the texts are the core's Windows-1251 texts.
#pragma once

#include <QColor>

#include <string>

#include "ui/draw/Canvas.h"
#include "core/model/SchemeData.h"

// Draws the cell by its kind with the given fill colour; kinds 0, 9 and above 21 draw nothing.
// Reads BackColor, and ProcName, ProcInText and ProcOutText for the procedure's begin and end;
// a call text is split with the identifier checks, which may report an error.
void DrawBlock(Canvas& c, const BlockElem& cell, QColor fill, SchemeData& d);

void DrawBeginEnd(Canvas& c, bool begin, QColor fill);
void DrawProcBegin(Canvas& c, const SchemeData& d, QColor fill);
void DrawProcEnd(Canvas& c, const SchemeData& d, QColor fill);
void DrawInOut(Canvas& c, bool input, int arrow, int level, const std::string& text, QColor fill);
void DrawAssign(Canvas& c, int arrow, int level, const std::string& text, QColor fill);
void DrawTableDecl(Canvas& c, int arrow, int level, const std::string& text, QColor fill);
void DrawVarDecl(Canvas& c, int arrow, int level, const std::string& text, QColor fill);
void DrawProcCall(Canvas& c, SchemeData& d, int arrow, int level, const std::string& text, QColor fill);
void DrawEmptyPlace(Canvas& c, int arrow, int level);
void DrawFork(Canvas& c, QColor back, int level, const std::string& text, QColor fill);
void DrawForkTurn(Canvas& c);
void DrawForkLine(Canvas& c);
void DrawJoinLine(Canvas& c);
void DrawLoopExitTurn(Canvas& c);
void DrawLoopExitJoin(Canvas& c);
void DrawLoopExitLine(Canvas& c);

// Loop head and loop end; the loop type comes from the cell's text, and the engine's loop
// state is left alone.
void DrawLoopBegin(Canvas& c, QColor back, int level, const std::string& text, QColor fill);
void DrawLoopEnd(Canvas& c, QColor back, int arrow, int level, const std::string& text, QColor fill);

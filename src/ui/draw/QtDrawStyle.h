// The drawing style in Qt's terms: the core's colours and drawing fonts as Qt's.
#pragma once

#include <QColor>
#include <QFont>

#include "core/draw/DrawSurface.h"

QColor ToQColor(Colour rgb);
Colour FromQColor(QColor colour);

// The font with full hinting, so that every glyph advance is a whole pixel.
QFont ToQFont(const FontSpec& spec);

// The pieces the main window is built of, each put at a rectangle of the window's layout:
// raised bands holding a row or column of picture buttons, lowered panels holding a paint box,
// and rich-text fields.
#pragma once

#include <QColor>
#include <Qt>

class PaintBox;
class QFrame;
class QTextEdit;
class QWidget;
struct Rect;

// Puts the widget at the rectangle of its parent.
void Place(QWidget* w, const Rect& r);

// A raised band.
QFrame* MakeBand(QWidget* parent, const Rect& place);

// A row or column of picture buttons filling a band; items are added at its end.
QWidget* MakeToolBar(QFrame* band, Qt::Orientation orientation);
void AddToBar(QWidget* bar, QWidget* item);
// A dividing line between two groups of buttons.
void AddSeparator(QWidget* bar);

// A lowered panel of the scheme colour (object name `name`) holding a paint box (`boxName`)
// that fills it; returns the paint box.
PaintBox* MakePaintPanel(QWidget* parent, const char* name, const Rect& place, const char* boxName);

// A rich-text field in bold Times New Roman of `pixels` height with text of the given colour.
QTextEdit* MakeRichField(QWidget* parent, const char* name, const Rect& place, int pixels, const QColor& text);

// Gives the field the background colour of a tool tip.
void SetToolTipBackground(QTextEdit* field);

// What the small modal windows share: fonts given in pixels, panels, title labels and centring
// on the screen.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// "Times New Roman" (or another family) at a pixel height: points at 96 dpi.
QFont PixelFont(const QString& family, int pixels, bool bold);

// Times New Roman 13 pixels (10 points): the cells of the grids and the entry field.
QFont CellFont(bool bold);

// A panel of one background colour behind the grids, with a lowered or raised bevel.
QFrame* MakePanel(QWidget* parent, const QColor& colour, bool lowered);

// A title label in Times New Roman bold 15 pixels, sized to its text.
QLabel* MakeTitleLabel(QWidget* parent, const QString& text, const QColor& colour);

// The width the title label takes for that text.
int TitleWidth(const QString& text);

// The width a window needs for a window manager to show its caption whole: the caption in the
// desktop's general font made bold, as title bars mostly write it (not in the program's own
// font, which the window manager does not use), and room for the frame's icon and its three
// buttons, each about as wide as a title bar is high.
int CaptionWidth(const QString& caption);

// Moves the window to the centre of its screen.
void CentreOnScreen(QWidget* window);

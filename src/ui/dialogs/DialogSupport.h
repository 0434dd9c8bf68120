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

// Moves the window to the centre of its screen.
void CentreOnScreen(QWidget* window);

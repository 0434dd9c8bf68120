// What the small modal windows share: fonts given in pixels, the "OK" button, centring on the
// screen, and moving the focus and the mouse pointer onto "OK" when a window is shown.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// "Times New Roman" (or another family) at a pixel height: points at 96 dpi.
QFont PixelFont(const QString& family, int pixels, bool bold);

// Times New Roman 13 pixels (10 points): the cells of the grids and the entry field.
QFont CellFont(bool bold);

// The "OK" button: 75 by 25, Times New Roman bold 13 pixels; clicking it accepts the dialog.
QPushButton* MakeOkButton(QWidget* dialog);

// A panel of one background colour behind the grids, with a lowered or raised bevel.
QFrame* MakePanel(QWidget* parent, const QColor& colour, bool lowered);

// A title label in Times New Roman bold 15 pixels, sized to its text.
QLabel* MakeTitleLabel(QWidget* parent, const QString& text, const QColor& colour);

// The width the title label takes for that text.
int TitleWidth(const QString& text);

// Moves the window to the centre of its screen.
void CentreOnScreen(QWidget* window);

// Gives "OK" the focus and puts the mouse pointer on its centre.
void FocusOkButton(QPushButton* ok);

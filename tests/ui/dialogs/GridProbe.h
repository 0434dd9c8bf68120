// Helpers of the dialog tests: the parts of a cell grid that Qt's object tree reaches.
#pragma once

#include <QScrollBar>

#include "ui/dialogs/CellGrid.h"

// The grid's scroll bar of the given direction.
inline QScrollBar* ScrollBarOf(const CellGrid* grid, Qt::Orientation orientation) {
  for (QScrollBar* bar : grid->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
    if (bar->orientation() == orientation) return bar;
  qFatal("the grid has no scroll bar of that direction");
}

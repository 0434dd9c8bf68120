/*
 * Builds the window's pieces as child widgets placed at absolute rectangles of their parent, with
 * no layout between them. Each function creates its widget with new under the given parent, which
 * then owns it. A tool bar's box layout ends in a stretch, and AddToBar inserts before it, so
 * items pack toward the start of the bar.
 */
#include "ui/mainwindow/WindowParts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QTextEdit>
#include <QToolTip>

#include "ui/dialogs/DialogSupport.h"
#include "ui/mainwindow/MainLayout.h"
#include "ui/mainwindow/PaintBox.h"

namespace {

constexpr int PanelBevel = 1;  // the lowered bevel of the panels; the paint boxes fill the rest
const QColor PanelColour(0xE0, 0xE0, 0xE0);

}  // namespace

void Place(QWidget* w, const Rect& r) { w->setGeometry(r.Left, r.Top, r.Width, r.Height); }

QFrame* MakeBand(QWidget* parent, const Rect& place) {
  auto* band = new QFrame(parent);
  band->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  Place(band, place);
  return band;
}

QWidget* MakeToolBar(QFrame* band, Qt::Orientation orientation) {
  auto* bar = new QWidget(band);
  auto* box = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, bar);
  box->setContentsMargins(2, 2, 2, 2);
  box->setSpacing(1);
  box->addStretch();
  // The bar sits one pixel in from each side of the band: a 100×30 band gives a 98×28 bar at
  // (1,1).
  bar->setGeometry(1, 1, band->width() - 2, band->height() - 2);
  return bar;
}

void AddToBar(QWidget* bar, QWidget* item) {
  auto* box = static_cast<QBoxLayout*>(bar->layout());
  // count() - 1 is the index of the stretch added by MakeToolBar, so each item goes just before
  // it; this relies on the bar coming from MakeToolBar.
  box->insertWidget(box->count() - 1, item);
}

void AddSeparator(QWidget* bar) {
  auto* line = new QFrame(bar);
  line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  line->setFixedWidth(6);
  AddToBar(bar, line);
}

PaintBox* MakePaintPanel(QWidget* parent, const char* name, const Rect& place, const char* boxName) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(PanelBevel);
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, PanelColour);
  panel->setPalette(pal);
  Place(panel, place);
  auto* box = new PaintBox(panel);
  box->setObjectName(QString::fromLatin1(boxName));
  // The box is inset by the bevel on every side: a 200×100 panel gives a 198×98 box at (1,1).
  box->setGeometry(PanelBevel, PanelBevel, place.Width - 2 * PanelBevel, place.Height - 2 * PanelBevel);
  return box;
}

QTextEdit* MakeRichField(QWidget* parent, const char* name, const Rect& place, int pixels, const QColor& text) {
  auto* field = new QTextEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setFont(PixelFont(QStringLiteral("Times New Roman"), pixels, true));
  field->setAcceptRichText(true);
  QPalette pal = field->palette();
  pal.setColor(QPalette::Text, text);
  field->setPalette(pal);
  Place(field, place);
  return field;
}

void SetToolTipBackground(QTextEdit* field) {
  QPalette pal = field->palette();
  // Base is the role a QTextEdit paints its text area with, so only that area takes the tool-tip
  // colour.
  pal.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
  field->setPalette(pal);
}

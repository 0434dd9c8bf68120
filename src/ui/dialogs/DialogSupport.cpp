/*
 * Helpers shared by the small windows: fonts set by pixel height, coloured bevelled panels, bold
 * title labels sized to their text, the width a caption needs, and centring on the screen.
 */
#include "ui/dialogs/DialogSupport.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace {

const QString TimesNewRoman = QStringLiteral("Times New Roman");
constexpr int TitlePixels = 15;
// The frame's controls beside a caption: its icon and three buttons.
constexpr int FrameControls = 4;

}  // namespace

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

QFont CellFont(bool bold) { return PixelFont(TimesNewRoman, 13, bold); }

QFrame* MakePanel(QWidget* parent, const QColor& colour, bool lowered) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | (lowered ? QFrame::Sunken : QFrame::Raised));
  panel->setLineWidth(1);
  panel->setAutoFillBackground(true);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, colour);
  panel->setPalette(p);
  return panel;
}

QLabel* MakeTitleLabel(QWidget* parent, const QString& text, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setFont(PixelFont(TimesNewRoman, TitlePixels, true));
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
  // The label is sized by hand to the same width that TitleWidth gives for that text, and to one
  // line of its font.
  label->resize(TitleWidth(text), QFontMetrics(label->font()).height());
  return label;
}

int TitleWidth(const QString& text) {
  return QFontMetrics(PixelFont(TimesNewRoman, TitlePixels, true)).horizontalAdvance(text);
}

int CaptionWidth(const QString& caption) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setBold(true);
  const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // For example, a 30-pixel title bar and a 200-pixel caption need 200 + 4 × 30 = 320 pixels.
  return QFontMetrics(font).horizontalAdvance(caption) + FrameControls * titleBar;
}

void CentreOnScreen(QWidget* window) {
  // A window not yet on a screen is centred on the primary screen. The available geometry leaves
  // out areas such as task bars.
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  QRect area = screen->availableGeometry();
  window->move(area.left() + (area.width() - window->width()) / 2, area.top() + (area.height() - window->height()) / 2);
}

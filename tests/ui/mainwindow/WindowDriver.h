// Helpers of the main-window tests: driving the window as the learner does (clicks on buttons
// and menu items, modal windows confirmed as they open) and reading what it shows.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "ui/QtText.h"
#include "ui/design/LearnerDesign.h"
#include "ui/mainwindow/MainWindow.h"

// Confirms every modal window with its OK button as soon as it opens, and counts them; `onOpen`
// runs first with the window. The titles of the windows and the texts of the message boxes are kept.
class ModalConfirmer : public QObject {
 public:
  std::function<void(QWidget*)> onOpen;
  QStringList titles;
  QStringList boxTexts;

  ModalConfirmer() {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* m = QApplication::activeModalWidget();
      if (!m || m == last_) return;
      last_ = m;
      titles << m->windowTitle();
      if (auto* box = qobject_cast<QMessageBox*>(m)) boxTexts << box->text();
      if (onOpen) onOpen(m);
      if (auto* ok = m->findChild<QPushButton*>(QStringLiteral("OkBtn")))
        QTest::mouseClick(ok, Qt::LeftButton);
      else
        m->close();
    });
    timer_.start();
  }

 private:
  QTimer timer_;
  QPointer<QWidget> last_;  // a new window may come at the address of one just closed
};

// Answers every question box with `button`, or with the button that reads `answer` (any other
// modal window is closed); the texts of the boxes are kept in `boxTexts`.
struct Answering : ModalConfirmer {
  explicit Answering(QMessageBox::StandardButton button) {
    onOpen = [button](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m))
        if (QAbstractButton* answer = box->button(button)) answer->click();
    };
  }
  explicit Answering(const QString& answer) {
    onOpen = [answer](QWidget* m) {
      if (auto* box = qobject_cast<QMessageBox*>(m))
        for (QAbstractButton* button : box->buttons())
          if (button->text() == answer) button->click();
    };
  }
};

// The enabled and shown state of the controls the learner can reach.
struct ControlState {
  const char* Name;
  bool Enabled;
  bool Visible;
};

inline QAction* Act(MainWindow& w, const char* name) {
  auto* a = w.findChild<QAction*>(QString::fromLatin1(name));
  if (!a) qFatal("no action %s", name);
  return a;
}

// A click on a picture button or on an item of the main menu.
inline void Click(MainWindow& w, const char* name) {
  QAction* a = Act(w, name);
  if (auto* tool = w.findChild<QToolButton*>(QString::fromLatin1(name) + QStringLiteral("Button"))) {
    QTest::mouseClick(tool, Qt::LeftButton);
    return;
  }
  QMenuBar* bar = w.menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
}

inline void Activate(MainWindow& w) {
  w.show();
  w.OpenExample();
}

// " Разработка " in a window that offers it, the scheme kept in `kept` (nowhere when empty).
inline void StartDesign(MainWindow& w, const std::filesystem::path& kept = {}) {
  w.OfferDesign(kept);
  Activate(w);
  Click(w, "DesignOpt");
}

inline QString Guidance(MainWindow& w) { return w.findChild<QTextEdit*>("HelpREdit")->toPlainText(); }

// Every control of the learner's state tables, with the palette always disabled and the
// palette buttons of section 2 shown.
inline void ExpectControls(MainWindow& w, const QStringList& enabled, const char* where) {
  static const char* actions[] = {"StartOpt", "DesignOpt", "DebugOpt",  "HelpOptH", "ReturnOpt", "RunBtn",  "NextBlBtn",
                                  "ToEndBtn", "AbortBtn",  "DeleteBtn", "EditBtn",  "BeginBl",   "BegPrBl", "VarDeclBl",
                                  "DimArBl",  "InputBl",   "OutputBl",  "AssignBl", "ForkBl",    "WhileBl", "ProcBl"};
  for (const char* name : actions)
    QVERIFY2(Act(w, name)->isEnabled() == enabled.contains(QLatin1String(name)),
             qPrintable(QStringLiteral("%1: %2").arg(where, name)));
  QVERIFY2(!w.findChild<QPushButton*>("ReadyBtn")->isEnabled(), where);
  QVERIFY2(!Act(w, "ProcOpt")->isVisible(), where);
  const ControlState shown[] = {{"BeginBl", false, true},  {"VarDeclBl", false, true}, {"InputBl", false, true},
                                {"OutputBl", false, true}, {"AssignBl", false, true},  {"ForkBl", false, true},
                                {"BegPrBl", false, false}, {"DimArBl", false, false},  {"WhileBl", false, false},
                                {"ProcBl", false, false}};
  for (const ControlState& c : shown)
    QVERIFY2(Act(w, c.Name)->isVisible() == c.Visible, qPrintable(QStringLiteral("%1: %2").arg(where, c.Name)));
}

// The colour of the scheme paint box at a point of cell (row, col)'s tile.
inline QColor TileColour(MainWindow& w, int row, int col, QPoint inTile) {
  auto* box = w.findChild<QWidget*>("PaintBoxL");
  QImage shot = box->grab().toImage();
  const SchemeData& d = w.Data();
  QPoint at(d.PicLeft + 180 * (col - 1) + 1 - d.ScrollX + inTile.x(), 70 * (row - 1) + 1 - d.ScrollY + inTile.y());
  return shot.pixelColor(at);
}

// Whether the screen shows the paint box (the scheme's "PaintBoxL" or the trace's "PaintBoxLT")
// as one whole painting of it shows it: after a step only what it changed is painted again,
// and together with what stayed that must make the same picture.
inline bool PanelOnScreenIsWhole(MainWindow& w, const char* boxName) {
  QApplication::processEvents();
  auto* box = w.findChild<QWidget*>(QString::fromLatin1(boxName));
  const QPoint at = box->mapTo(&w, QPoint(0, 0));
  const QImage screen = w.screen()->grabWindow(w.winId(), at.x(), at.y(), box->width(), box->height()).toImage();
  return screen.convertToFormat(QImage::Format_RGB32) == box->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline bool PanelsOnScreenAreWhole(MainWindow& w) {
  return PanelOnScreenIsWhole(w, "PaintBoxL") && PanelOnScreenIsWhole(w, "PaintBoxLT");
}

// Whether the trace panel shows maroon in the band of `row`.
inline bool TraceBandHasText(MainWindow& w, int row) {
  auto* box = w.findChild<QWidget*>("PaintBoxLT");
  QImage shot = box->grab().toImage();
  int top = 70 * (row - 1) - w.Data().ScrollY;
  for (int y = std::max(0, top); y < std::min(shot.height(), top + 70); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixelColor(x, y) == QColor(128, 0, 0)) return true;
  return false;
}

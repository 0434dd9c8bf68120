// The main window of the fourth program measured from outside its code, for bench/run.sh:
//   WindowProbe startup   - built as the program builds it; quits once the window is painted
//                           after the example is installed (the process is timed from outside);
//   WindowProbe steps N   - N whole demonstrations; prints the median time of one
//                           "Исполнить следующий блок" including the repaint of the pictures;
//   WindowProbe whole     - one whole demonstration, then quits (peak memory is taken outside).
// Every modal window that a step opens is confirmed as soon as it is shown.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFont>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/examples/Examples.h"
#include "ui/mainwindow/MainWindow.h"

namespace {

constexpr int DemoExample = 6;
constexpr int MaxStepsPerRun = 100000;

// Confirms modal windows; counts the paints of the scheme panel; in start-up mode quits after
// the first paint of the window once it is activated.
class Watcher : public QObject {
 public:
  explicit Watcher(bool quitOnPaint) : quitOnPaint_(quitOnPaint) {}
  MainWindow* Window = nullptr;
  int SchemePaints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      if (auto* dialog = qobject_cast<QDialog*>(watched); dialog)
        QTimer::singleShot(0, dialog, [dialog] { Confirm(*dialog); });
    }
    if (e->type() == QEvent::Paint && Window) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->objectName() == QStringLiteral("PaintBoxL")) ++SchemePaints;
      if (quitOnPaint_ && !quitting_ && widget && widget->window() == Window && Window->Activated()) {
        quitting_ = true;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
      }
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  static void Confirm(QDialog& dialog) {
    if (auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("OkBtn")))
      ok->click();
    else if (auto* any = dialog.findChild<QAbstractButton*>())
      any->click();
    else
      dialog.accept();
  }

  bool quitOnPaint_;
  bool quitting_ = false;
};

QAction* Action(MainWindow& w, const char* name) {
  QAction* a = w.findChild<QAction*>(QString::fromLatin1(name));
  if (!a) {
    std::fprintf(stderr, "WindowProbe: no action %s\n", name);
    std::exit(2);
  }
  return a;
}

void WaitForActivation(MainWindow& w) {
  while (!w.Activated()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QCoreApplication::processEvents();
}

// One demonstration: " Начать ", then every test of the example run block by block to its
// end. The time of each step (the button, then the pending repaints) goes into `times`.
void Demonstrate(MainWindow& w, std::vector<double>& times) {
  QAction* run = Action(w, "RunBtn");
  QAction* next = Action(w, "NextBlBtn");
  Action(w, "StartOpt")->trigger();
  QCoreApplication::processEvents();
  do {
    run->trigger();
    QCoreApplication::processEvents();
    for (int step = 0; step < MaxStepsPerRun && next->isEnabled(); ++step) {
      QElapsedTimer t;
      t.start();
      next->trigger();
      QCoreApplication::processEvents();
      times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
  } while (run->isEnabled() && w.Data().TestNo < w.Data().TestCount);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int StartUp(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("schemedemo%1").arg(DemoExample));
  QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
  MainWindow window(*FindExample(DemoExample));
  Watcher watcher(true);
  watcher.Window = &window;
  app.installEventFilter(&watcher);
  window.show();
  return app.exec();
}

// Each demonstration in a window of its own, as the program starts it.
int Steps(int demonstrations, bool report) {
  QApplication::setApplicationName(QStringLiteral("schemedemo%1").arg(DemoExample));
  QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
  Watcher watcher(false);
  qApp->installEventFilter(&watcher);
  std::vector<double> times;
  QSize window;
  for (int k = 0; k < demonstrations; ++k) {
    MainWindow w(*FindExample(DemoExample));
    watcher.Window = &w;
    w.show();
    WaitForActivation(w);
    Demonstrate(w, times);
    window = w.size();
    w.close();
    watcher.Window = nullptr;
  }
  if (report) {
    QSize screen = QGuiApplication::primaryScreen()->size();
    std::printf("median_ms %.4f steps %zu scheme_paints %d screen %dx%d window %dx%d\n", Median(times), times.size(),
                watcher.SchemePaints, screen.width(), screen.height(), window.width(), window.height());
  }
  return times.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const char* mode = argc > 1 ? argv[1] : "startup";
  if (std::strcmp(mode, "startup") == 0) return StartUp(app);
  if (std::strcmp(mode, "steps") == 0) return Steps(argc > 2 ? std::max(1, std::atoi(argv[2])) : 3, true);
  if (std::strcmp(mode, "whole") == 0) return Steps(1, false);
  std::fprintf(stderr, "usage: WindowProbe startup | steps N | whole\n");
  return 2;
}

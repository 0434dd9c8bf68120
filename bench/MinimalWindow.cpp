// The reference for the start-up and memory figures: the smallest Qt window program, an empty
// widget shown, which quits once its first paint is done.
#include <QApplication>
#include <QWidget>

#include "QuitOnFirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  QuitOnFirstPaint filter;
  window.installEventFilter(&filter);
  window.show();
  return app.exec();
}

// The event filter of the reference windows of bench/run.sh: the program quits once the first
// paint of what it watches is done.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

class QuitOnFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  bool seen_ = false;
};

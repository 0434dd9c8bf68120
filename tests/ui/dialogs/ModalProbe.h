// Helpers of the dialog tests: what Escape and the close box do to a modal window.
#pragma once

#include <QDialog>
#include <QTimer>
#include <QtTest>

// What became of a modal window that was sent Escape and then closed by its close box.
struct EscapeThenCloseBox {
  bool activated = false;
  bool visibleAfterEscape = false;
  int result = -1;  // exec's result; -1 when the close box left the window open
};

// Runs the window modally; once it is active, presses Escape, then closes it as a close box does.
inline EscapeThenCloseBox PressEscapeThenCloseBox(QDialog& form) {
  EscapeThenCloseBox seen;
  QTimer::singleShot(0, &form, [&form, &seen] {
    seen.activated = QTest::qWaitForWindowActive(&form);
    QTest::keyClick(&form, Qt::Key_Escape);
    seen.visibleAfterEscape = form.isVisible();
    form.close();
    if (form.isVisible()) form.done(-1);
  });
  seen.result = form.exec();
  return seen;
}

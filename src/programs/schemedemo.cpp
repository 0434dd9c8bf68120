// One program of the four: the main window with its worked example, chosen at build time.
#include <QApplication>

#include "core/examples/Examples.h"
#include "programs/CommandLine.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/RegionalSettings.h"
#include "ui/mainwindow/TerminationSignals.h"

int main(int argc, char* argv[]) {
  // The options are answered before QApplication is built, so "--help" and "--version" need no
  // display.
  if (auto answered = AnswerStandardOptions(argc, argv, DemonstrationHelp(SCHEME_EXAMPLE))) return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("schemedemo%1").arg(SCHEME_EXAMPLE));
  QApplication::setFont(PixelFont(QStringLiteral("Arial"), 12, false));
  UseRegionalDecimalSeparator();
  TerminationSignals termination;
  // The result is dereferenced without a check, so SCHEME_EXAMPLE must be a number FindExample
  // knows.
  MainWindow window(*FindExample(SCHEME_EXAMPLE));
  // A close request goes through the window's own closing, while a quit request only has the
  // window remove its working files.
  QObject::connect(&termination, &TerminationSignals::CloseRequested, &window, &MainWindow::CloseOnSignal);
  QObject::connect(&termination, &TerminationSignals::QuitRequested, &window, &MainWindow::RemoveWorkingFiles);
  window.show();
  return app.exec();
}

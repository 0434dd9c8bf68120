// One program of the four: the main window with its worked example, chosen at build time.
#include <QApplication>
#include <QFont>

#include "app/THelpFormBS.h"
#include "examples/Examples.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("schemedemo%1").arg(SCHEME_EXAMPLE));
  QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
  THelpFormBS window(*FindExample(SCHEME_EXAMPLE));
  window.show();
  return app.exec();
}

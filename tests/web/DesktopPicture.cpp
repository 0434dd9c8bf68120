// Draws the scheme of a worked-example file as the course window's scheme panel shows it before
// a run, one device pixel to a pixel, into a PNG file: the desktop's side of the browser test
// that compares the page's scheme with the window's.
//
//   desktop_picture EXAMPLE_FILE OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "core/draw/DrawStyle.h"
#include "core/examples/ExampleFile.h"
#include "core/model/ServedProgram.h"
#include "core/run/Startup.h"
#include "ui/QtText.h"
#include "ui/draw/QtDrawStyle.h"
#include "ui/draw/SchemePicture.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: desktop_picture EXAMPLE_FILE OUT.png\n");
    return 2;
  }
  SetServedProgram(Program::Course);
  WorkedExample example{};
  std::string error;
  if (LoadExampleFile(argv[1], example, error)) {
    std::fprintf(stderr, "%s: the example cannot be read\n", argv[1]);
    return 1;
  }
  RecordingReporter messages;
  SchemeData d(messages);
  QTemporaryDir folder;
  if (!folder.isValid() || ActivateExample(d, example, ToPath(folder.path()))) {
    std::fprintf(stderr, "%s: the example cannot be set up\n", argv[1]);
    return 1;
  }
  const QSize size(CellWidth * d.LastBlCol + 1, CellHeight * d.LastBlRow + 1);
  SchemePicture picture;
  picture.Create(size, 1, ToQColor(d.BackColor));
  picture.Redraw(d, size.height());
  QImage shown(size, QImage::Format_RGB32);
  shown.fill(ToQColor(d.BackColor));
  QPainter painter(&shown);
  picture.Paint(painter, QPoint(0, 0), QRegion(shown.rect()));
  painter.end();
  return shown.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}

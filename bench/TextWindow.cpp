// The second reference of the start-up and memory figures: the kind of window the programs must
// show, built from Qt alone with none of the project's code. A main window of the program's
// size with a menu bar and two rich-text fields, one holding the problem of the fourth program
// in bold "Times New Roman", the other a line of guidance. It quits once its first paint is done.
// Setting our figures against it tells what the project's own code costs beyond the toolkit.
#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QMenuBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "QuitOnFirstPaint.h"

namespace {

QTextEdit* Field(QWidget* parent, const QString& text, int points) {
  auto* field = new QTextEdit(parent);
  field->setReadOnly(true);
  field->setFont(QFont(QStringLiteral("Times New Roman"), points, QFont::Bold));
  field->setPlainText(text);
  return field;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
  QMainWindow window;
  for (const char* item : {" Начать ", " Разработка ", " Отладка ", " Справка ", " Выход "})
    window.menuBar()->addAction(QString::fromUtf8(item));
  auto* central = new QWidget(&window);
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(
      Field(central,
            QString::fromUtf8("Задача:     Найти  наибольшее  значение  среди  трех  величин:  A,  B,  C.  "
                              "Используйте  вложенные  ветвления.       Исходные данные:  A = 5;  B = 13;  C = 9."),
            10));
  layout->addStretch();
  layout->addWidget(Field(central, QString::fromUtf8("Прочитайте и уясните условие задачи."), 9));
  window.setCentralWidget(central);
  window.resize(1220, 964);
  QuitOnFirstPaint filter;
  app.installEventFilter(&filter);
  window.show();
  return app.exec();
}

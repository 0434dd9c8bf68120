#include "ui/mainwindow/MessageBoxReporter.h"

#include <QApplication>
#include <QMessageBox>

#include "core/model/Text1251.h"

QString ToQString(const std::string& cp1251) {
  QString s = QString::fromStdString(Utf8(cp1251));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

void MessageBoxReporter::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), ToQString(text), QMessageBox::Ok, parent_);
  box.exec();
}

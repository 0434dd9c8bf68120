/*
 * Each error opens a modal box with the critical icon and a single OK button over `parent_`, and
 * waits until the user closes it; ShowError titles the box with the application's name.
 */
#include "ui/mainwindow/MessageBoxReporter.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/QtText.h"

void MessageBoxReporter::ShowError(const std::string& text) {
  // A null `parent_` leaves the box without an owner window.
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), ToQString(text), QMessageBox::Ok, parent_);
  box.exec();
}

void MessageBoxReporter::ShowTitledError(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(text), QMessageBox::Ok, parent_);
  box.exec();
}

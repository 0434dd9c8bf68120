// The base of the small modal windows: an "OK" button (75 by 25, Times New Roman bold 13
// pixels) that closes the window (OkClicked), and on the first activation the focus on "OK"
// with the mouse pointer moved onto its centre. These windows close by "OK" (or Enter) only:
// Escape does nothing, and a window manager's close box does what "OK" does.
#pragma once

#include <QDialog>

class QPushButton;

class ModalDialog : public QDialog {
  Q_OBJECT

 protected:
  explicit ModalDialog(QWidget* parent, Qt::WindowFlags flags = Qt::Dialog);

  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // "OK": closes the window as accepted.
  virtual void OkClicked();

  QPushButton* okButton_ = nullptr;

 private:
  // Runs once, when the window is first activated (its place on the screen is final then).
  void FocusOkButton();

  bool activated_ = false;
};

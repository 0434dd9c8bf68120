// The form in which a learner gives data of their own for a run of their scheme: a field for
// each value the scheme reads, in the order it reads them, and a field for each value it puts
// out, to be filled with what it should put out. "OK" checks the data as the engine reads a test
// line; while the check gives a message, the message is shown under the fields and the form
// stays open.
#pragma once

#include <QDialog>
#include <vector>

#include "core/run/OwnTestData.h"

class QLabel;
class QLineEdit;

class OwnDataDialog : public QDialog {
  Q_OBJECT

 public:
  OwnDataDialog(QWidget* parent, OwnTestData fields);

  // The fields with the values as written.
  OwnTestData Data() const;
  // The message shown under the fields, empty while there is none.
  QString Message() const;

  // "OK": the data checked, the form accepted when they make a test line.
  void TryAccept();

 private:
  OwnTestData fields_;
  std::vector<QLineEdit*> inputs_, outputs_;
  QLabel* message_ = nullptr;
};

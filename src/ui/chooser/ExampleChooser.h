// The course chooser: the worked examples listed under the titles of their sections, each
// section ending with "Своя задача" (a problem of the learner's own in that section), the
// problem of the one selected shown below the list, "Открыть" and "Выход". It is accepted
// with an example chosen (by the button, a double click or Enter).
#pragma once

#include <QDialog>
#include <filesystem>

#include "core/examples/Course.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class ExampleChooser : public QDialog {
  Q_OBJECT

 public:
  // `selected` is the file of the example selected at first, when it is in the course (or
  // OwnProblemFile of a section).
  explicit ExampleChooser(const Course& course, const std::filesystem::path& selected = {}, QWidget* parent = nullptr);

  // The position of the chosen example in the course, -1 while none is selected.
  int ChosenIndex() const;
  // The section of the "Своя задача" chosen, 0 while none is selected.
  int ChosenOwnSection() const;
  // What stands for the file of a section's "Своя задача".
  static std::filesystem::path OwnProblemFile(int section);

 private:
  void FillList(const std::filesystem::path& selected);
  void AddOwnProblem(QTreeWidgetItem* heading, int section, const std::filesystem::path& selected,
                     QTreeWidgetItem*& toSelect);
  void SelectionChanged();
  void ItemActivated(QTreeWidgetItem* item);

  const Course& course_;
  QTreeWidget* list_ = nullptr;
  QLabel* problem_ = nullptr;
  QPushButton* openButton_ = nullptr;
};

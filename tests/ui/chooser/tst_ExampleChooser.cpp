// The course chooser (sections as headings, examples under them, the problem of the selected
// one) and the main window's item that leads back to it.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "core/examples/Examples.h"
#include "ui/chooser/ExampleChooser.h"
#include "ui/mainwindow/MainWindow.h"

namespace {

CourseEntry Entry(const char* file, int section, const char* title, const char* problem) {
  WorkedExample ex = Example3();
  ex.Section = section;
  ex.Title = title;
  ex.ProblemText = problem;
  return {file, ex};
}

}  // namespace

class ExampleChooserTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QDir::setCurrent(dir_.path()); }

  void ListsExamplesUnderTheirSectionTitles() {
    Course course;
    course.Examples = {Entry("a.example", 1, "Первый", "  Задача  один.  "), Entry("b.example", 1, "Второй", "x"),
                       Entry("c.example", 3, "Третий", "y")};
    ExampleChooser chooser(course);
    auto* list = chooser.findChild<QTreeWidget*>(QStringLiteral("ExampleList"));
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Раздел 1. Схемы линейных алгоритмов"));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Раздел 3. Схемы алгоритмов с циклами \"ПОКА\""));
    QCOMPARE(list->topLevelItem(0)->childCount(), 2);
    QCOMPARE(list->topLevelItem(1)->child(0)->text(0), QStringLiteral("Третий"));
    // The first example is selected at first, its problem shown without the doubled blanks.
    QCOMPARE(chooser.ChosenIndex(), 0);
    QCOMPARE(chooser.findChild<QLabel*>(QStringLiteral("ProblemText"))->text(), QStringLiteral("Задача один."));
    // A heading cannot be chosen; the example last opened is selected when the chooser returns.
    list->setCurrentItem(list->topLevelItem(1));
    QCOMPARE(chooser.ChosenIndex(), -1);
    QVERIFY(!chooser.findChild<QPushButton*>(QStringLiteral("OpenButton"))->isEnabled());
    ExampleChooser again(course, "c.example");
    QCOMPARE(again.ChosenIndex(), 2);
  }

  // The arrow keys go from example to example over the section headings, and stay at either
  // end of the list.
  void ArrowKeysPassOverSectionHeadings() {
    Course course;
    course.Examples = {Entry("a.example", 1, "Первый", "x"), Entry("b.example", 1, "Второй", "y"),
                       Entry("c.example", 3, "Третий", "z"), Entry("d.example", 5, "Четвёртый", "w")};
    ExampleChooser chooser(course);
    auto* list = chooser.findChild<QTreeWidget*>(QStringLiteral("ExampleList"));
    const QList<std::pair<Qt::Key, int>> moves = {
        {Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Down, 3},
        {Qt::Key_Up, 2}, {Qt::Key_Up, 1},   {Qt::Key_Home, 0}, {Qt::Key_End, 3},  {Qt::Key_Left, 3}};
    for (const auto& [key, chosen] : moves) {
      QTest::keyClick(list, key);
      QCOMPARE(chooser.ChosenIndex(), chosen);
      QVERIFY(chooser.findChild<QPushButton*>(QStringLiteral("OpenButton"))->isEnabled());
    }
  }

  // The item stands before " Выход " only when offered, and is off while a run is in progress.
  void ChooserItemIsOffDuringARun() {
    MainWindow plain(Example3(), QSize(1024, 768));
    QVERIFY(!plain.findChild<QAction*>(QStringLiteral("ChooserOpt")));

    bool back = false;
    MainWindow window(Example3(), QSize(1024, 768));
    window.OfferChooser([&back] { back = true; });
    window.OpenExample();
    auto action = [&window](const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); };
    QAction* chooser = action("ChooserOpt");
    QVERIFY(chooser);
    const QList<QAction*> menu = window.menuBar()->actions();
    QCOMPARE(menu.indexOf(chooser) + 1, menu.indexOf(action("ReturnOpt")));
    QVERIFY(chooser->isEnabled());
    action("StartOpt")->trigger();
    action("RunBtn")->trigger();
    QVERIFY(!chooser->isEnabled());
    action("AbortBtn")->trigger();
    QVERIFY(chooser->isEnabled());
    chooser->trigger();
    QVERIFY(back);
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("$$HelpSch.txt"))));  // the window closed
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(ExampleChooserTest)
#include "tst_ExampleChooser.moc"

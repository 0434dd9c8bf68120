// The learner's kept scheme is never lost without a word: while the kept copy lacks the latest
// changes (it could not be written, or it is another window's), closing asks first; and one
// kept copy has one writer, a second window on the same example opening it read-only or as a
// copy of its own.
#include <QMessageBox>
#include <QTemporaryDir>
#include <fstream>

#include "core/examples/Examples.h"
#include "core/model/Text1251.h"
#include "ui/QtText.h"
#include "ui/mainwindow/WindowDriver.h"

namespace {

std::filesystem::path PathIn(const QTemporaryDir& dir, const char* name) {
  return ToPath(dir.filePath(QString::fromUtf8(name)));
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One assignment put in below the begin block.
void Edit(MainWindow& w, const char* text) {
  w.Design()->SelectCell(1, 1);
  w.Design()->InsertStep(BlockKind::Assign);
  w.Design()->SetSelectedText(Cp1251(text));
}

}  // namespace

class LearnerFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void aKeptCopyThatCannotBeWrittenMakesTheCloseAsk() {
    QTemporaryDir dir;
    std::ofstream(PathIn(dir, "blocker")) << "a file where the kept folder should be";
    MainWindow w(Example3(), QSize(1024, 768));
    StartDesign(w, PathIn(dir, "blocker/3-kept.task"));
    {
      Answering ok(QMessageBox::Ok);
      Edit(w, "C := 1");
      Edit(w, "C := 2");
      QCOMPARE(ok.titles, QStringList{FromUtf8("Схема не сохранена")});  // said once
    }
    {
      Answering cancel(QMessageBox::Cancel);
      QVERIFY(!w.close());
      QCOMPARE(cancel.boxTexts.size(), 1);
      QVERIFY(cancel.boxTexts[0].startsWith(FromUtf8("Изменения схемы не удалось сохранить в файл ")));
    }
    Answering discard(QMessageBox::Discard);
    QVERIFY(w.close());
  }

  void aSecondWindowOpensTheKeptCopyAsACopyOrReadOnly() {
    QTemporaryDir dir;
    const std::filesystem::path kept = PathIn(dir, "3-kept.task");
    MainWindow first(Example3(), QSize(1024, 768));
    StartDesign(first, kept);
    Edit(first, "C := 1");
    const std::string firstKept = Bytes(kept);
    {
      MainWindow copy(Example3(), QSize(1024, 768));
      Answering asCopy(FromUtf8("Как копию"));
      StartDesign(copy, kept);
      // (the second window also finds the working folder in use: its other boxes say so)
      QCOMPARE(asCopy.boxTexts.filter(FromUtf8("Схема этого примера уже открыта в другом окне программы")).size(), 1);
      QVERIFY(copy.Design()->CurrentLearnerScheme() == first.Design()->CurrentLearnerScheme());
      QCOMPARE(Bytes(PathIn(dir, "3-kept (2).task")), firstKept);
      Edit(copy, "C := 2");
      QVERIFY(Bytes(PathIn(dir, "3-kept (2).task")) != firstKept);
      QCOMPARE(Bytes(kept), firstKept);
      QVERIFY(copy.close());  // its changes are kept: nothing to ask
    }
    MainWindow readOnly(Example3(), QSize(1024, 768));
    {
      Answering onlyRead(FromUtf8("Только для чтения"));
      StartDesign(readOnly, kept);
    }
    Edit(readOnly, "C := 3");
    QCOMPARE(Bytes(kept), firstKept);
    {
      Answering cancel(QMessageBox::Cancel);
      QVERIFY(!readOnly.close());
      QCOMPARE(cancel.boxTexts, QStringList{FromUtf8("Схема открыта только для чтения, и её изменения при закрытии "
                                                     "пропадут. Сохранить схему в файл?")});
    }
    Answering discard(QMessageBox::Discard);
    QVERIFY(readOnly.close());
  }
};

QTEST_MAIN(LearnerFilesTest)
#include "tst_LearnerFiles.moc"

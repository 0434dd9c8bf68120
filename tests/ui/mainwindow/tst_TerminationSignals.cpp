// A window program ended by a signal: SIGTERM, SIGINT and SIGHUP close it as " Выход " does
// (a normal end, from the main window or from a modal one), SIGQUIT ends it at once as that
// signal does; none leaves a working file behind, nor touches another program's. The program
// itself (schemedemo6, or schemes on an example file) runs offscreen in a folder of its own.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "core/model/FolderLock.h"

namespace {

const QStringList WorkingFiles = {QStringLiteral("$$HelpEx14.txt"), QStringLiteral("$$HelpSch.txt"),
                                  QStringLiteral("$$BmpTFile.bmp")};

// A worked-example file for the course program, written into `dir`.
QString WriteExampleFile(const QString& dir) {
  const QString path = QDir(dir).filePath(QStringLiteral("own.example"));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write("section 1\nproblem \"  A.  \"\ntest A(цел) = 1; -> A(цел) = 1;\nscheme 2 1\n1 1 begin\n2 1 end\n");
  return path;
}

// Starts the program (schemedemo6, or schemes on an example file of its own) in `dir`,
// offscreen, without a core dump on SIGQUIT; the learner's kept schemes go to `dir` too.
void StartProgram(QProcess& program, const QString& dir, const QString& name = QStringLiteral("schemedemo6")) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), dir);
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(dir);
  program.setChildProcessModifier([] {
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
  });
  const QStringList arguments = name == QStringLiteral("schemes") ? QStringList{WriteExampleFile(dir)} : QStringList{};
  program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/") + name, arguments);
}

bool AnyWorkingFileIn(const QString& dir) {
  for (const QString& name : WorkingFiles)
    if (QFile::exists(QDir(dir).filePath(name))) return true;
  return false;
}

}  // namespace

class TerminationSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void signalLeavesNoWorkingFile_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("closes");  // a normal end, as " Выход " makes it
    for (const char* program : {"schemedemo6", "schemes"}) {
      const QString name = QString::fromLatin1(program);
      QTest::addRow("%s SIGTERM", program) << name << SIGTERM << true;
      QTest::addRow("%s SIGINT", program) << name << SIGINT << true;
      QTest::addRow("%s SIGHUP", program) << name << SIGHUP << true;
      QTest::addRow("%s SIGQUIT", program) << name << SIGQUIT << false;
    }
  }

  void signalLeavesNoWorkingFile() {
    QFETCH(QString, program);
    QFETCH(int, signal);
    QFETCH(bool, closes);
    QTemporaryDir dir;
    QProcess process;
    StartProgram(process, dir.path(), program);
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("$$HelpSch.txt"))), 30000);
    kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, closes);
    QVERIFY(!AnyWorkingFileIn(dir.path()));
  }

  // A second program in a folder in use says so in a modal message box; SIGTERM ends it there,
  // and the files of the folder's owner (here the test, holding the lock) stay as they were.
  void signalClosesFromAModalWindowAndLeavesAnotherProgramsFiles() {
    QTemporaryDir dir;
    FolderLock owner;
    QCOMPARE(owner.Take(dir.path().toStdString()), FolderClaim::Taken);
    QFile scheme(dir.filePath(QStringLiteral("$$HelpSch.txt")));
    QVERIFY(scheme.open(QIODevice::WriteOnly));
    scheme.write("the owner's");
    scheme.close();
    QProcess program;
    StartProgram(program, dir.path());
    QVERIFY(program.waitForStarted());
    // The offscreen platform notes each dialog it shows: the message box is up then. Without
    // the note the signal comes after ten seconds, when the box is up anyway.
    QByteArray errors;
    for (int waited = 0; waited < 10000 && !errors.contains("propagateSizeHints"); waited += 100) {
      QTest::qWait(100);
      errors += program.readAllStandardError();
    }
    kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(scheme.open(QIODevice::ReadOnly));
    QCOMPARE(scheme.readAll(), QByteArray("the owner's"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("$$HelpEx14.txt"))));
  }
};

QTEST_MAIN(TerminationSignalsTest)
#include "tst_TerminationSignals.moc"

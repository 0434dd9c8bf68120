// A window program ended by a signal: SIGTERM, SIGINT and SIGHUP close it as " Выход " does
// (a normal end, from the main window or from a modal one), SIGQUIT ends it at once as that
// signal does; none leaves a working file behind, nor touches another program's. The program
// itself (schemedemo6) runs offscreen in a folder of its own.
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

// Starts schemedemo6 in `dir`, offscreen, without a core dump on SIGQUIT.
void StartProgram(QProcess& program, const QString& dir) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(dir);
  program.setChildProcessModifier([] {
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
  });
  program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/schemedemo6"), {});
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
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("closes");  // a normal end, as " Выход " makes it
    QTest::newRow("SIGTERM") << SIGTERM << true;
    QTest::newRow("SIGINT") << SIGINT << true;
    QTest::newRow("SIGHUP") << SIGHUP << true;
    QTest::newRow("SIGQUIT") << SIGQUIT << false;
  }

  void signalLeavesNoWorkingFile() {
    QFETCH(int, signal);
    QFETCH(bool, closes);
    QTemporaryDir dir;
    QProcess program;
    StartProgram(program, dir.path());
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("$$HelpSch.txt"))), 30000);
    kill(static_cast<pid_t>(program.processId()), signal);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, closes);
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

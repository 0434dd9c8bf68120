// schemes: the course of worked examples. Without arguments a chooser lists the course by
// section; "schemes FILE" opens one worked-example file. The chosen example runs in the main
// window as in the single-example programs, and the window's " Выбор примера " leads back to
// the chooser. The course folder is found beside the build tree or under the install prefix.
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTranslator>
#include <optional>

#include "core/examples/Course.h"
#include "core/examples/CourseTexts.h"
#include "core/examples/ExampleFile.h"
#include "core/examples/OwnProblem.h"
#include "core/model/ServedProgram.h"
#include "programs/CommandLine.h"
#include "ui/QtText.h"
#include "ui/chooser/ExampleChooser.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/MessageBoxReporter.h"
#include "ui/mainwindow/RegionalSettings.h"
#include "ui/mainwindow/TerminationSignals.h"

namespace {

const char* const About =
    "Usage: schemes [FILE.example]\n"
    "  or:  schemes --help | --version\n"
    "Opens the Russian-language course on algorithm flowcharts. Without a file, a chooser\n"
    "lists the course's worked examples by section (linear schemes, branching, the three\n"
    "kinds of loop, tables, procedures); with one, that worked-example file is opened. The\n"
    "example runs as in the demonstration programs: the problem, the correct flowchart,\n"
    "and a run of it block by block on every test line. \" Выбор примера \" in the menu\n"
    "leads back to the chooser once a run has ended or was aborted. \" Разработка \" builds\n"
    "a scheme of the learner's own (in the section of procedures, its procedures too, from\n"
    "the menu \" Процедуры \"), \" Отладка \" runs it, and \"Контрольный тест\" checks it on\n"
    "every test line of the example, \" Свои данные \" runs it on the learner's own data.\n"
    "Each section ends with \"Своя задача\": a scheme for a problem of the learner's own,\n"
    "run on the learner's own data.\n";

const char* const More =
    "Building a scheme:\n"
    "  arrows     select a cell of the scheme (or click it)\n"
    "  palette    a new block below the selected cell; with Shift, above it\n"
    "  Enter      edit the selected block's text (or double-click it)\n"
    "  Delete     remove the selected block, a fork or loop with all inside it\n"
    "  Ctrl+1..8  a new block of the palette's kinds, in their order; with Shift, above\n"
    "  Ctrl+Z     undo the last change; Ctrl+Y redo it\n"
    "  Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S\n"
    "             a new scheme; open, save, save as a task file (menu \" Схема \")\n"
    "  Ctrl+T     \"Контрольный тест\": the scheme checked on every test line\n"
    "  F10        the main menu's items (then the arrows, Enter, Escape)\n"
    "\n"
    "Files:\n"
    "  The learner's scheme for each example is kept on every change in\n"
    "  ~/.local/share/schemes/learner and offered again at the next start.\n"
    "  The course is read from /usr/share/schemedemo/course (or the course folder beside\n"
    "  the build tree); the format of a worked-example file is described in\n"
    "  /usr/share/doc/schemedemo/worked-example-format.md.\n"
    "\n"
    "Exit status:\n"
    "  0  closed normally\n"
    "  1  the worked-example file given could not be used\n";

struct Chosen {
  std::filesystem::path File;
  WorkedExample Example;
};

std::optional<Chosen> LoadFile(const std::filesystem::path& file, MessageBoxReporter& errors) {
  Chosen chosen{file, WorkedExample{}};
  std::string error;
  if (!LoadExampleFile(file, chosen.Example, error)) return chosen;
  errors.ShowTitledError(CourseTexts::ExampleNotOpenedTitle(), error);
  return std::nullopt;
}

std::filesystem::path ProgramDir() { return ToPath(QApplication::applicationDirPath()); }

// The course read afresh, the files it refused reported the first time; then the chooser.
std::optional<Chosen> ChooseExample(const std::filesystem::path& last, bool& refusalsShown,
                                    MessageBoxReporter& errors) {
  const std::filesystem::path folder = FindCourseFolder(ProgramDir());
  if (folder.empty()) {
    errors.ShowTitledError(CourseTexts::CourseNotOpenedTitle(), CourseTexts::NoCourseFolder());
    return std::nullopt;
  }
  const Course course = LoadCourse(folder);
  if (!course.Refusals.empty() && !refusalsShown) {
    std::string text = CourseTexts::RefusedFiles();
    for (const std::string& refusal : course.Refusals) text += "\r\r" + refusal;
    errors.ShowTitledError(CourseTexts::ExampleNotOpenedTitle(), text);
    refusalsShown = true;
  }
  if (course.Examples.empty()) {
    errors.ShowTitledError(CourseTexts::CourseNotOpenedTitle(), CourseTexts::EmptyCourse(ToCp1251(FromPath(folder))));
    return std::nullopt;
  }
  ExampleChooser chooser(course, last);
  if (chooser.exec() != QDialog::Accepted) return std::nullopt;
  if (const int own = chooser.ChosenOwnSection(); own > 0)
    return Chosen{ExampleChooser::OwnProblemFile(own), OwnProblem(own)};
  if (chooser.ChosenIndex() < 0) return std::nullopt;
  const CourseEntry& entry = course.Examples[static_cast<size_t>(chooser.ChosenIndex())];
  return Chosen{entry.File, entry.Example};
}

// Where the learner's own scheme for an example is kept between sessions: the user's data
// folder, one file for each example by its section and file name.
std::filesystem::path KeptSchemeFile(const Chosen& chosen) {
  const std::filesystem::path folder = ToPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  if (folder.empty()) return {};
  const std::string name = std::to_string(chosen.Example.Section) + "-" + chosen.File.stem().string() + ".task";
  return folder / "learner" / name;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (auto answered = AnswerStandardOptions(argc, argv, WindowProgramHelp(About, More))) return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("schemes"));
  QApplication::setFont(PixelFont(QStringLiteral("Arial"), 12, false));
  UseRegionalDecimalSeparator();
  SetServedProgram(Program::Course);
  // Qt's own texts in Russian: the buttons of the questions, the windows that choose a file.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  MessageBoxReporter errors;
  bool refusalsShown = false;

  // SIGTERM, SIGINT and SIGHUP close the program as " Выход " does, from the chooser too;
  // SIGQUIT ends it at once. Either way the window's working files are removed.
  TerminationSignals termination;
  bool signalled = false;
  MainWindow* shown = nullptr;
  QObject::connect(&termination, &TerminationSignals::CloseRequested, [&] {
    signalled = true;
    if (shown)
      shown->CloseOnSignal();
    else
      QCoreApplication::exit(0);
  });
  QObject::connect(&termination, &TerminationSignals::QuitRequested, [&] {
    if (shown) shown->RemoveWorkingFiles();
  });

  std::optional<Chosen> chosen;
  if (argc > 1) {
    chosen = LoadFile(argv[1], errors);
    if (!chosen) return 1;
  } else {
    chosen = ChooseExample({}, refusalsShown, errors);
  }
  while (chosen && !signalled) {
    bool back = false;
    {
      MainWindow window(chosen->Example);
      shown = &window;
      window.OfferChooser([&back] { back = true; });
      window.OfferDesign(KeptSchemeFile(*chosen));  // the learner builds a scheme of their own
      window.show();
      app.exec();
      shown = nullptr;
    }
    if (!back || signalled) break;
    chosen = ChooseExample(chosen->File, refusalsShown, errors);
  }
  return 0;
}

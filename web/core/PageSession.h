// One scheme opened in the page and the engine that runs it, driven by the page's commands as
// the window's buttons drive it: " Начать ", "Исполнить алгоритм", "Исполнить следующий блок",
// "Исполнить до конца", "Прервать исполнение", and "Контрольный тест" of a learner's task file.
// The engine's events reach the page as the lines of the event log (PageLog), every window
// confirmed with OK at once, exactly as the command-line runner records them.
//
// The files a scheme needs (the task file or worked-example file, the table files its test
// lines name) are kept in one folder of the module's memory file system, which is also the
// working folder and the current directory: names in test lines are found as the runner finds
// them beside it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PageLog.h"
#include "core/model/WorkedExample.h"

// What the page may do next, as the window enables its buttons.
enum class PageState : int {
  Closed = 0,        // nothing opened, or the scheme could not be set up: nothing runs
  Opened = 1,        // " Начать " is next
  Ready = 2,         // "Исполнить алгоритм" is next (after " Начать ", an end or an abort)
  Running = 3,       // a block is current: step, run to the end, abort
  BetweenTests = 4,  // a test line that is not the last has ended: "Исполнить алгоритм" goes on
  Halted = 5,        // running with no current cell (a procedure that cannot be entered): abort
};

// Which program's texts a task file is shown with.
enum class TaskTexts : int { Demonstration = 0, Course = 1 };

struct SchemeData;

class PageSession {
 public:
  // The folder of the module's file system that holds the page's files.
  static constexpr std::string_view Folder = "/scheme";

  explicit PageSession(PageLog::Receiver receiver);
  ~PageSession();
  PageSession(const PageSession&) = delete;
  PageSession& operator=(const PageSession&) = delete;

  // Keeps `bytes` as the file `name` of the folder (a table file); true (failed) when the name
  // is not a plain file name or the file cannot be written.
  [[nodiscard]] static bool PutFile(std::string_view name, std::string_view bytes);

  // Opens a scheme in place of the one open, as a program's first activation does, and shows
  // the problem and the first guidance. True (failed) when nothing can be run; the reason came
  // as a message event (none for a number that is no built-in example). A built-in example
  // (3..6) and a task file with its test lines (UTF-8, one a line; the first three are used)
  // are shown with the four programs' texts unless told otherwise, a worked-example file (UTF-8
  // text) with the course's.
  [[nodiscard]] bool OpenExample(int number);
  [[nodiscard]] bool OpenExampleFile(std::string_view name, std::string_view bytes);
  [[nodiscard]] bool OpenTaskFile(std::string_view name, std::string_view bytes, std::string_view testLines,
                                  TaskTexts texts);

  // The run buttons; each does nothing where the window has its button disabled.
  void Start();
  void Run();
  void Step();
  // Runs to the end; once the engine has let the window's events run `maxSteps` times (after
  // every block, and once more in a procedure call), the run is aborted, as a click on
  // "Прервать исполнение" would abort it.
  void RunToEnd(long maxSteps);
  void Abort();
  // In a page with a chooser of examples, the end and abort messages name it too: in the scheme
  // open and in those opened after.
  void NameChooserInMessages(bool on);

  PageState State() const;

  // The scheme open as the engine keeps it, for its pictures; none when nothing is open.
  SchemeData* Scheme();

  // "Контрольный тест" of a learner's task file `name` (Windows-1251 bytes, as saved) against
  // the worked example open, run apart from the demonstration, each run at most `maxSteps`
  // blocks: the report in UTF-8 as the runner prints it, a line break after every line;
  // `passed` when every test line passed. An empty report when no worked example is open.
  std::string CheckLearnerScheme(std::string_view name, std::string_view learnerTask, long maxSteps, bool& passed);

 private:
  class Opened;

  // Opens with the data module set up by `activate` (true: failed).
  template <typename Activate>
  bool Open(const WorkedExample* example, Activate activate);
  void Close();
  // Closes the scheme open and shows `message`, the reason nothing else was opened; true.
  bool Refuse(const std::string& message);
  // A click on "Прервать исполнение" comes in here during a run to the end, once its steps are
  // used up.
  void OnPumpedEvents();
  // Hands the events of the command over.
  void Flush();

  PageLog log_;
  std::unique_ptr<Opened> opened_;
  bool nameChooser_ = false;
};

// One scheme opened in the page and the engine that runs it, driven by the page's commands as
// the window's buttons drive it: " Начать ", "Исполнить алгоритм", "Исполнить следующий блок",
// "Исполнить до конца", "Прервать исполнение", and "Контрольный тест" of a learner's task file.
// The engine's events reach the page as the lines of the event log (PageLog), every window
// confirmed with OK at once, exactly as the command-line runner records them; unless the
// module waits for the page: each value-entry form then waits for AskPageForValue, and a run to
// the end lets the page take its turn (AskPageForTurn).
//
// The files a scheme needs (the task file or worked-example file, the table files its test
// lines name) are kept in one folder of the module's memory file system, which is also the
// working folder and the current directory: names in test lines are found as the runner finds
// them beside it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PageLog.h"
#include "core/model/WorkedExample.h"
#include "core/run/WatchedRun.h"

// What the page may do next, as the window enables its buttons.
enum class PageState : int {
  Closed = 0,        // nothing opened, or the scheme could not be set up: nothing runs
  Opened = 1,        // " Начать " is next
  Ready = 2,         // "Исполнить алгоритм" is next (after " Начать ", an end or an abort)
  Running = 3,       // a block is current: step, run to the end, abort
  BetweenTests = 4,  // a test line that is not the last has ended: "Исполнить алгоритм" goes on
  Halted = 5,        // running with no current cell (a procedure that cannot be entered): abort
};

// What a run to the end gives of its events: every one, as the runner records them, or beyond
// its first FullyShownBlocks blocks only what a page shows where the run stops (before each
// window it opens, and at its end): the windows and messages, the problem and guidance fields
// as they then stand, the blocks whose trace bands were cleared and the block executed last.
// No trace lines are composed then, so a long run takes little longer than the engine alone,
// while a short one (every worked example's) shows all it writes.
enum class RunShown : int { Everything = 0, WhereStopped = 1 };
inline constexpr long FullyShownBlocks = 1000;

// Which program's texts a task file is shown with.
enum class TaskTexts : int { Demonstration = 0, Course = 1 };

struct SchemeData;
struct EntryContent;

// The value the learner confirms in the value-entry form showing `entry` with `offered` in its
// field (both Windows-1251), as typed (Windows-1251); what the field shows after an index
// error does not matter. Defined by the page's interface: the page is asked and the engine
// waits for its answer.
std::string AskPageForValue(const EntryContent& entry, const std::string& offered);

// Whether it is time for the page to take a turn during a run to the end (a page stays
// responsive when it has one every few frames).
bool PageTurnDue();
// The page's turn during a run to the end: it shows where the run stands and answers whether
// "Прервать исполнение" was clicked meanwhile. Defined by the page's interface; the engine waits.
bool AskPageForTurn();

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
  // "Прервать исполнение" would abort it. Its events come every one, or only where the run
  // stops (RunShown).
  void RunToEnd(long maxSteps, RunShown shown = RunShown::Everything);
  void Abort();
  // Whether the module waits for the page (true) or runs on as the runner does: in the scheme
  // open and in those opened after. Waiting, each value-entry form asks the page for the value
  // (the engine checks what was typed as the form does; a value it refuses shows its message
  // and the form is asked again), and a run to the end gives the page a turn now and then, in
  // which the page may abort it.
  void WaitForPage(bool on);
  // In a page with a chooser of examples, the end and abort messages name it too: in the scheme
  // open and in those opened after.
  void NameChooserInMessages(bool on);

  PageState State() const;

  // The scheme open as the engine keeps it, for its pictures; none when nothing is open.
  SchemeData* Scheme();
  // The worked example open; none for a task file or when nothing is open.
  const WorkedExample* Example() const;
  // How many schemes were opened so far: a new count is another scheme.
  long Openings() const { return openings_; }

  // " Отладка ": the grid in the data module (a learner's scheme laid out) run with the whole
  // demonstration on `testLines` (Windows-1251: the worked example's, or one of the learner's
  // own data), its outputs checked, as " Начать " starts a run; a run in progress is aborted
  // first. Nothing without a worked example.
  void Debug(const std::vector<std::string>& testLines);

  // "Контрольный тест" of a learner's task file `name` (Windows-1251 bytes, as saved) against
  // the worked example open, run apart from the demonstration, each run at most `maxSteps`
  // blocks: the report in UTF-8 as the runner prints it, a line break after every line;
  // `passed` when every test line passed. An empty report when no worked example is open.
  std::string CheckLearnerScheme(std::string_view name, std::string_view learnerTask, long maxSteps, bool& passed);
  // The learner's block the last control test named first for its first failed test line, to
  // be shown selected in the learner's scheme; none when every line passed.
  const std::optional<BlockPlace>& BlockToShow() const { return blockToShow_; }

 private:
  class Opened;

  // Opens with the data module set up by `activate` (true: failed).
  template <typename Activate>
  bool Open(const WorkedExample* example, Activate activate);
  void Close();
  // Closes the scheme open and shows `message`, the reason nothing else was opened; true.
  bool Refuse(const std::string& message);
  // Hands the events of the command over.
  void Flush();

  PageLog log_;
  std::unique_ptr<Opened> opened_;
  bool nameChooser_ = false;
  bool waitsForPage_ = false;
  long openings_ = 0;
  std::optional<BlockPlace> blockToShow_;
};

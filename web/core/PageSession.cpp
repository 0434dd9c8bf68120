#include "PageSession.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/edit/DesignTexts.h"
#include "core/edit/LearnerScheme.h"
#include "core/examples/ExampleFile.h"
#include "core/examples/Examples.h"
#include "core/files/SchemeFile.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"
#include "core/run/ControlCheck.h"
#include "core/run/ControlTestReport.h"
#include "core/run/Engine.h"
#include "core/run/HeadlessRun.h"
#include "core/run/RecordingView.h"
#include "core/run/Startup.h"

namespace {

// The recording view whose event pump is where a click on a button would come in: it aborts a
// run to the end once its steps are used up, as a click on "Прервать исполнение" would. Beyond
// the first blocks of a run to the end in the page it can show only where the run stops: before
// each window it opens and at its end. The trace is then not composed (the bands of the blocks executed are
// only cleared), the guidance field is kept and written as it stands, and the block executed
// last is written before the window, so that the page need not take a line for every block.
//
// Where the module waits for the page, a value-entry form is not written to the log: the events
// so far are handed over and the page is asked for the value, as often as the engine refuses it
// with a message. A run to the end then also hands over where it stands and lets the page take
// its turn now and then (AskPageForTurn), a click on "Прервать исполнение" among it.
class PageView : public RecordingView {
 public:
  explicit PageView(PageLog& log) : RecordingView(log, EventKinds::All()), log_(log) {}
  Engine* Runs = nullptr;  // the engine reporting here
  bool WaitsForPage = false;

  // From the block after the first `blocks` on, only where the run stops is shown.
  void ShowOnlyWhereStoppedAfter(long blocks) {
    leanAfter_ = blocks;
    executed_ = 0;
  }
  void ShowEverything() {
    CatchUp();
    leanAfter_ = -1;
    lean_ = false;
    ShowKinds(EventKinds::All());
  }
  void StartRunToEnd(long maxSteps) {
    toEndSteps_ = 0;
    toEndLimit_ = maxSteps;
  }

  void ProcessEvents() override {
    if (!Runs->RunToEnd() || !Runs->Running()) return;
    if (++toEndSteps_ >= toEndLimit_) return Runs->AbortCommand();
    if (!WaitsForPage || ++sinceTurn_ < TurnEvery) return;
    sinceTurn_ = 0;
    if (!PageTurnDue()) return;
    CatchUp();
    log_.Flush();
    if (AskPageForTurn()) Runs->AbortCommand();
  }
  void MarkExecutedBlock(int row, int col) override {
    if (!lean_ && leanAfter_ >= 0 && ++executed_ > leanAfter_) {
      lean_ = true;
      ShowKinds(LeanKinds());
    }
    if (!lean_) return RecordingView::MarkExecutedBlock(row, col);
    if (!InGrid(row, col)) return;
    if (!bandCol_[static_cast<size_t>(row)]) cleared_.push_back(row);
    bandCol_[static_cast<size_t>(row)] = col;
    lastRow_ = row;
  }
  void ShowGuidanceField(const GuidanceField& field) override {
    if (!lean_) return RecordingView::ShowGuidanceField(field);
    guidance_ = field;
    guidanceKept_ = true;
  }
  void ShowError(const std::string& text) override {
    CatchUp();
    ++errorsShown_;
    RecordingView::ShowError(text);
  }
  void OpenValueEntry(SchemeData& d, const EntryContent& entry) override {
    CatchUp();
    if (!WaitsForPage) return RecordingView::OpenValueEntry(d, entry);
    std::string offered = entry.Field;
    for (;;) {
      log_.Flush();
      std::string typed = AskPageForValue(entry, offered);
      const int errorsBefore = errorsShown_;
      if (!StoreEntry(d, entry, typed) || errorsShown_ == errorsBefore) return;
      offered = std::move(typed);
    }
  }
  void OpenVariablesView(const VarsViewContent& content) override {
    CatchUp();
    RecordingView::OpenVariablesView(content);
  }
  void OpenTableView(const TableViewContent& content) override {
    CatchUp();
    RecordingView::OpenTableView(content);
  }
  void OpenSingleTableView(const TableViewContent& content) override {
    CatchUp();
    RecordingView::OpenSingleTableView(content);
  }
  void OpenParamTable(const ParamTableContent& content) override {
    CatchUp();
    RecordingView::OpenParamTable(content);
  }

 private:
  // The windows, the messages and the problem field; the guidance field is kept apart.
  static EventKinds LeanKinds() {
    EventKinds kinds = EventKinds::None();
    for (EventKind k : {EventKind::Message, EventKind::Guidance, EventKind::Problem, EventKind::Input, EventKind::Vars,
                        EventKind::Table, EventKind::Params})
      kinds.Add(k);
    return kinds;
  }

  // Writes what the page shows where the run stands: each band cleared since, the block
  // executed last the last of them, and the guidance field.
  void CatchUp() {
    if (!lean_) return;
    ShowKinds(EventKinds::All());
    for (int row : cleared_)
      if (row != lastRow_) RecordingView::MarkExecutedBlock(row, bandCol_[static_cast<size_t>(row)]);
    if (lastRow_) RecordingView::MarkExecutedBlock(lastRow_, bandCol_[static_cast<size_t>(lastRow_)]);
    if (guidanceKept_) RecordingView::ShowGuidanceField(guidance_);
    ShowKinds(LeanKinds());
    for (int row : cleared_) bandCol_[static_cast<size_t>(row)] = 0;
    cleared_.clear();
    lastRow_ = 0;
    guidanceKept_ = false;
  }

  // How many blocks of a run to the end go between two looks at the clock.
  static constexpr int TurnEvery = 1024;

  PageLog& log_;
  long toEndSteps_ = 0, toEndLimit_ = 0;  // the blocks of a run to the end so far, and at most
  int sinceTurn_ = 0;
  int errorsShown_ = 0;
  long leanAfter_ = -1, executed_ = 0;  // the blocks shown in full in this run to the end (-1: all), and so far
  bool lean_ = false;
  std::array<int, MaxRows + 1> bandCol_{};  // by row: the column executed last since the catch-up, 0 none
  std::vector<int> cleared_;                // those rows, in the order first executed
  int lastRow_ = 0;
  GuidanceField guidance_;
  bool guidanceKept_ = false;
};

std::filesystem::path FolderPath() { return std::filesystem::path(PageSession::Folder); }

// A name that stays in the folder: no separator, not "." or "..", not empty.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

bool WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return true;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return (std::fclose(file) != 0) || !written;
}

// The lines of `text` (UTF-8, LF or CR LF ends) in Windows-1251, empty ones left out.
std::vector<std::string> Cp1251Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) lines.push_back(Cp1251(line));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// Windows-1251 lines as the runner prints them: UTF-8, a carriage return inside a line a line
// break, each line ended.
std::string PrintedLines(const std::vector<std::string>& lines) {
  std::string printed;
  for (const std::string& line : lines) printed.append(PrintedText(line)).append("\n");
  return printed;
}

// An empty folder of its own below the page's folder, for the runs of a control test.
std::filesystem::path FreshScratchFolder() {
  const std::filesystem::path scratch = FolderPath() / ".control";
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  std::filesystem::create_directories(scratch / "read", ec);
  return ec ? std::filesystem::path() : scratch;
}

}  // namespace

// The data module and the engine of the scheme open, with the view they report to.
class PageSession::Opened {
 public:
  explicit Opened(PageLog& log) : view(log) {}
  PageView view;
  SchemeData d{view};
  Engine engine{d, view};
  std::optional<WorkedExample> example;  // the worked example open, none for a task file
  bool installed = false;                // the scheme is set up in the working folder
  bool started = false;                  // " Начать " has been chosen
};

PageSession::PageSession(PageLog::Receiver receiver) : log_(std::move(receiver)) {
  std::error_code ec;
  std::filesystem::create_directories(FolderPath(), ec);
  std::filesystem::current_path(FolderPath(), ec);
}

PageSession::~PageSession() { Close(); }

bool PageSession::PutFile(std::string_view name, std::string_view bytes) {
  return !IsPlainFileName(name) || WriteBytes(FolderPath() / name, bytes);
}

void PageSession::Close() {
  if (opened_ && opened_->installed) CleanUpWorkingFiles(opened_->d, opened_->example.has_value());
  opened_.reset();
}

void PageSession::Flush() { log_.Flush(); }

template <typename Activate>
bool PageSession::Open(const WorkedExample* example, Activate activate) {
  Close();
  ++openings_;
  opened_ = std::make_unique<Opened>(log_);
  Opened& o = *opened_;
  if (example) o.example = *example;
  o.view.Runs = &o.engine;
  o.view.WaitsForPage = waitsForPage_;
  o.engine.NameChooserInMessages(nameChooser_);
  o.installed = !activate(o);
  if (o.installed)
    o.engine.ShowIntroduction();
  else
    CleanUpWorkingFiles(o.d, example != nullptr);
  Flush();
  return !o.installed;
}

bool PageSession::Refuse(const std::string& message) {
  Close();
  RecordingView(log_, EventKinds::All()).ShowError(message);
  Flush();
  return true;
}

bool PageSession::OpenExample(int number) {
  const WorkedExample* example = FindExample(number);
  if (!example) {
    Close();
    return true;
  }
  SetServedProgram(Program::Demonstration);
  return Open(example, [](Opened& o) { return ActivateExample(o.d, *o.example, FolderPath()); });
}

bool PageSession::OpenExampleFile(std::string_view name, std::string_view bytes) {
  SetServedProgram(Program::Course);
  if (PutFile(name, bytes)) return Refuse(DesignTexts::CannotOpen(Cp1251(name), ""));
  // Named relative to the folder, the current directory: its messages name the file as given,
  // and its table files are looked up beside it.
  WorkedExample example{};
  if (std::string error; LoadExampleFile(std::filesystem::path(name), example, error)) return Refuse(error);
  return Open(&example, [](Opened& o) { return ActivateExample(o.d, *o.example, FolderPath()); });
}

bool PageSession::OpenTaskFile(std::string_view name, std::string_view bytes, std::string_view testLines,
                               TaskTexts texts) {
  SetServedProgram(texts == TaskTexts::Course ? Program::Course : Program::Demonstration);
  if (PutFile(name, bytes)) return Refuse(DesignTexts::CannotOpen(Cp1251(name), ""));
  const std::vector<std::string> lines = Cp1251Lines(testLines);
  return Open(nullptr, [&](Opened& o) {
    if (ActivateTaskFile(o.d, lines.empty() ? std::string() : lines[0], std::filesystem::path(name), FolderPath()))
      return true;
    AddFurtherTestLines(o.d, lines);
    return false;
  });
}

// --- the run buttons ------------------------------------------------------------------------

void PageSession::Start() {
  if (State() != PageState::Opened) return;
  opened_->started = true;
  opened_->engine.StartDemonstration();
  Flush();
}

void PageSession::Run() {
  const PageState state = State();
  if (state != PageState::Ready && state != PageState::BetweenTests) return;
  opened_->engine.RunProgram();
  Flush();
}

void PageSession::Step() {
  if (State() != PageState::Running) return;
  opened_->engine.NextBlockCommand();
  Flush();
}

void PageSession::RunToEnd(long maxSteps, RunShown shown) {
  if (State() != PageState::Running) return;
  Opened& o = *opened_;
  o.view.StartRunToEnd(maxSteps);
  if (shown == RunShown::WhereStopped) o.view.ShowOnlyWhereStoppedAfter(FullyShownBlocks);
  o.engine.ToEndCommand();
  o.view.ShowEverything();
  Flush();
}

void PageSession::Abort() {
  const PageState state = State();
  if (state != PageState::Running && state != PageState::Halted) return;
  opened_->engine.AbortCommand();
  Flush();
}

void PageSession::WaitForPage(bool on) {
  waitsForPage_ = on;
  if (opened_) opened_->view.WaitsForPage = on;
}

void PageSession::NameChooserInMessages(bool on) {
  nameChooser_ = on;
  if (opened_) opened_->engine.NameChooserInMessages(on);
}

PageState PageSession::State() const {
  if (!opened_ || !opened_->installed) return PageState::Closed;
  const Opened& o = *opened_;
  if (!o.started) return PageState::Opened;
  if (o.engine.WaitsForNextTest()) return PageState::BetweenTests;
  if (!o.engine.Running()) return PageState::Ready;
  return o.d.CurRow == 0 ? PageState::Halted : PageState::Running;
}

SchemeData* PageSession::Scheme() { return opened_ && opened_->installed ? &opened_->d : nullptr; }

const WorkedExample* PageSession::Example() const {
  return opened_ && opened_->installed && opened_->example ? &*opened_->example : nullptr;
}

// As the window's " Отладка ": the scheme written as the working scheme file the engine reads.
void PageSession::Debug(const std::vector<std::string>& testLines) {
  if (!Example()) return;
  Opened& o = *opened_;
  if (o.engine.Running()) o.engine.AbortCommand();
  UseTestLines(o.d, testLines);
  o.d.CurRow = o.d.CurCol = 0;
  if (WriteScheme(o.d.SchemeFileName, o.d.Blocks, o.d.LastBlRow, o.d.LastBlCol))
    o.view.ShowError(DesignTexts::SchemeNotSaved());
  o.started = true;
  o.engine.CheckOutputs(true);
  o.engine.ShowTaskText(TaskMode::ProblemAndTest);
  o.engine.StartDemonstration();
  Flush();
}

// --- the control test -------------------------------------------------------------------------

std::string PageSession::CheckLearnerScheme(std::string_view name, std::string_view learnerTask, long maxSteps,
                                            bool& passed) {
  passed = false;
  blockToShow_.reset();
  if (!opened_ || !opened_->example) return {};
  const WorkedExample& example = *opened_->example;
  const std::filesystem::path scratch = FreshScratchFolder();
  const std::filesystem::path learnerFile = scratch / "learner.task";
  const std::string shownName = Cp1251(name);
  // The table files of the example's test lines lie in its folder; empty: the current directory.
  ControlTest test;
  if (scratch.empty() || PrepareControlTest(example, scratch, test) || WriteBytes(learnerFile, learnerTask))
    return PrintedLines({DesignTexts::CannotOpen(shownName, "")});
  LearnerScheme scheme;
  if (std::string why = ReadLearnerScheme(learnerFile, scheme, &test.Learner); !why.empty())
    return PrintedLines({DesignTexts::CannotOpen(shownName, why)});
  test.MaxSteps = maxSteps;
  const std::vector<ControlTestResult> results = RunControlTest(test);
  passed = std::all_of(results.begin(), results.end(), [](const ControlTestResult& r) { return r.Passed(); });
  blockToShow_ = ::BlockToShow(results);
  return PrintedLines(ControlTestReport(results));
}

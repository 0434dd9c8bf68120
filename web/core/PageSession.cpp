#include "PageSession.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/edit/DesignTexts.h"
#include "core/edit/LearnerScheme.h"
#include "core/examples/ExampleFile.h"
#include "core/examples/Examples.h"
#include "core/model/ServedProgram.h"
#include "core/model/Text1251.h"
#include "core/run/ControlCheck.h"
#include "core/run/ControlTestReport.h"
#include "core/run/Engine.h"
#include "core/run/HeadlessRun.h"
#include "core/run/RecordingView.h"
#include "core/run/Startup.h"

namespace {

// The recording view whose event pump is where a click on a button would come in.
class PageView : public RecordingView {
 public:
  using RecordingView::RecordingView;
  std::function<void()> OnEvents;
  void ProcessEvents() override {
    if (OnEvents) OnEvents();
  }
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
  explicit Opened(EventLog& log) : view(log, EventKinds::All()) {}
  PageView view;
  SchemeData d{view};
  Engine engine{d, view};
  std::optional<WorkedExample> example;  // the worked example open, none for a task file
  bool installed = false;                // the scheme is set up in the working folder
  bool started = false;                  // " Начать " has been chosen
  long toEndSteps = 0, toEndLimit = 0;   // the blocks of a run to the end so far, and at most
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
  opened_ = std::make_unique<Opened>(log_);
  Opened& o = *opened_;
  if (example) o.example = *example;
  o.view.OnEvents = [this] { OnPumpedEvents(); };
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

void PageSession::RunToEnd(long maxSteps) {
  if (State() != PageState::Running) return;
  opened_->toEndSteps = 0;
  opened_->toEndLimit = maxSteps;
  opened_->engine.ToEndCommand();
  Flush();
}

void PageSession::OnPumpedEvents() {
  Opened& o = *opened_;
  if (o.engine.RunToEnd() && o.engine.Running() && ++o.toEndSteps >= o.toEndLimit) o.engine.AbortCommand();
}

void PageSession::Abort() {
  const PageState state = State();
  if (state != PageState::Running && state != PageState::Halted) return;
  opened_->engine.AbortCommand();
  Flush();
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

// --- the control test -------------------------------------------------------------------------

std::string PageSession::CheckLearnerScheme(std::string_view name, std::string_view learnerTask, long maxSteps,
                                            bool& passed) {
  passed = false;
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
  return PrintedLines(ControlTestReport(results));
}

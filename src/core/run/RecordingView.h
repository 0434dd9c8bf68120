// An engine view that turns every call into one line of the event log as it happens, confirming
// every modal window with OK at once. Fields are separated by a TAB; inside a field a carriage
// return is written as "\r", a line feed as "\n", a TAB as "\t" and a backslash as "\\". Lines
// are Windows-1251. Only events of the kinds chosen are written; the value-entry form stores
// its value whether or not its line is written.
#pragma once

#include <string>
#include <vector>

#include "core/model/ErrorReporter.h"
#include "core/model/SchemeData.h"
#include "core/run/EngineView.h"
#include "core/run/EventLog.h"

class RecordingView : public EngineView, public ErrorReporter {
 public:
  // Keeps every event; Lines() holds them.
  RecordingView() : log_(kept_), kinds_(EventKinds::All()) {}
  // Sends the events of `kinds` to `log`.
  RecordingView(EventLog& log, EventKinds kinds) : log_(log), kinds_(kinds) {}

  // The lines kept by a view made without a log.
  const std::vector<std::string>& Lines() const { return kept_.Lines; }
  bool OutputFailed() const { return log_.Failed(); }

  void ShowError(const std::string& text) override;

  bool Shows(EventKind kind) const override { return kinds_.Has(kind); }

  void PositionBlock() override {}
  void MarkExecutedBlock(int row, int col) override;
  void DrawWholeScheme() override {}
  void ClearTrace() override {}
  void ClearTraceBand(int) override {}
  void DrawTraceLine(int row, int dy, TraceColour colour, bool title, const std::string& text) override;
  void SaveToFile(const std::filesystem::path&) override {}
  void LoadFromFile(const std::filesystem::path&) override {}
  void Clear(uint32_t) override {}
  void ShowGuidanceField(const GuidanceField& field) override;
  void ShowProblemField(const GuidanceParagraph& paragraph) override;
  void OpenValueEntry(SchemeData& d) override;
  void OpenVariablesView(const VarsViewContent& content) override;
  void OpenTableView(const TableViewContent& content) override;
  void OpenSingleTableView(const TableViewContent& content) override { OpenTableView(content); }
  void OpenParamTable(const ParamTableContent& content) override;
  void DemonstrationStarted() override {}
  void RunStarted() override {}
  void RunToEndStarted() override {}
  void RunStopped() override {}
  void BetweenTests() override {}
  void CallEntered() override {}
  void ProcedureShown() override {}
  void MainSchemeShown() override {}
  void ClearPictures() override {}
  void ProcessEvents() override {}

 private:
  // One line: the kind's name, then the fields escaped.
  void Add(EventKind kind, std::initializer_list<std::string_view> fields);
  void AddComposed(EventKind kind, const std::string& line);

  KeptLog kept_;
  EventLog& log_;
  EventKinds kinds_;
  std::string line_;  // the line being composed, kept to reuse its memory
};

// A field of the event log with its control characters escaped, appended to `line`.
void AppendLogField(std::string& line, std::string_view text);

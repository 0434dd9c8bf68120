// An engine view that turns every call into one line of the event log as it happens, confirming
// every modal window with OK at once. Fields are separated by a TAB; inside a field a carriage
// return is written as "\r", a line feed as "\n", a TAB as "\t" and a backslash as "\\". Lines
// are composed in the log's form (LogForm). Only events of the kinds chosen are written; the
// value-entry form stores its value whether or not its line is written.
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
  RecordingView() : log_(kept_) {}
  // Sends the events of `kinds` to `log`.
  RecordingView(EventLog& log, EventKinds kinds) : EngineView(kinds), log_(log) {}

  // The lines kept by a view made without a log.
  const std::vector<std::string>& Lines() const { return kept_.Lines; }
  bool OutputFailed() const { return log_.Failed(); }
  // The first error message shown, whether or not its line was written; empty when none was.
  const std::string& FirstError() const { return firstError_; }

  void ShowError(const std::string& text) override;

  void PositionBlock() override {}
  void MarkExecutedBlock(int row, int col) override;
  void DrawWholeScheme() override {}
  void ClearTrace() override {}
  void ClearTraceBand(int) override {}
  void DrawTraceLine(int row, int dy, TraceColour colour, bool title, std::string_view text) override;
  void DrawTraceValue(int row, int dy, std::string_view name, std::string_view value) override;
  void DrawTraceNumber(int row, int dy, std::string_view name, const Real& value, int digits,
                       int minExpDigits) override;
  void SaveToFile(const std::filesystem::path&) override {}
  void LoadFromFile(const std::filesystem::path&) override {}
  void Clear(uint32_t) override {}
  void ShowGuidanceField(const GuidanceField& field) override;
  void KeepShownForm(GuidanceParagraph& p) const override { p.ShownForm = FieldInForm(p.Text, log_.Text().Form()); }
  void ShowProblemField(const GuidanceParagraph& paragraph) override;
  void OpenValueEntry(SchemeData& d, const EntryContent& entry) override;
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
  // A line of one text field.
  void Add(EventKind kind, std::string_view text);
  void AddComposed(EventKind kind, const std::string& line);
  // A trace line up to its text, with room for `textSize` characters of text.
  LogLine StartTraceLine(int row, int dy, TraceColour colour, bool title, size_t textSize);
  // A maroon trace line up to its value, "name = ", with room for `valueRoom` characters of value.
  LogLine StartValueLine(int row, int dy, std::string_view name, size_t valueRoom);
  // Where lines are composed: the log's text.
  LogText& Text() { return log_.Text(); }
  // The line is whole: the log takes it.
  void EndLine(LogLine& line) {
    line.End();
    log_.EndLine();
  }

  KeptLog kept_;
  EventLog& log_;
  std::string firstError_;
};

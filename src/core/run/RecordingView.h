// An engine view that turns every call into one line of the event log, confirming every modal
// window with OK at once. Fields are separated by a TAB; inside a field a carriage return is
// written as "\r", a line feed as "\n", a TAB as "\t" and a backslash as "\\". Lines are kept
// in Windows-1251.
#pragma once

#include <string>
#include <vector>

#include "core/model/ErrorReporter.h"
#include "core/model/SchemeData.h"
#include "core/run/EngineView.h"

class RecordingView : public EngineView, public ErrorReporter {
 public:
  // With `keep` off nothing is stored, and the engine composes no texts for it.
  explicit RecordingView(bool keep = true) : keep_(keep) {}

  const std::vector<std::string>& Lines() const { return lines_; }

  void ShowError(const std::string& text) override;

  bool ShowsTexts() const override { return keep_; }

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
  void Add(std::initializer_list<std::string> fields);

  bool keep_;
  std::vector<std::string> lines_;
};

// A field of the event log with its control characters escaped.
std::string EscapeLogField(const std::string& text);

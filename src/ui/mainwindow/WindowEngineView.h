// The execution engine's view of the main window. Each call of the engine becomes what the
// window shows: the pictures, the fields and the states of the controls through a few methods
// of the window, the modal windows of a step opened here over it.
#pragma once

#include "core/run/EngineView.h"

class MainWindow;
class QDialog;

class WindowEngineView : public EngineView {
 public:
  explicit WindowEngineView(MainWindow& window) : window_(window) {}

  void PositionBlock() override;
  void MarkExecutedBlock(int row, int col) override;
  void DrawWholeScheme() override;

  void ClearTrace() override;
  void ClearTraceBand(int row) override;
  void DrawTraceLine(int row, int dy, TraceColour colour, bool title, std::string_view text) override;
  void SaveToFile(const std::filesystem::path& path) override;
  void LoadFromFile(const std::filesystem::path& path) override;
  void Clear(uint32_t color) override;

  void ShowGuidanceField(const GuidanceField& field) override;
  void ShowProblemField(const GuidanceParagraph& paragraph) override;

  void OpenValueEntry(SchemeData& d, const EntryContent& entry) override;
  void OpenVariablesView(const VarsViewContent& content) override;
  void OpenTableView(const TableViewContent& content) override;
  void OpenSingleTableView(const TableViewContent& content) override;
  void OpenParamTable(const ParamTableContent& content) override;
  void ShowSummary(const std::string& caption, const std::string& text) override;

  void DemonstrationStarted() override;
  void RunStarted() override;
  void RunToEndStarted() override;
  void RunStopped() override;
  void BetweenTests() override;
  void CallEntered() override;
  void ProcedureShown() override;
  void MainSchemeShown() override;
  void ClearPictures() override;

  void ProcessEvents() override;

 private:
  // Shows a modal window for one use, then gives the keyboard back to the main window.
  void ShowModal(QDialog& form);

  MainWindow& window_;
};

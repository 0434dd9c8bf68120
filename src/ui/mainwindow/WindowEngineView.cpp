/*
 * Turns the engine's view calls into calls on the main window. Most methods forward to one
 * MainWindow method, converting trace colours and packed background colours to QColor on the way.
 * The dialogs of a step are built here on the stack, with the window as parent, and run through
 * ShowModal. Because exec blocks, each of these engine calls returns only after the user has
 * closed its window.
 */
#include "ui/mainwindow/WindowEngineView.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "core/draw/DrawStyle.h"
#include "ui/QtText.h"
#include "ui/dialogs/ParamTableDialog.h"
#include "ui/dialogs/TableDialog.h"
#include "ui/dialogs/TableInputDialog.h"
#include "ui/dialogs/ValueEntryDialog.h"
#include "ui/dialogs/VariablesDialog.h"
#include "ui/draw/QtDrawStyle.h"
#include "ui/mainwindow/MainWindow.h"

namespace {

// Green and Red have their own RGB values; Maroon, and any value outside these cases, falls
// through to (128, 0, 0).
QColor TraceQColor(TraceColour colour) {
  switch (colour) {
    case TraceColour::Green:
      return QColor(0, 128, 0);
    case TraceColour::Red:
      return QColor(255, 0, 0);
    case TraceColour::Maroon:
      break;
  }
  return QColor(128, 0, 0);
}

}  // namespace

// --- the scheme picture -------------------------------------------------------------------

void WindowEngineView::PositionBlock() { window_.ScrollToCurrentBlock(); }

// The row and column are ignored: marking an executed block only scrolls to the current block, as
// PositionBlock does.
void WindowEngineView::MarkExecutedBlock(int, int) { window_.ScrollToCurrentBlock(); }

void WindowEngineView::DrawWholeScheme() { window_.RedrawScheme(); }

// --- the trace picture --------------------------------------------------------------------

void WindowEngineView::ClearTrace() { window_.FillTrace(ToQColor(window_.Data().BackColor)); }

void WindowEngineView::ClearTraceBand(int row) { window_.ClearTraceRow(row); }

// The view is copied into an owned string for WriteTraceLine, and the colour is turned into a
// QColor by TraceQColor.
void WindowEngineView::DrawTraceLine(int row, int dy, TraceColour colour, bool title, std::string_view text) {
  window_.WriteTraceLine(row, dy, TraceQColor(colour), title, std::string(text));
}

void WindowEngineView::SaveToFile(const std::filesystem::path& path) { window_.SaveTrace(path); }

void WindowEngineView::LoadFromFile(const std::filesystem::path& path) { window_.LoadTrace(path); }

// Unlike ClearTrace, which takes the scheme data's BackColor, this fills the trace with the colour
// the engine passes.
void WindowEngineView::Clear(uint32_t color) { window_.FillTrace(ToQColor(color)); }

// --- the rich-text fields -----------------------------------------------------------------

void WindowEngineView::ShowGuidanceField(const GuidanceField& field) { window_.ShowGuidanceField(field); }

void WindowEngineView::ShowProblemField(const GuidanceParagraph& paragraph) { window_.ShowProblemField(paragraph); }

// --- modal windows ------------------------------------------------------------------------

// Afterwards the main window takes the keyboard again, so the run keys work on at once even
// where no window manager hands the focus back.
void WindowEngineView::ShowModal(QDialog& form) {
  // exec runs a nested event loop until the dialog is closed; the window is activated again only
  // after that.
  form.exec();
  window_.activateWindow();
}

void WindowEngineView::OpenValueEntry(SchemeData& d, const EntryContent& entry) {
  // The dialog is destroyed when this method returns, so anything it does must be finished inside
  // exec.
  ValueEntryDialog form(d, entry, &window_);
  ShowModal(form);
}

void WindowEngineView::OpenVariablesView(const VarsViewContent& content) {
  VariablesDialog form(content, &window_);
  ShowModal(form);
}

void WindowEngineView::OpenTableView(const TableViewContent& content) {
  TableDialog form(content, &window_);
  ShowModal(form);
}

void WindowEngineView::OpenSingleTableView(const TableViewContent& content) {
  // The single-table view uses TableInputDialog rather than TableDialog for the same kind of
  // content.
  TableInputDialog form(content, &window_);
  ShowModal(form);
}

void WindowEngineView::OpenParamTable(const ParamTableContent& content) {
  ParamTableDialog form(content, &window_);
  ShowModal(form);
}

void WindowEngineView::ShowSummary(const std::string& caption, const std::string& text) {
  QMessageBox form(QMessageBox::Information, ToQString(caption), ToQString(text), QMessageBox::Ok, &window_);
  // The object name lets the box be found among the window's children, for example by findChild.
  form.setObjectName(QStringLiteral("SummaryBox"));
  ShowModal(form);
}

// --- states of the controls ---------------------------------------------------------------

void WindowEngineView::DemonstrationStarted() { window_.SetControlsForDemonstration(); }

// These run-state notices only switch the window's controls; which controls change is decided in
// MainWindow.
void WindowEngineView::RunStarted() { window_.SetControlsForRun(); }

void WindowEngineView::RunToEndStarted() { window_.SetControlsForRunToEnd(); }

void WindowEngineView::RunStopped() { window_.SetControlsForStoppedRun(); }

void WindowEngineView::BetweenTests() { window_.SetControlsBetweenTests(); }

void WindowEngineView::CallEntered() { window_.SetControlsForCall(); }

void WindowEngineView::ProcedureShown() { window_.SetControlsForProcedure(); }

void WindowEngineView::MainSchemeShown() { window_.SetControlsForMainScheme(); }

void WindowEngineView::ClearPictures() { window_.ResetControlsAndPictures(); }

// Handles pending events, such as repaints and key presses, while the engine is computing between
// steps.
void WindowEngineView::ProcessEvents() { QCoreApplication::processEvents(); }

// Everything the execution engine does to the screen. The main window implements it with real
// widgets; the recording view turns every call into a line of the event log. The engine
// composes every text; a view only shows it, and is given none of a kind it does not show.
#pragma once

#include <string>

#include "core/model/Number.h"
#include "core/procs/TraceStorage.h"
#include "core/run/EventKind.h"
#include "core/texts/GuidanceTexts.h"
#include "core/texts/MemoryViewTexts.h"
#include "core/texts/ParamTableTexts.h"
#include "core/texts/ValueEntryTexts.h"

enum class TraceColour { Maroon, Green, Red };

class EngineView : public TraceStorage {
 public:
  // A view that shows the events of `shown`.
  explicit EngineView(EventKinds shown = EventKinds::All()) : shown_(shown) {}
  virtual ~EngineView() = default;

  // Whether the view shows events of this kind; the engine composes no text of a kind that
  // the view does not show (the value-entry form is opened all the same: it stores the value).
  bool Shows(EventKind kind) const { return shown_.Has(kind); }

  // The scheme picture: scroll the current cell (CurRow, CurCol) into view and redraw; the same
  // for a cell about to be executed; redraw with the current cell green.
  virtual void PositionBlock() = 0;
  virtual void MarkExecutedBlock(int row, int col) = 0;
  virtual void DrawWholeScheme() = 0;

  // The trace picture: cleared whole, or one row's band; a line at `dy` pixels below the top
  // of grid row `row`'s band, then shown in its panel.
  virtual void ClearTrace() = 0;
  virtual void ClearTraceBand(int row) = 0;
  virtual void DrawTraceLine(int row, int dy, TraceColour colour, bool title, std::string_view text) = 0;
  // The maroon line "name = value", whose value is ASCII (digits, signs, a separator, "E").
  virtual void DrawTraceValue(int row, int dy, std::string_view name, std::string_view value) {
    std::string text(name);
    text.append(TraceValueSign).append(value);
    DrawTraceLine(row, dy, TraceColour::Maroon, false, text);
  }
  // The same with the value a number, written in the general format (see WriteGenText).
  virtual void DrawTraceNumber(int row, int dy, std::string_view name, const Real& value, int digits,
                               int minExpDigits) {
    char room[GenTextRoom];
    BufferWriter number(room);
    WriteGenText(number, value, digits, minExpDigits);
    DrawTraceValue(row, dy, name, number.Text());
  }
  static constexpr std::string_view TraceValueSign = " = ";
  // (TraceStorage: the caller's trace is kept in a file while a procedure is in the grid.)

  // The rich-text fields after every change.
  virtual void ShowGuidanceField(const GuidanceField& field) = 0;
  // Keeps in `p` the form this view writes its text in, for a paragraph that the engine shows
  // again and again unchanged (a cell's step comment, a numbered message), so that the view
  // makes that form once. A view without a form of its own keeps nothing.
  virtual void KeepShownForm(GuidanceParagraph&) const {}
  virtual void ShowProblemField(const GuidanceParagraph& paragraph) = 0;

  // Modal windows; each returns when the learner has closed it.
  // The value-entry form showing `entry` (PrepareEntry's) with d.EntryValue offered; it stores
  // the value (StoreEntry).
  virtual void OpenValueEntry(SchemeData& d, const EntryContent& entry) = 0;
  virtual void OpenVariablesView(const VarsViewContent& content) = 0;
  virtual void OpenTableView(const TableViewContent& content) = 0;
  // The single-table view of a whole table in an input or output list.
  virtual void OpenSingleTableView(const TableViewContent& content) = 0;
  virtual void OpenParamTable(const ParamTableContent& content) = 0;
  // A summary of the whole run for the learner to read (the outputs of each test line, after
  // a run of the learner's own scheme); a view that records the run keeps none.
  virtual void ShowSummary(const std::string& /*caption*/, const std::string& /*text*/) {}

  // The states of the run buttons and menus.
  virtual void DemonstrationStarted() = 0;  // " Начать " chosen: "Исполнить алгоритм" enabled
  // The run buttons enabled, the palette disabled; " Процедуры " and " Начать " disabled.
  virtual void RunStarted() = 0;
  virtual void RunToEndStarted() = 0;  // "Исполнить следующий блок" and "Исполнить до конца" disabled
  // The run buttons back to their first state; " Выход " enabled (and " Процедуры " in section 7).
  virtual void RunStopped() = 0;
  virtual void BetweenTests() = 0;  // only "Исполнить алгоритм" and " Выход " enabled
  // The run buttons enabled, editing disabled; " Разработка " and " Выход " disabled.
  virtual void CallEntered() = 0;
  // The menu and palette states of a procedure in the grid and of the main scheme.
  virtual void ProcedureShown() = 0;
  virtual void MainSchemeShown() = 0;
  // Clears both pictures and sets the editing state, as for a new scheme.
  virtual void ClearPictures() = 0;

  // Lets pending window events run (a click on "Прервать исполнение" among them).
  virtual void ProcessEvents() = 0;

 protected:
  // The kinds shown from now on. The engine asks before every text it composes, and what it
  // keeps from one block for the next is composed whole or not at all, so a view may change
  // them between two blocks (one that shows a long run to the end only where it stops).
  void ShowKinds(EventKinds shown) { shown_ = shown; }

 private:
  EventKinds shown_;
};

#include "core/run/RecordingView.h"

#include "core/texts/ValueEntryTexts.h"

void RecordingView::Add(EventKind kind, std::string_view text) {
  if (!Shows(kind)) return;
  Line().Start(kind);
  Line().AddField(text);
  log_.EndLine();
}

void RecordingView::AddComposed(EventKind kind, const std::string& line) {
  if (!Shows(kind)) return;
  Line().StartComposed(line);
  log_.EndLine();
}

void RecordingView::ShowError(const std::string& text) { Add(EventKind::Message, text); }

void RecordingView::MarkExecutedBlock(int row, int col) {
  if (!Shows(EventKind::Exec)) return;
  Line().Start(EventKind::Exec);
  Line().AddField(row);
  Line().AddField(col);
  log_.EndLine();
}

void RecordingView::DrawTraceLine(int row, int dy, TraceColour colour, bool title, const std::string& text) {
  if (!Shows(EventKind::Trace)) return;
  Line().Start(EventKind::Trace);
  Line().AddField(row);
  Line().AddField(dy);
  Line().AddWordField(colour == TraceColour::Green ? "green" : colour == TraceColour::Red ? "red" : "maroon");
  Line().AddWordField(title ? "title" : "text");
  Line().AddField(text);
  log_.EndLine();
}

// The field's plain text: its paragraphs joined by line feeds, each in the form kept with it.
void RecordingView::ShowGuidanceField(const GuidanceField& field) {
  if (!Shows(EventKind::Guidance)) return;
  Line().Start(EventKind::Guidance);
  Line().AddField("");
  for (const GuidanceParagraph& p : field.Paragraphs) {
    if (&p != &field.Paragraphs.front()) Line().AddToField("\n");
    if (p.ShownForm.empty())
      Line().AddToField(p.Text);
    else
      Line().AddFormedToField(p.ShownForm);
  }
  log_.EndLine();
}

void RecordingView::ShowProblemField(const GuidanceParagraph& paragraph) { Add(EventKind::Problem, paragraph.Text); }

void RecordingView::OpenValueEntry(SchemeData& d) {
  EntryContent entry = PrepareEntry(d);
  if (Shows(EventKind::Input)) {
    Line().Start(EventKind::Input);
    Line().AddField(entry.Label);
    Line().AddField(entry.Field);
    log_.EndLine();
  }
  StoreEntry(d, entry, entry.Field);
}

void RecordingView::OpenVariablesView(const VarsViewContent& content) {
  AddComposed(EventKind::Vars, RecordVarsView(content));
}

void RecordingView::OpenTableView(const TableViewContent& content) {
  AddComposed(EventKind::Table, RecordTableView(content));
}

void RecordingView::OpenParamTable(const ParamTableContent& content) {
  AddComposed(EventKind::Params, RecordParamTable(content));
}

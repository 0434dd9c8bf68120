#include "core/run/RecordingView.h"

#include "core/texts/ValueEntryTexts.h"

void RecordingView::Add(EventKind kind, std::string_view text) {
  if (!Shows(kind)) return;
  line_.Start(kind);
  line_.AddField(text);
  Send();
}

void RecordingView::AddComposed(EventKind kind, const std::string& line) {
  if (!Shows(kind)) return;
  line_.StartComposed(line);
  Send();
}

void RecordingView::ShowError(const std::string& text) { Add(EventKind::Message, text); }

void RecordingView::MarkExecutedBlock(int row, int col) {
  if (!Shows(EventKind::Exec)) return;
  line_.Start(EventKind::Exec);
  line_.AddField(row);
  line_.AddField(col);
  Send();
}

void RecordingView::DrawTraceLine(int row, int dy, TraceColour colour, bool title, const std::string& text) {
  if (!Shows(EventKind::Trace)) return;
  line_.Start(EventKind::Trace);
  line_.AddField(row);
  line_.AddField(dy);
  line_.AddWordField(colour == TraceColour::Green ? "green" : colour == TraceColour::Red ? "red" : "maroon");
  line_.AddWordField(title ? "title" : "text");
  line_.AddField(text);
  Send();
}

// The field's plain text: its paragraphs joined by line feeds, each in the form kept with it.
void RecordingView::ShowGuidanceField(const GuidanceField& field) {
  if (!Shows(EventKind::Guidance)) return;
  line_.Start(EventKind::Guidance);
  line_.AddField("");
  for (const GuidanceParagraph& p : field.Paragraphs) {
    if (&p != &field.Paragraphs.front()) line_.AddToField("\n");
    if (p.ShownForm.empty())
      line_.AddToField(p.Text);
    else
      line_.AddFormedToField(p.ShownForm);
  }
  Send();
}

void RecordingView::ShowProblemField(const GuidanceParagraph& paragraph) { Add(EventKind::Problem, paragraph.Text); }

void RecordingView::OpenValueEntry(SchemeData& d) {
  EntryContent entry = PrepareEntry(d);
  if (Shows(EventKind::Input)) {
    line_.Start(EventKind::Input);
    line_.AddField(entry.Label);
    line_.AddField(entry.Field);
    Send();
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

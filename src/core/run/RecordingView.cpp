/*
 * Turns each view call into a log line when its kind is shown: the line is started with room for
 * its fields, filled field by field, ended with a line feed, and then handed to the log, which may
 * write it out.
 */
#include "core/run/RecordingView.h"

void RecordingView::Add(EventKind kind, std::string_view text) {
  if (!Shows(kind)) return;
  LogLine line = Text().StartLine(kind, text.size());
  line.Field(text);
  EndLine(line);
}

void RecordingView::AddComposed(EventKind kind, const std::string& line) {
  if (!Shows(kind)) return;
  Text().AddComposed(line);
  // The log is told only after the text has taken the line, so it may write it out at once.
  log_.EndLine();
}

void RecordingView::ShowError(const std::string& text) {
  // Kept before Add looks at the kind, so the first error is known even when messages are not
  // written.
  if (firstError_.empty()) firstError_ = text;
  Add(EventKind::Message, text);
}

void RecordingView::MarkExecutedBlock(int row, int col) {
  if (!Shows(EventKind::Exec)) return;
  // No text: the two numbers fit in the room every line has.
  LogLine line = Text().StartLine(EventKind::Exec, 0);
  line.Field(row);
  line.Field(col);
  EndLine(line);
}

LogLine RecordingView::StartTraceLine(int row, int dy, TraceColour colour, bool title, size_t textSize) {
  LogLine line = Text().StartLine(EventKind::Trace, textSize);
  line.Field(row);
  line.Field(dy);
  // Each word written where its length is known when compiling: a copy of that length is a move.
  if (colour == TraceColour::Green)
    line.Word("green");
  else if (colour == TraceColour::Red)
    line.Word("red");
  else
    line.Word("maroon");
  if (title)
    line.Word("title");
  else
    line.Word("text");
  return line;
}

void RecordingView::DrawTraceLine(int row, int dy, TraceColour colour, bool title, std::string_view text) {
  if (!Shows(EventKind::Trace)) return;
  LogLine line = StartTraceLine(row, dy, colour, title, text.size());
  line.Field(text);
  EndLine(line);
}

LogLine RecordingView::StartValueLine(int row, int dy, std::string_view name, size_t valueRoom) {
  LogLine line = StartTraceLine(row, dy, TraceColour::Maroon, false, name.size() + TraceValueSign.size() + valueRoom);
  line.Field(name);
  line.MoreFormed(TraceValueSign);
  return line;
}

// The value is in the same form in every log: it is copied as it is.
void RecordingView::DrawTraceValue(int row, int dy, std::string_view name, std::string_view value) {
  if (!Shows(EventKind::Trace)) return;
  LogLine line = StartValueLine(row, dy, name, value.size());
  line.MoreFormed(value);
  EndLine(line);
}

// The number is written in the line where it goes.
void RecordingView::DrawTraceNumber(int row, int dy, std::string_view name, const Real& value, int digits,
                                    int minExpDigits) {
  if (!Shows(EventKind::Trace)) return;
  LogLine line = StartValueLine(row, dy, name, GenTextRoom);
  line.MoreNumber(value, digits, minExpDigits);
  EndLine(line);
}

// The field's plain text: its paragraphs joined by line feeds, each in the form kept with it.
void RecordingView::ShowGuidanceField(const GuidanceField& field) {
  if (!Shows(EventKind::Guidance)) return;
  // One per paragraph though one fewer is needed; each "\n" counts as a character and so gets four
  // bytes, its escape taking two. Two paragraphs, one of text 5 and one with a shown form of 10
  // bytes, give textSize 7 and formedSize 10.
  size_t textSize = field.Paragraphs.size();  // the line feeds between paragraphs
  size_t formedSize = 0;
  for (const ShownParagraph& p : field.Paragraphs) {
    if (p->ShownForm.empty())
      textSize += p->Text.size();
    else
      formedSize += p->ShownForm.size();
  }
  LogLine line = Text().StartLine(EventKind::Guidance, textSize, formedSize);
  // An empty field opens the one field all the paragraphs go into.
  line.Field("");
  for (const ShownParagraph& p : field.Paragraphs) {
    if (&p != &field.Paragraphs.front()) line.MoreField("\n");
    if (p->ShownForm.empty())
      line.MoreField(p->Text);
    else
      line.MoreFormed(p->ShownForm);
  }
  EndLine(line);
}

void RecordingView::ShowProblemField(const GuidanceParagraph& paragraph) { Add(EventKind::Problem, paragraph.Text); }

void RecordingView::OpenValueEntry(SchemeData& d, const EntryContent& entry) {
  if (Shows(EventKind::Input)) {
    LogLine line = Text().StartLine(EventKind::Input, entry.Label.size() + entry.Field.size());
    line.Field(entry.Label);
    line.Field(entry.Field);
    EndLine(line);
  }
  // The value is stored whether or not the line was written, whatever kinds are chosen.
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

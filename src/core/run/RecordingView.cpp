#include "core/run/RecordingView.h"

#include "core/model/Text1251.h"
#include "core/texts/ValueEntryTexts.h"

namespace {

// The escape of a character of a field, null for a character written as it is.
const char* EscapeOf(char c) {
  switch (c) {
    case '\r':
      return "\\r";
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    case '\\':
      return "\\\\";
    default:
      return nullptr;
  }
}

}  // namespace

void AppendLogField(std::string& line, std::string_view text) {
  size_t plain = 0;  // where the characters not yet appended start
  for (size_t i = 0; i < text.size(); ++i) {
    if (const char* escape = EscapeOf(text[i])) {
      line.append(text, plain, i - plain).append(escape);
      plain = i + 1;
    }
  }
  line.append(text, plain);
}

void RecordingView::Add(EventKind kind, std::initializer_list<std::string_view> fields) {
  if (!Shows(kind)) return;
  line_ = EventKindName(kind);
  for (std::string_view f : fields) {
    line_ += '\t';
    AppendLogField(line_, f);
  }
  log_.Write(line_);
}

void RecordingView::AddComposed(EventKind kind, const std::string& line) {
  if (Shows(kind)) log_.Write(line);
}

void RecordingView::ShowError(const std::string& text) { Add(EventKind::Message, {text}); }

void RecordingView::MarkExecutedBlock(int row, int col) {
  if (Shows(EventKind::Exec)) Add(EventKind::Exec, {std::to_string(row), std::to_string(col)});
}

void RecordingView::DrawTraceLine(int row, int dy, TraceColour colour, bool title, const std::string& text) {
  if (!Shows(EventKind::Trace)) return;
  const char* colourName = colour == TraceColour::Green ? "green" : colour == TraceColour::Red ? "red" : "maroon";
  Add(EventKind::Trace, {std::to_string(row), std::to_string(dy), colourName, title ? "title" : "text", text});
}

void RecordingView::ShowGuidanceField(const GuidanceField& field) {
  if (Shows(EventKind::Guidance)) Add(EventKind::Guidance, {field.PlainText()});
}

void RecordingView::ShowProblemField(const GuidanceParagraph& paragraph) {
  if (!Shows(EventKind::Problem)) return;
  GuidanceField field;
  field.Show(paragraph, false);
  Add(EventKind::Problem, {field.PlainText()});
}

void RecordingView::OpenValueEntry(SchemeData& d) {
  EntryContent entry = PrepareEntry(d);
  Add(EventKind::Input, {entry.Label, entry.Field});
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

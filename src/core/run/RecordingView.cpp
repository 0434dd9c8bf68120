#include "core/run/RecordingView.h"

#include "core/model/Text1251.h"
#include "core/texts/ValueEntryTexts.h"

std::string EscapeLogField(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void RecordingView::Add(std::initializer_list<std::string> fields) {
  if (!keep_) return;
  std::string line;
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) line += '\t';
    line += first ? f : EscapeLogField(f);
    first = false;
  }
  lines_.push_back(std::move(line));
}

void RecordingView::ShowError(const std::string& text) {
  if (keep_) Add({"message", text});
}

void RecordingView::MarkExecutedBlock(int row, int col) {
  if (keep_) Add({"exec", std::to_string(row), std::to_string(col)});
}

void RecordingView::DrawTraceLine(int row, int dy, TraceColour colour, bool title, const std::string& text) {
  if (!keep_) return;
  const char* colourName = colour == TraceColour::Green ? "green" : colour == TraceColour::Red ? "red" : "maroon";
  Add({"trace", std::to_string(row), std::to_string(dy), colourName, title ? "title" : "text", text});
}

void RecordingView::ShowGuidanceField(const GuidanceField& field) {
  if (keep_) Add({"guidance", field.PlainText()});
}

void RecordingView::ShowProblemField(const GuidanceParagraph& paragraph) {
  if (!keep_) return;
  GuidanceField field;
  field.Show(paragraph, false);
  Add({"problem", field.PlainText()});
}

void RecordingView::OpenValueEntry(SchemeData& d) {
  EntryContent entry = PrepareEntry(d);
  Add({"input", entry.Label, entry.Field});
  StoreEntry(d, entry, entry.Field);
}

void RecordingView::OpenVariablesView(const VarsViewContent& content) {
  if (keep_) lines_.push_back(RecordVarsView(content));
}

void RecordingView::OpenTableView(const TableViewContent& content) {
  if (keep_) lines_.push_back(RecordTableView(content));
}

void RecordingView::OpenParamTable(const ParamTableContent& content) {
  if (keep_) lines_.push_back(RecordParamTable(content));
}

#include "core/files/TaskFile.h"

#include <algorithm>

#include "core/files/DataLines.h"
#include "core/files/FileMessages.h"
#include "core/files/SchemeFile.h"
#include "core/files/TextFile.h"
#include "core/files/WorkingFile.h"
#include "core/files/WorkingFolder.h"
#include "core/model/Text1251.h"

namespace M = FileMessages;

namespace {

// A section keeps its two header lines and the rows a scheme can hold and one more, which the
// scheme reader refuses: what stands after them would never be read.
constexpr size_t MaxSectionLines = 2 + MaxRows + 1;

enum class SectionEnd { Last, AnotherFollows };

// Reads one section of the task file. `pending` holds the header line that opened this section
// (read with the previous one).
SectionEnd ReadSection(TextFileReader& task, std::string& pending, TaskSection& section, ErrorReporter& er) {
  std::vector<std::string>& lines = section.Lines;
  if (!pending.empty()) {
    lines.push_back(pending);
    pending.clear();
  } else {
    std::string line = ReadDataLine(task);
    if (!StartsWith(line, "#")) return SectionEnd::Last;
    lines.push_back(line);
  }
  std::string second = ReadDataLine(task);
  if (!StartsWith(second, "#")) {
    er.ShowError(M::MissingColCount());
    return SectionEnd::Last;
  }
  lines.push_back(second);
  for (;;) {
    if (task.Eof()) return SectionEnd::Last;
    std::string line = ReadDataLine(task);
    if (line.empty()) return SectionEnd::Last;  // only blank lines remained
    if (StartsWith(line, "!") || StartsWith(line, "%")) return SectionEnd::Last;
    if (StartsWith(line, "#")) {
      pending = line;
      return SectionEnd::AnotherFollows;
    }
    if (lines.size() < MaxSectionLines) lines.push_back(line);
  }
}

// The procedure header: the text between the first and the second backslash of the section's
// first row line, trimmed; empty when there is none.
std::string HeaderOfFirstRow(const std::vector<std::string>& lines) {
  auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !StartsWith(l, "#"); });
  if (row == lines.end()) return {};
  size_t first = row->find('\\');
  if (first == std::string::npos) return {};
  size_t second = row->find('\\', first + 1);
  if (second == std::string::npos || second == first + 1) return {};
  return Trim(row->substr(first + 1, second - first - 1));
}

// A cell as the task file writes it: Kind "\ " Text "\ " Arrow "\ " Level "\\".
void AppendCell(std::string& line, const BlockElem& b) {
  line += std::to_string(ToUnderlying(b.Kind)) + "\\ " + b.Text + "\\ " + std::to_string(ToUnderlying(b.Arrow)) +
          "\\ " + std::to_string(b.Level) + "\\\\";
}

std::vector<std::string> SchemeLines(const SchemeGrid& scheme) {
  std::vector<std::string> lines = {"#LastBlRow = " + std::to_string(scheme.Rows),
                                    "#LastBlCol = " + std::to_string(scheme.Cols)};
  for (int r = 1; r <= scheme.Rows; ++r) {
    std::string& line = lines.emplace_back();
    for (int c = 1; c <= scheme.Cols; ++c) {
      if (c > 1) line += "  ";
      AppendCell(line, scheme.Blocks.Cell(r, c));
    }
  }
  return lines;
}

}  // namespace

bool ParseTaskFile(const std::filesystem::path& taskPath, ErrorReporter& er, std::vector<TaskSection>& sections) {
  sections.clear();
  TextFileReader task(taskPath, er);
  if (!task.IsOpen()) {
    task.ReportOpenFailure();
    return true;
  }
  if (task.Eof()) return false;
  std::string pending;
  SectionEnd end = ReadSection(task, pending, sections.emplace_back(), er);
  while (end == SectionEnd::AnotherFollows) {
    if (sections.size() > MaxProcs) {
      er.ShowError(M::TooManyProcedures());
      break;
    }
    TaskSection& procedure = sections.emplace_back();
    end = ReadSection(task, pending, procedure, er);
    procedure.Header = HeaderOfFirstRow(procedure.Lines);
    if (procedure.Header.empty()) break;
  }
  return task.Refused();
}

std::vector<TaskSection> TaskSections(const WorkedExample& ex) {
  std::vector<TaskSection> sections = {{SchemeLines(ex.Main), {}}};
  for (const SchemeGrid& procedure : ex.Procedures) {
    TaskSection& section = sections.emplace_back(TaskSection{SchemeLines(procedure), {}});
    section.Header = HeaderOfFirstRow(section.Lines);
  }
  return sections;
}

std::vector<std::string> TaskFileLines(const std::vector<TaskSection>& sections) {
  std::vector<std::string> lines;
  for (const TaskSection& section : sections) lines.insert(lines.end(), section.Lines.begin(), section.Lines.end());
  lines.push_back("!");
  return lines;
}

std::vector<std::string> TaskFileLines(const WorkedExample& ex) { return TaskFileLines(TaskSections(ex)); }

bool WriteWorkingSchemes(SchemeData& d, const std::vector<TaskSection>& sections) {
  if (sections.empty()) return RemoveWorkingFile(d.SchemeFileName);  // no scheme of an earlier run stays
  d.HelpProcCount = 0;
  if (WriteTextFile(d.SchemeFileName, sections.front().Lines)) return true;
  for (int k = 1; k < static_cast<int>(sections.size()) && k <= MaxProcs; ++k) {
    const TaskSection& section = sections[static_cast<size_t>(k)];
    ProcEntry& proc = d.HelpProcs[static_cast<size_t>(k - 1)];
    proc = {"ProcHlp" + std::to_string(k), ProcedureFile(d, k), section.Header};
    if (WriteTextFile(proc.File, section.Lines)) return true;
    d.HelpProcCount = k;
    if (section.Header.empty()) break;
  }
  return false;
}

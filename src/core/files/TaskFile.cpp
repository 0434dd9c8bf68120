#include "core/files/TaskFile.h"

#include <vector>

#include "core/files/DataLines.h"
#include "core/files/FileMessages.h"
#include "core/files/TextFile.h"
#include "core/files/WorkingFile.h"
#include "core/files/WorkingFolder.h"
#include "core/model/Text1251.h"

namespace M = FileMessages;

namespace {

enum class SectionEnd { Last, AnotherFollows, NotWritten };

// Copies one section of the task file into `target`. `pending` holds the header line that
// opened this section (read while copying the previous one); `firstRow` gets the section's
// first row line.
SectionEnd CopySection(TextFileReader& task, const std::filesystem::path& target, std::string& pending,
                       std::string& firstRow, ErrorReporter& er) {
  std::vector<std::string> lines;
  SectionEnd end = SectionEnd::Last;
  firstRow.clear();
  auto finish = [&](SectionEnd e) { return WriteTextFile(target, lines) ? SectionEnd::NotWritten : e; };
  if (!pending.empty()) {
    lines.push_back(pending);
    pending.clear();
  } else {
    std::string line = ReadDataLine(task);
    if (!StartsWith(line, "#")) return finish(SectionEnd::Last);
    lines.push_back(line);
  }
  std::string second = ReadDataLine(task);
  if (!StartsWith(second, "#")) {
    er.ShowError(M::MissingColCount());
    return finish(SectionEnd::Last);
  }
  lines.push_back(second);
  for (;;) {
    if (task.Eof()) return finish(end);
    std::string line = ReadDataLine(task);
    if (line.empty()) return finish(end);  // only blank lines remained
    if (StartsWith(line, "!") || StartsWith(line, "%")) return finish(SectionEnd::Last);
    if (StartsWith(line, "#")) {
      pending = line;
      return finish(SectionEnd::AnotherFollows);
    }
    lines.push_back(line);
    if (firstRow.empty()) firstRow = line;
  }
}

// The procedure header: the text between the first and the second backslash of the first row
// line, trimmed; empty when there is none.
std::string HeaderOfFirstRow(const std::string& row) {
  size_t first = row.find('\\');
  if (first == std::string::npos) return {};
  size_t second = row.find('\\', first + 1);
  if (second == std::string::npos || second == first + 1) return {};
  return Trim(row.substr(first + 1, second - first - 1));
}

}  // namespace

bool SplitTaskFile(SchemeData& d, const std::filesystem::path& taskPath) {
  ErrorReporter& er = d.Errors;
  TextFileReader task(taskPath, er);
  if (!task.IsOpen()) {
    task.ReportOpenFailure();
    return true;
  }
  if (task.Eof()) return RemoveWorkingFile(d.SchemeFileName);  // no scheme of an earlier run stays
  d.HelpProcCount = 0;
  std::string pending, firstRow;
  SectionEnd end = CopySection(task, d.SchemeFileName, pending, firstRow, er);
  if (end == SectionEnd::NotWritten) return true;
  while (end == SectionEnd::AnotherFollows) {
    if (d.HelpProcCount == MaxProcs) {
      er.ShowError(M::TooManyProcedures());
      break;
    }
    int k = ++d.HelpProcCount;
    ProcEntry& proc = d.HelpProcs[static_cast<size_t>(k - 1)];
    proc.Name = "ProcHlp" + std::to_string(k);
    proc.File = ProcedureFile(d, k);
    proc.Header.clear();
    end = CopySection(task, proc.File, pending, firstRow, er);
    if (end == SectionEnd::NotWritten) {
      --d.HelpProcCount;
      return true;
    }
    std::string header = HeaderOfFirstRow(firstRow);
    if (header.empty()) break;
    proc.Header = header;
  }
  return task.Refused();
}

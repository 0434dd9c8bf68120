/*
 * Reads scheme files and task files. ReadDataLine gives the next non-blank trimmed line.
 * ReadParamLine and ReadIntParam read the "#name=value" header lines, and ReadScheme uses them for
 * the row and column counts before parsing each row into grid cells. SplitTaskFile copies the main
 * scheme section, then each procedure section, into separate files, keeping the header line that
 * ends one section for the next. Errors go to the ErrorReporter; a true result means reading was
 * abandoned.
 */
#include "model/ReadUtilsB.h"

#include <cmath>
#include <vector>

#include "model/ModelMessages.h"
#include "model/Text1251.h"

namespace M = ModelMessages;

// An empty result means only that the end of the file was reached, because a line that is empty
// after trimming is never returned.
std::string ReadDataLine(TextFileReader& file) {
  while (!file.Eof()) {
    std::string line = Trim(file.ReadLine());
    if (!line.empty()) return line;
  }
  return {};
}

namespace {

// Takes signs and exponent letters anywhere in the run. For example, "1-2" is taken whole and then
// refused by the conversion.
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e'; }

bool IsNumberBlank(char c) { return c == ' ' || c == '\t' || c == '\b'; }

// A whole text as a number: leading blanks, optional sign, fraction and exponent.
bool ConvertNumber(const std::string& text, Real& value) { return !text.empty() && TextToReal(text, value) == 0; }

}  // namespace

// Leading blanks are removed even when the number then fails. For example, "  12.5 cm" converts
// "12.5" and leaves " cm". A text that is empty or starts with no number character counts as
// failure, and so does a nonzero TextToReal result.
bool ReadNumber(std::string& text, Real& value) {
  size_t i = 0;
  while (i < text.size() && IsNumberBlank(text[i])) ++i;
  text.erase(0, i);
  if (text.empty()) return true;
  size_t n = 0;
  while (n < text.size() && IsNumberChar(text[n])) ++n;
  if (n == 0) return true;
  std::string prefix = text.substr(0, n);
  text.erase(0, n);
  return TextToReal(prefix, value) != 0;
}

// Lines that do not start with '#' are skipped. Reaching the end without one leaves found false
// and reports nothing. The name is the untrimmed text between '#' and '=', so "#LastBlRow = 5"
// gives the name "LastBlRow " and the value "5".
void ReadParamLine(TextFileReader& file, ErrorReporter& er, std::string& name, std::string& value, bool& found) {
  found = false;
  std::string line;
  for (;;) {
    if (file.Eof()) return;
    line = ReadDataLine(file);
    if (StartsWith(line, "#")) break;
  }
  line.erase(0, 1);
  size_t eq = line.find('=');
  if (eq == std::string::npos) {
    er.ShowError(M::ParamWithoutEquals(line));
    return;
  }
  name = line.substr(0, eq);
  value = Trim(line.substr(eq + 1));
  if (value.empty()) {
    er.ShowError(M::ParamWithoutValue(name));
    return;
  }
  found = true;
}

// Text after the leading number of the value is ignored, so "5abc" reads as 5. Each failure is
// reported here, and callers may report it again in their own words.
bool ReadIntParam(TextFileReader& file, ErrorReporter& er, int& number) {
  std::string name, value;
  bool found = false;
  ReadParamLine(file, er, name, value, found);
  if (!found) {
    er.ShowError(M::IncompleteParamList());
    return true;
  }
  Real v = 0;
  if (ReadNumber(value, v)) {
    er.ShowError(M::BadParam(name));
    return true;
  }
  number = RoundToInt(v);
  return false;
}

namespace {

// Converts a cell field to an 8-bit value; false (with the field's message) when it is not a
// number or does not fit.
bool ReadByteField(const std::string& text, uint8_t& field, const std::string& message, ErrorReporter& er) {
  Real v = 0;
  if (!ConvertNumber(text, v)) {
    er.ShowError(message);
    return false;
  }
  Real r = RoundHalfEven(v);
  // Written as a negation so that a NaN fails the range test too.
  if (!(r >= 0 && r <= 255)) {
    er.ShowError(M::FieldOutOfRange(message));
    return false;
  }
  field = static_cast<uint8_t>(r);
  return true;
}

// Parses one cell text "Kind\ Text\ Arrow\ Level" into the cell. Returns false on an error.
bool ParseCell(std::string s, int r, int c, BlockElem& cell, ErrorReporter& er) {
  size_t bs = s.find('\\');
  std::string kindText = s.substr(0, bs);
  s = bs == std::string::npos ? std::string() : s.substr(bs + 1);
  if (!ReadByteField(kindText, cell.Kind, M::BadKind(r, c), er)) return false;

  bs = s.find('\\');
  cell.Text = Trim(s.substr(0, bs));
  s = bs == std::string::npos ? std::string() : s.substr(bs + 1);

  bs = s.find('\\');
  std::string arrowText = "0";
  if (bs != std::string::npos) {
    if (!Trim(s.substr(0, bs)).empty()) arrowText = s.substr(0, bs);  // an empty field is arrow 0
    s.erase(0, bs + 1);
  }
  if (!ReadByteField(arrowText, cell.Arrow, M::BadArrow(r, c), er)) return false;

  std::string levelText = Trim(s);
  if (levelText.empty()) levelText = "0";
  return ReadByteField(levelText, cell.Level, M::BadLevel(r, c), er);
}

// Cuts a row line at every "\\" into cell texts; a non-empty remainder is one more cell.
std::vector<std::string> SplitRow(std::string line) {
  std::vector<std::string> cells;
  size_t cut;
  while ((cut = line.find("\\\\")) != std::string::npos) {
    cells.push_back(line.substr(0, cut));
    line.erase(0, cut + 2);
  }
  if (!Trim(line).empty()) cells.push_back(line);
  return cells;
}

// Reads one header number into `target`; false when reading must stop.
bool ReadHeaderNumber(TextFileReader& file, ErrorReporter& er, bool& failed, int limit, int& target,
                      std::string (*badNumber)(), std::string (*outOfRange)(int)) {
  int n = 0;
  if (ReadIntParam(file, er, n)) {
    er.ShowError(badNumber());
    failed = true;
    return false;
  }
  if (n < 1 || n > limit) {
    er.ShowError(outOfRange(n));
    return false;
  }
  target = n;
  return true;
}

}  // namespace

// The first two parameter lines are taken as the row count and then the column count, whatever
// their names. Cells not present on a row line are left as they were in the grid. A row-count
// mismatch is reported only at the end of the file and does not count as failure.
bool ReadScheme(const std::string& path, BlockGrid& grid, int& rows, int& cols, ErrorReporter& er) {
  bool failed = false;
  TextFileReader file(path);
  if (!file.IsOpen()) {
    er.ShowError(M::CannotFindFile(path));
    return true;
  }
  if (file.Eof()) {
    er.ShowError(M::EmptyFile(path));
    return true;
  }
  if (!ReadHeaderNumber(file, er, failed, MaxRows, rows, M::BadRowCount, M::RowCountRange)) return failed;
  if (!ReadHeaderNumber(file, er, failed, MaxCols, cols, M::BadColCount, M::ColCountRange)) return failed;

  int counter = 0;
  for (;;) {
    if (file.Eof()) {
      if (counter != rows) er.ShowError(M::RowCountMismatch(rows, counter));
      return false;
    }
    std::string line = ReadDataLine(file);
    // Only blank lines remained, so reading ends here.
    if (line.empty() && file.Eof()) return false;
    int r = ++counter;
    // More lines than rows are accepted up to MaxRows; only past that is reading abandoned.
    if (r > MaxRows) {
      er.ShowError(M::TooManyRows());
      return true;
    }
    std::vector<std::string> cells = SplitRow(line);
    if (static_cast<int>(cells.size()) > MaxCols) {
      er.ShowError(M::TooManyCells(r));
      return true;
    }
    for (size_t i = 0; i < cells.size(); ++i) {
      int c = static_cast<int>(i) + 1;
      if (!ParseCell(cells[i], r, c, grid.Cell(r, c), er)) return true;
    }
  }
}

namespace {

// Tells whether a '#' header line opening another section was read while copying.
enum class SectionEnd { Last, AnotherFollows };

// Copies one section of the task file into `target`. `pending` holds the header line that
// opened this section (read while copying the previous one); `firstRow` gets the section's
// first row line.
SectionEnd CopySection(TextFileReader& task, const std::string& target, std::string& pending, std::string& firstRow,
                       ErrorReporter& er) {
  std::vector<std::string> lines;
  SectionEnd end = SectionEnd::Last;
  firstRow.clear();
  auto finish = [&](SectionEnd e) {
    WriteTextFile(target, lines);
    return e;
  };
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
    // ReadDataLine returns an empty line only at the end of the file.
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

// An empty task file returns at once: no file is written and HelpProcCount keeps its old value.
// After the main scheme, each following section becomes procedure k from 1, written to ProcFileDir
// + "$ProcHlp" + k + ".prc"; k = 2, for example, gives "$ProcHlp2.prc".
bool SplitTaskFile(DataBlSch& d, const std::string& taskPath) {
  ErrorReporter& er = *d.Errors;
  TextFileReader task(taskPath);
  if (!task.IsOpen()) {
    er.ShowError(M::CannotFindFile(taskPath));
    return true;
  }
  if (task.Eof()) return false;
  d.HelpProcCount = 0;
  std::string pending, firstRow;
  SectionEnd end = CopySection(task, d.SchemeFileName, pending, firstRow, er);
  while (end == SectionEnd::AnotherFollows) {
    // Sections after the MaxProcs-th are reported once and not copied.
    if (d.HelpProcCount == MaxProcs) {
      er.ShowError(M::TooManyProcedures());
      break;
    }
    int k = ++d.HelpProcCount;
    ProcEntry& proc = d.HelpProcs[static_cast<size_t>(k - 1)];
    proc.Name = "ProcHlp" + std::to_string(k);
    proc.File = d.ProcFileDir + "$" + "ProcHlp" + std::to_string(k) + ".prc";
    proc.Header.clear();
    end = CopySection(task, proc.File, pending, firstRow, er);
    std::string header = HeaderOfFirstRow(firstRow);
    // A section whose first row has no header ends splitting. That procedure is still counted and
    // its file is written, but its Header stays empty.
    if (header.empty()) break;
    proc.Header = header;
  }
  return false;
}

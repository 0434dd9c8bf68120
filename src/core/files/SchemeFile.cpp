#include "core/files/SchemeFile.h"

#include <cmath>
#include <vector>

#include "core/files/DataLines.h"
#include "core/files/FileMessages.h"
#include "core/files/TextFile.h"
#include "core/model/Text1251.h"

namespace M = FileMessages;

namespace {

// A whole text as a number: leading blanks, optional sign, fraction and exponent.
bool ConvertNumber(const std::string& text, Real& value) { return !text.empty() && TextToReal(text, value) == 0; }

// Converts a cell field to an 8-bit value; true (with the field's message) when it is not a
// number or does not fit.
// `Field` is a byte, or a kind stored in one: any of the 256 values is kept as read.
template <typename Field>
bool ReadByteField(const std::string& text, Field& field, const std::string& message, ErrorReporter& er) {
  Real v = 0;
  if (!ConvertNumber(text, v)) {
    er.ShowError(message);
    return true;
  }
  Real r = RoundHalfEven(v);
  if (!(r >= 0 && r <= 255)) {
    er.ShowError(M::FieldOutOfRange(message));
    return true;
  }
  field = static_cast<Field>(static_cast<uint8_t>(r));
  return false;
}

// Parses one cell text "Kind\ Text\ Arrow\ Level" into the cell. Returns true on an error.
bool ParseCell(std::string s, int r, int c, BlockElem& cell, ErrorReporter& er) {
  size_t bs = s.find('\\');
  std::string kindText = s.substr(0, bs);
  s = bs == std::string::npos ? std::string() : s.substr(bs + 1);
  if (ReadByteField(kindText, cell.Kind, M::BadKind(r, c), er)) return true;

  bs = s.find('\\');
  cell.Text = Trim(s.substr(0, bs));
  s = bs == std::string::npos ? std::string() : s.substr(bs + 1);

  bs = s.find('\\');
  std::string arrowText = "0";
  if (bs != std::string::npos) {
    if (!Trim(s.substr(0, bs)).empty()) arrowText = s.substr(0, bs);  // an empty field is arrow 0
    s.erase(0, bs + 1);
  }
  if (ReadByteField(arrowText, cell.Arrow, M::BadArrow(r, c), er)) return true;

  std::string levelText = Trim(s);
  if (levelText.empty()) levelText = "0";
  return ReadByteField(levelText, cell.Level, M::BadLevel(r, c), er);
}

// Cuts a row line at every "\\" into cell texts; a non-empty remainder is one more cell. The
// cutting stops one cell past what a row may hold, which is refused anyway.
std::vector<std::string> SplitRow(const std::string& line) {
  std::vector<std::string> cells;
  size_t from = 0, cut;
  while (cells.size() <= MaxCols && (cut = line.find("\\\\", from)) != std::string::npos) {
    cells.push_back(line.substr(from, cut - from));
    from = cut + 2;
  }
  if (!TrimView(std::string_view(line).substr(from)).empty()) cells.push_back(line.substr(from));
  return cells;
}

// Reads one header number into `target`; true when reading must stop.
bool ReadHeaderNumber(LineSource& file, ErrorReporter& er, bool& failed, int limit, int& target,
                      std::string (*badNumber)(), std::string (*outOfRange)(int)) {
  int n = 0;
  if (ReadIntParam(file, er, n)) {
    if (!file.Refused()) er.ShowError(badNumber());
    failed = true;
    return true;
  }
  if (n < 1 || n > limit) {
    er.ShowError(outOfRange(n));
    return true;
  }
  target = n;
  return false;
}

}  // namespace

namespace {

// Reads the scheme text from `file` into the grid; `path` names it in the message for an empty one.
bool ReadSchemeText(LineSource& file, const std::filesystem::path& path, BlockGrid& grid, int& rows, int& cols,
                    ErrorReporter& er) {
  bool failed = false;
  if (file.Eof()) {
    er.ShowError(M::EmptyFile(ShownPath(path)));
    return true;
  }
  if (ReadHeaderNumber(file, er, failed, MaxRows, rows, M::BadRowCount, M::RowCountRange)) return failed;
  if (ReadHeaderNumber(file, er, failed, MaxCols, cols, M::BadColCount, M::ColCountRange)) return failed;

  int counter = 0;
  for (;;) {
    if (file.Refused()) return true;
    if (file.Eof()) {
      if (counter != rows) er.ShowError(M::RowCountMismatch(rows, counter));
      return false;
    }
    std::string line = ReadDataLine(file);
    if (file.Refused()) return true;
    if (line.empty() && file.Eof()) return false;
    int r = ++counter;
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
      if (ParseCell(cells[i], r, c, grid.Cell(r, c), er)) return true;
    }
  }
}

}  // namespace

bool ReadScheme(const std::filesystem::path& path, BlockGrid& grid, int& rows, int& cols, ErrorReporter& er) {
  TextFileReader file(path, er);
  if (!file.IsOpen()) {
    file.ReportOpenFailure();
    return true;
  }
  return ReadSchemeText(file, path, grid, rows, cols, er);
}

bool ReadScheme(const std::vector<std::string>& lines, const std::filesystem::path& shownAs, BlockGrid& grid, int& rows,
                int& cols, ErrorReporter& er) {
  LineList source(lines);
  return ReadSchemeText(source, shownAs, grid, rows, cols, er);
}

std::string SchemeRowLine(const BlockGrid& grid, int row, int cols) {
  std::string line;
  for (int c = 1; c <= cols; ++c) {
    const BlockElem& b = grid.Cell(row, c);
    line += std::to_string(ToUnderlying(b.Kind)) + "\\ " + b.Text + "\\ " + std::to_string(ToUnderlying(b.Arrow)) +
            "\\ " + std::to_string(b.Level) + "\\\\  ";
  }
  return line;
}

bool WriteScheme(const std::filesystem::path& path, const BlockGrid& grid, int rows, int cols) {
  std::vector<std::string> lines = {"#LastBlRow = " + std::to_string(rows), "#LastBlCol = " + std::to_string(cols)};
  for (int r = 1; r <= rows && r <= MaxRows; ++r) lines.push_back(SchemeRowLine(grid, r, std::min(cols, MaxCols)));
  return WriteTextFile(path, lines);
}

#include "core/examples/ExampleFile.h"

#include <charconv>
#include <map>
#include <memory>
#include <optional>

#include "core/blocks/TestData.h"
#include "core/examples/ExampleFileMessages.h"
#include "core/examples/SchemeStructure.h"
#include "core/files/TextFile.h"
#include "core/model/SchemeData.h"
#include "core/model/Text1251.h"

namespace M = ExampleFileMessages;

namespace {

constexpr int MaxSection = 7;
constexpr int MaxWidth = MaxCols * 180;  // the whole picture of a grid ten columns wide
constexpr int MaxLevel = 9;
// A row of cells is one line of a scheme file: each cell's text leaves room for the others'.
constexpr size_t MaxCellTextLength = MaxLineLength / MaxCols - 32;
// A real example is a few kilobytes: a file far larger is refused before it is read.
constexpr int MaxFileMegabytes = 4;

template <typename Code>
struct WordCode {
  const char* Word;
  Code Value;
};

constexpr WordCode<BlockKind> KindWords[] = {
    {"begin", BlockKind::Begin},           {"end", BlockKind::End},
    {"input", BlockKind::Input},           {"output", BlockKind::Output},
    {"assign", BlockKind::Assign},         {"tables", BlockKind::TableDecl},
    {"variables", BlockKind::VarDecl},     {"call", BlockKind::ProcCall},
    {"empty", BlockKind::Empty},           {"fork", BlockKind::Fork},
    {"forkturn", BlockKind::ForkTurn},     {"forkline", BlockKind::ForkLine},
    {"joinline", BlockKind::JoinLine},     {"loop", BlockKind::Loop},
    {"loopend", BlockKind::LoopEnd},       {"procbegin", BlockKind::ProcBegin},
    {"procend", BlockKind::ProcEnd},       {"exitturn", BlockKind::LoopExitTurn},
    {"exitjoin", BlockKind::LoopExitJoin}, {"exitline", BlockKind::LoopExitLine},
};

constexpr WordCode<ArrowKind> ArrowWords[] = {
    {"join", ArrowKind::Join}, {"branchend", ArrowKind::BranchEnd}, {"pass", ArrowKind::Pass}};

// The code of `word` in the table, if it is there.
template <typename Code, size_t N>
std::optional<Code> CodeOf(const WordCode<Code> (&table)[N], std::string_view word) {
  for (const WordCode<Code>& w : table)
    if (word == w.Word) return w.Value;
  return std::nullopt;
}

// Why a file cannot be read as an example, or an empty text.
std::string FileFault(WholeFile found) {
  switch (found) {
    case WholeFile::Read:
      return {};
    case WholeFile::Unreadable:
      return M::CannotRead();
    case WholeFile::Folder:
      return M::IsAFolder();
    case WholeFile::NotRegular:
      return M::NotARegularFile();
    case WholeFile::TooLarge:
      return M::TooLarge(MaxFileMegabytes);
  }
  return M::CannotRead();
}

// The length of the UTF-8 sequence a byte opens (0: it opens none) and the range its second
// byte must lie in, so that overlong forms, surrogates and code points above U+10FFFF are refused.
struct Utf8Lead {
  size_t Length;
  unsigned char Low, High;
};

Utf8Lead LeadOf(unsigned char b) {
  if (b < 0x80) return {1, 0, 0};
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

bool IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const Utf8Lead lead = LeadOf(static_cast<unsigned char>(s[i]));
    if (lead.Length == 0 || i + lead.Length > s.size()) return false;
    for (size_t k = 1; k < lead.Length; ++k) {
      auto b = static_cast<unsigned char>(s[i + k]);
      if (k == 1 ? b < lead.Low || b > lead.High : (b & 0xC0) != 0x80) return false;
    }
    i += lead.Length;
  }
  return true;
}

// The lines of the text without their line breaks (LF or CR LF); a byte-order mark is skipped.
std::vector<std::string> SplitLines(std::string_view text) {
  if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// The first word of `s` (up to a blank) and what follows it, trimmed.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view s) {
  s = TrimView(s);
  size_t end = s.find_first_of(" \t");
  if (end == std::string_view::npos) return {s, {}};
  return {s.substr(0, end), TrimView(s.substr(end))};
}

bool ReadInt(std::string_view s, int& value) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec != std::errc() || end != s.data() + s.size();
}

// Reads the statements of one file into a worked example. Each step returns true (failed)
// with the fault set.
class ExampleReader {
 public:
  explicit ExampleReader(WorkedExample& ex) : ex_(ex) {}

  bool Read(const std::vector<std::string>& lines);
  int FaultLine() const { return line_; }
  const std::string& Fault() const { return fault_; }

 private:
  bool Statement(std::string_view line);
  bool Once(std::string_view word);
  bool Section(std::string_view rest);
  bool Width(std::string_view rest);
  bool Problem(std::string_view rest);
  bool Test(std::string_view rest);
  bool Scheme(std::string_view rest, bool procedure);
  bool Cell(std::string_view line);
  bool CellFields(std::string_view fields, ExampleCell& cell);
  bool TextFault(const std::string& text);
  bool Complete();
  bool SchemeIsComplete(size_t index);
  bool Fail(std::string what) {
    fault_ = std::move(what);
    return true;
  }

  WorkedExample& ex_;
  int line_ = 0;
  std::string fault_;
  std::map<std::string, int, std::less<>> seen_;               // statements given once, and their lines
  SchemeGrid* scheme_ = nullptr;                               // the scheme the cell lines go to
  std::vector<int> schemeLines_;                               // the line of each scheme statement
  std::vector<std::map<std::pair<int, int>, int>> cellLines_;  // the line of each cell, a map a scheme
};

bool ExampleReader::Read(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    ++line_;
    std::string_view t = TrimView(line);
    if (t.empty() || t.front() == '#') continue;
    if (Statement(t)) return true;
  }
  return Complete();
}

bool ExampleReader::Statement(std::string_view line) {
  if (line.front() >= '0' && line.front() <= '9') return Cell(line);
  auto [word, rest] = SplitWord(line);
  if (word == "title") {
    if (Once(word)) return true;
    ex_.Title = std::string(rest);
    return false;
  }
  if (word == "section") return Once(word) || Section(rest);
  if (word == "width") return Once(word) || Width(rest);
  if (word == "problem") return Once(word) || Problem(rest);
  if (word == "test") return Test(rest);
  if (word == "scheme") return Scheme(rest, false);
  if (word == "procedure") return Scheme(rest, true);
  return Fail(M::UnknownStatement(Cp1251(word)));
}

// Statements that may stand only once in a file.
bool ExampleReader::Once(std::string_view word) {
  if (seen_.contains(word)) return Fail(M::Repeated(std::string(word)));
  seen_.emplace(word, line_);
  return false;
}

bool ExampleReader::Section(std::string_view rest) {
  if (ReadInt(rest, ex_.Section) || ex_.Section < 1 || ex_.Section > MaxSection) return Fail(M::BadSection(MaxSection));
  return false;
}

bool ExampleReader::Width(std::string_view rest) {
  if (ReadInt(rest, ex_.CenteringWidth) || ex_.CenteringWidth < 1 || ex_.CenteringWidth > MaxWidth)
    return Fail(M::BadWidth(MaxWidth));
  return false;
}

// The problem text stands between double quotes, so that its leading and trailing blanks stay.
bool ExampleReader::Problem(std::string_view rest) {
  if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return Fail(M::ProblemNotQuoted());
  ex_.ProblemText = std::string(rest.substr(1, rest.size() - 2));
  return false;
}

// A test line is checked as the start-up will parse it, its table files read.
bool ExampleReader::Test(std::string_view rest) {
  if (ex_.TestLines.size() >= static_cast<size_t>(MaxTestLines)) return Fail(M::TooManyTests(MaxTestLines));
  RecordingReporter messages;
  auto scratch = std::make_unique<SchemeData>(messages);
  scratch->TableFileDir = std::filesystem::path(ex_.TableDir);
  if (ParseTestLine(*scratch, Cp1251(rest)))
    return Fail(messages.Messages.empty() ? M::TestWithoutArrow() : M::BadTest(messages.Messages.front()));
  ex_.TestLines.emplace_back(rest);
  return false;
}

// "scheme ROWS COLUMNS" or "procedure ROWS COLUMNS": the cell lines that follow belong to it.
bool ExampleReader::Scheme(std::string_view rest, bool procedure) {
  const bool mainGiven = !schemeLines_.empty();
  if (procedure && !mainGiven) return Fail(M::ProcedureBeforeScheme());
  if (!procedure && mainGiven) return Fail(M::MainSchemeRepeated());
  if (procedure && ex_.Procedures.size() >= static_cast<size_t>(MaxProcs)) return Fail(M::TooManyProcedures(MaxProcs));
  auto [rowsText, colsText] = SplitWord(rest);
  SchemeGrid s;
  if (ReadInt(rowsText, s.Rows) || ReadInt(colsText, s.Cols) || s.Rows < 1 || s.Rows > MaxRows || s.Cols < 1 ||
      s.Cols > MaxCols)
    return Fail(M::BadSchemeSize(MaxRows, MaxCols));
  if (procedure) {
    ex_.Procedures.push_back(std::move(s));
    scheme_ = &ex_.Procedures.back();
  } else {
    ex_.Main = std::move(s);
    scheme_ = &ex_.Main;
  }
  schemeLines_.push_back(line_);
  cellLines_.emplace_back();
  return false;
}

// "ROW COLUMN KIND [ARROW] [level N] [| TEXT]".
bool ExampleReader::Cell(std::string_view line) {
  if (!scheme_) return Fail(M::CellOutsideScheme());
  const size_t bar = line.find('|');
  ExampleCell cell{0, 0, BlockKind::None, "", ArrowKind::Straight, 0};
  if (bar != std::string_view::npos) {
    cell.Text = std::string(TrimView(line.substr(bar + 1)));
    if (TextFault(cell.Text)) return true;
  }
  if (CellFields(line.substr(0, bar), cell)) return true;
  if (cell.Row > scheme_->Rows || cell.Col > scheme_->Cols)
    return Fail(M::CellOffGrid(cell.Row, cell.Col, scheme_->Rows, scheme_->Cols));
  BlockElem& placed = scheme_->Blocks.Cell(cell.Row, cell.Col);
  if (placed.Kind != BlockKind::None)
    return Fail(M::CellRepeated(cell.Row, cell.Col));  // every kind given is a block's
  cellLines_.back()[{cell.Row, cell.Col}] = line_;
  placed = {cell.Kind, Cp1251(cell.Text), cell.Arrow, static_cast<uint8_t>(cell.Level)};
  return false;
}

// A block's text must reach the engine as written: the scheme files that carry it end a field
// at a backslash and a line at a line break, and hold a row of cells in one line.
bool ExampleReader::TextFault(const std::string& text) {
  if (text.find('\\') != std::string::npos) return Fail(M::BackslashInText());
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return Fail(M::ControlCharInText());
  if (Cp1251(text).size() > MaxCellTextLength) return Fail(M::TextTooLong(MaxCellTextLength));
  return false;
}

bool ExampleReader::CellFields(std::string_view fields, ExampleCell& cell) {
  auto [rowText, afterRow] = SplitWord(fields);
  auto [colText, afterCol] = SplitWord(afterRow);
  auto [kindText, rest] = SplitWord(afterCol);
  if (ReadInt(rowText, cell.Row) || ReadInt(colText, cell.Col) || cell.Row < 1 || cell.Col < 1 || kindText.empty())
    return Fail(M::BadCellPlace());
  const std::optional<BlockKind> kind = CodeOf(KindWords, kindText);
  if (!kind) return Fail(M::UnknownKind(Cp1251(kindText)));
  cell.Kind = *kind;
  while (!rest.empty()) {
    auto [word, after] = SplitWord(rest);
    rest = after;
    if (word == "level") {
      auto [levelText, afterLevel] = SplitWord(rest);
      rest = afterLevel;
      if (ReadInt(levelText, cell.Level) || cell.Level < 0 || cell.Level > MaxLevel) return Fail(M::BadLevel());
    } else if (const std::optional<ArrowKind> arrow = CodeOf(ArrowWords, word)) {
      cell.Arrow = *arrow;
    } else {
      return Fail(M::UnknownWord(Cp1251(word)));
    }
  }
  return false;
}

// What a file must hold is checked at its end; a missing statement has no line.
bool ExampleReader::Complete() {
  line_ = 0;
  for (const char* word : {"section", "problem"})
    if (!seen_.contains(std::string_view(word))) return Fail(M::Missing(word));
  if (ex_.TestLines.empty()) return Fail(M::Missing("test"));
  if (schemeLines_.empty()) return Fail(M::Missing("scheme"));
  for (size_t k = 0; k < schemeLines_.size(); ++k)
    if (SchemeIsComplete(k)) return true;
  if (!seen_.contains(std::string_view("width"))) ex_.CenteringWidth = ex_.Main.Cols * 180;
  return false;
}

// Scheme 0 is the main one, the others the procedures in order: each begins in (1, 1) and has
// its end block, so that the task file cuts into the same schemes.
bool ExampleReader::SchemeIsComplete(size_t index) {
  line_ = schemeLines_[index];
  const bool procedure = index > 0;
  const SchemeGrid& s = procedure ? ex_.Procedures[index - 1] : ex_.Main;
  const BlockKind begin = procedure ? BlockKind::ProcBegin : BlockKind::Begin,
                  end = procedure ? BlockKind::ProcEnd : BlockKind::End;
  const BlockElem& first = s.Blocks.Cell(1, 1);
  const bool begins = first.Kind == begin && (!procedure || !first.Text.empty());
  bool ends = false;
  for (int r = 1; r <= s.Rows; ++r)
    for (int c = 1; c <= s.Cols; ++c) ends = ends || s.Blocks.Cell(r, c).Kind == end;
  if (!begins) return Fail(procedure ? M::NoProcBegin() : M::NoBegin());
  if (!ends) return Fail(procedure ? M::NoProcEnd() : M::NoEnd());
  if (std::optional<StructureFault> fault = CheckSchemeStructure(s, procedure)) {
    line_ = cellLines_[index][{fault->Row, fault->Col}];
    return Fail(fault->Reason);
  }
  return false;
}

}  // namespace

bool LoadExampleFile(const std::filesystem::path& path, WorkedExample& ex, std::string& error) {
  ex = WorkedExample{0, "", {}, 0, true, {}};
  ex.Title = path.stem().string();
  ex.TableDir = path.parent_path().string();
  const std::string where = Cp1251(path.string());
  std::string text;
  if (std::string why = FileFault(ReadWholeFile(path, MaxFileMegabytes << 20, text)); !why.empty()) {
    error = M::Where(where, 0) + why;
    return true;
  }
  if (!IsValidUtf8(text)) {
    error = M::Where(where, 0) + M::NotUtf8();
    return true;
  }
  ExampleReader reader(ex);
  if (!reader.Read(SplitLines(text))) return false;
  error = M::Where(where, reader.FaultLine()) + reader.Fault();
  return true;
}

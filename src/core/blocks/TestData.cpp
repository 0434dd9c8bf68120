/*
 * Reads a test data line «inputs -> outputs» into the input and output test lists of SchemeData
 * and composes the prompt from the inputs. ParseTestLine clears all six counts, then hands each
 * half to AnalTestList, which cuts it at ";" into items. AnalTestItem sends a "$" item down the
 * table path and any other down the variable path. Lists selects one side's arrays and counts as
 * references, so every Add function writes straight into SchemeData. Table items read their
 * elements from a file through ReadTestTable.
 */
#include "core/blocks/TestData.h"

#include <optional>

#include "core/blocks/BlockMessages.h"
#include "core/expr/ExprTables.h"
#include "core/expr/Names.h"
#include "core/files/TableFile.h"
#include "core/files/TextFile.h"
#include "core/model/Text1251.h"

namespace M = BlockMessages;

namespace {

// The test-data lists of one side of the line.
struct SideLists {
  // These are references, not copies: a SideLists passed by value still fills the arrays and
  // counts of SchemeData.
  std::array<VarElem, MaxVars>& Vars;
  int& VarCount;
  std::array<VectElem, MaxTables>& Vects;
  int& VectCount;
  std::array<MatrElem, MaxTables>& Matrs;
  int& MatrCount;
  std::array<std::string, MaxTables>& VectFiles;
  std::array<std::string, MaxTables>& MatrFiles;
};

SideLists Lists(SchemeData& d, TestSide side) {
  if (side == TestSide::Inputs)
    return {d.TestIns,     d.TestInCount,     d.TestInVects,     d.TestInVectCount,
            d.TestInMatrs, d.TestInMatrCount, d.TestInVectFiles, d.TestInMatrFiles};
  return {d.TestOuts,     d.TestOutCount,     d.TestOutVects,     d.TestOutVectCount,
          d.TestOutMatrs, d.TestOutMatrCount, d.TestOutVectFiles, d.TestOutMatrFiles};
}

// Passes the table-file reader's messages on to the data module's reporter.
class DataReporter final : public ErrorReporter {
 public:
  explicit DataReporter(const SchemeData& d) : d_(d) {}
  void ShowError(const std::string& text) override { d_.ShowError(text); }

 private:
  const SchemeData& d_;
};

// "(цел)" is integer, "(вещ)" real; nothing for anything else.
std::optional<ElemType> TypeOf(const std::string& typeText) {
  // Only an exact match counts; the callers trim the type text first.
  static const std::string intType = "(цел)"_cp, realType = "(вещ)"_cp;
  if (typeText == intType) return ElemType::Int;
  if (typeText == realType) return ElemType::Real;
  return std::nullopt;
}

// Reads the table file named `name` in a test line. A worked example's table files lie in its
// own folder and are named by their file name alone: a name with a folder in it, or a link
// there, is refused, so that an example reaches no file outside its folder. Without an
// example's folder the name is a path as given.
bool ReadTestTable(const SchemeData& d, const std::string& name, auto read) {
  DataReporter reporter(d);
  if (d.TableFileDir.empty()) return read(PathOfText(name), reporter);
  if (name.find('/') != std::string::npos || name == "." || name == "..") {
    d.ShowError(M::TableFileOutsideFolder(name));
    return true;
  }
  const std::filesystem::path file = d.TableFileDir / PathOfText(name);
  std::error_code ec;
  // With an error_code, is_symlink gives false when the status cannot be read, and the read then
  // goes ahead.
  if (std::filesystem::is_symlink(file, ec)) {
    d.ShowError(M::TableFileIsALink(name));
    return true;
  }
  return read(file, reporter);
}

// A whole text as a decimal integer, blanks around it allowed; no message.
bool ReadDim(const std::string& text, int& value) { return TextToInt(Trim(text), value) != 0; }

bool AddTestVect(SchemeData& d, SideLists s, const std::string& path, const std::string& name, int n, ElemType type) {
  // A name already among this side's vectors ends the item with an error.
  if (FindVect(d, Used(s.Vects, s.VectCount), name, false)) return true;
  if (s.VectCount >= MaxTables) {
    d.ShowError(M::TooManyTestVects(MaxTables));
    return true;
  }
  if (n < 1 || n > MaxVectLen) {
    d.ShowError(M::TestVectLenRange(name, n, MaxVectLen));
    return true;
  }
  // The slot and file name are taken before the file is read, so a failed read still leaves the
  // vector counted with its file name.
  const size_t k = static_cast<size_t>(s.VectCount++);
  s.Vects[k] = VectElem{name, type, n, {}};
  s.VectFiles[k] = path;
  // The lambda captures `k` and `s` by reference; ReadTestTable calls it before returning, while
  // both still exist.
  return ReadTestTable(d, path, [&](const std::filesystem::path& file, ErrorReporter& er) {
    return ReadTableFile(file, name, n, type, s.Vects[k], er);
  });
}

bool AddTestMatr(SchemeData& d, SideLists s, const std::string& path, const std::string& name, int n, int m,
                 ElemType type) {
  if (FindMatr(d, Used(s.Matrs, s.MatrCount), name, false)) return true;
  if (s.MatrCount >= MaxTables) {
    d.ShowError(M::TooManyTestMatrs(MaxTables));
    return true;
  }
  // Both dimensions share the limit MaxMatrDim and one message.
  if (n < 1 || n > MaxMatrDim || m < 1 || m > MaxMatrDim) {
    d.ShowError(M::TestMatrDimRange(name, n, m, MaxMatrDim));
    return true;
  }
  const size_t k = static_cast<size_t>(s.MatrCount++);
  s.Matrs[k] = MatrElem{name, type, static_cast<uint8_t>(n), static_cast<uint8_t>(m), {}};
  s.MatrFiles[k] = path;
  return ReadTestTable(d, path, [&](const std::filesystem::path& file, ErrorReporter& er) {
    return ReadTableFile(file, name, n, m, type, s.Matrs[k], er);
  });
}

// "Протестируйте схему с данными: A = 5;  B = 13;  C = 9 ." with the tables «V (из файла v.txt)».
std::string BuildTestPrompt(const SchemeData& d) {
  std::string p = M::TestPromptHead();
  // Every input variable is shown with 8 significant digits, integer-typed ones included.
  for (const VarElem& v : Used(d.TestIns, d.TestInCount)) p += v.Name + " = " + GenText(v.Value, 8, 3) + ";  ";
  for (int k = 0; k < d.TestInVectCount; ++k)
    p += M::TestPromptTable(d.TestInVects[static_cast<size_t>(k)].Name, d.TestInVectFiles[static_cast<size_t>(k)]);
  for (int k = 0; k < d.TestInMatrCount; ++k)
    p += M::TestPromptTable(d.TestInMatrs[static_cast<size_t>(k)].Name, d.TestInMatrFiles[static_cast<size_t>(k)]);
  p.resize(p.size() - 3);  // the last ";  "
  return p + " .";
}

}  // namespace

bool ParseTestLine(SchemeData& d, const std::string& line) {
  // All six counts are cleared first, so a line that fails part-way leaves only what was added
  // before the failure.
  d.TestInCount = d.TestOutCount = 0;
  d.TestInVectCount = d.TestOutVectCount = 0;
  d.TestInMatrCount = d.TestOutMatrCount = 0;
  const std::string t = Trim(line);
  const size_t arrow = t.find("->");
  // An empty line, or one without "->", fails with no message here.
  if (t.empty() || arrow == std::string::npos) return true;
  const std::string inputs = Trim(std::string_view(t).substr(0, arrow));
  if (AnalTestList(d, inputs, TestSide::Inputs)) {
    d.ShowError(M::BadInputHalf(inputs));
    return true;
  }
  // Example: «A(цел) = 5; B(вещ) = 1.5 -> C(цел) = 7» gives the halves «A(цел) = 5; B(вещ) = 1.5»
  // and «C(цел) = 7».
  const std::string outputs = Trim(std::string_view(t).substr(arrow + 2));
  if (AnalTestList(d, outputs, TestSide::Outputs)) {
    d.ShowError(M::BadOutputHalf(outputs));
    return true;
  }
  d.TestPrompt = BuildTestPrompt(d);
  return false;
}

bool AnalTestList(SchemeData& d, const std::string& half, TestSide side) {
  if (half.empty()) return true;
  size_t from = 0;
  // Each piece before a ";" goes to AnalTestItem untrimmed, so an empty middle piece has no "="
  // and fails. Only the last piece is trimmed, and an empty last piece, as after a closing ";", is
  // allowed.
  for (size_t semi = half.find(';'); semi != std::string::npos; semi = half.find(';', from)) {
    if (AnalTestItem(d, half.substr(from, semi - from), side)) return true;
    from = semi + 1;
  }
  const std::string last = Trim(std::string_view(half).substr(from));
  return !last.empty() && AnalTestItem(d, last, side);
}

bool AnalTestItem(SchemeData& d, const std::string& item, TestSide side) {
  const size_t eq = item.find('=');
  // A missing "=", or one at the start, fails without a message of its own; the caller reports the
  // whole half.
  if (eq == std::string::npos || eq == 0) return true;
  const std::string namePart = Trim(std::string_view(item).substr(0, eq));
  if (namePart.empty()) return true;
  const std::string value = Trim(std::string_view(item).substr(eq + 1));
  // A leading "$" marks a table read from a file, with the value as its file name; the "$" is
  // dropped before the name is checked.
  if (namePart[0] == '$') return AnalTestTable(d, namePart.substr(1), value, side);
  return AnalTestVar(d, namePart, value, side);
}

bool AnalTestVar(SchemeData& d, const std::string& namePart, const std::string& valueText, TestSide side) {
  const size_t open = namePart.find('(');
  if (open == std::string::npos) {
    d.ShowError(M::NoVarType());
    return true;
  }
  // The name is everything before "(", checked as it stands; the type text runs from "(" to the
  // end of the name part.
  std::string name = namePart.substr(0, open);
  if (CheckName(d, name, NameKind::Variable)) return true;
  const std::optional<ElemType> type = TypeOf(Trim(std::string_view(namePart).substr(open)));
  if (!type) {
    d.ShowError(M::BadVarType(name));
    return true;
  }
  Real value = 0;
  // A value that TextToReal cannot convert fails here with no further message. A value outside
  // InValueRange is reported with both its text and its value.
  if (TextToReal(valueText, value) != 0) return true;
  if (!InValueRange(value)) {
    d.ShowError(M::TestValueOutOfRange(name, valueText, value));
    return true;
  }
  return AddTestVar(d, name, *type, value, side);
}

bool AddTestVar(SchemeData& d, const std::string& name, ElemType type, Real value, TestSide side) {
  SideLists s = Lists(d, side);
  if (FindVar(d, Used(s.Vars, s.VarCount), name, false)) return true;
  if (s.VarCount >= MaxVars) {
    d.ShowError(M::TooManyTestVars(MaxVars));
    return true;
  }
  // An integer-typed value is stored after RoundHalfEven; a real one is stored as converted.
  s.Vars[static_cast<size_t>(s.VarCount++)] = VarElem{name, type, type == ElemType::Int ? RoundHalfEven(value) : value};
  return false;
}

bool AnalTestTable(SchemeData& d, const std::string& namePart, const std::string& fileText, TestSide side) {
  const size_t open = namePart.find('(');
  if (open == std::string::npos) {
    d.ShowError(M::NoTableType());
    return true;
  }
  std::string name = namePart.substr(0, open);
  if (CheckName(d, name, NameKind::Table)) return true;
  // Only the text from "(" through the first ")" after it is the type, so «V(вещ)[5]» gives
  // "(вещ)", and the bounds follow.
  const size_t close = namePart.find(')', open);
  if (close == std::string::npos) {
    d.ShowError(M::NoTableType());
    return true;
  }
  const std::optional<ElemType> type = TypeOf(Trim(std::string_view(namePart).substr(open, close - open + 1)));
  if (!type) {
    d.ShowError(M::BadTableType());
    return true;
  }
  // Both brackets are searched after ")", and "]" must not come before "[".
  const size_t from = namePart.find('[', close);
  const size_t to = namePart.find(']', close);
  if (from == std::string::npos || to == std::string::npos || to < from) {
    d.ShowError(M::BadTableDims());
    return true;
  }
  const std::string dims = namePart.substr(from + 1, to - from - 1);
  const size_t comma = dims.find(',');
  // m starts at 1 and stays 1 for a vector: «V(цел)[5]» gives n = 5, m = 1, while «M(вещ)[3,4]»
  // gives a 3 by 4 matrix.
  int n = 0, m = 1;
  if (ReadDim(dims.substr(0, comma), n)) return true;
  if (comma != std::string::npos && ReadDim(dims.substr(comma + 1), m)) return true;
  const ItemKind kind = comma == std::string::npos ? ItemKind::Vect : ItemKind::Matr;
  // The range checks of n and m are left to AddTestVect and AddTestMatr, which run them after the
  // duplicate and count checks.
  return AddTestTable(d, Trim(fileText), name, kind, n, m, *type, side);
}

bool AddTestTable(SchemeData& d, const std::string& path, const std::string& name, ItemKind kind, int n, int m,
                  ElemType type, TestSide side) {
  SideLists s = Lists(d, side);
  if (kind == ItemKind::Matr) return AddTestMatr(d, s, path, name, n, m, type);
  return AddTestVect(d, s, path, name, n, type);
}

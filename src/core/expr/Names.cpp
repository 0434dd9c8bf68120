/*
 * Implements the identifier rule, name look-ups and the splitting of typed declarations. CheckName
 * enforces the rule with a message box; CheckNameList applies it to each comma-separated item, and
 * AcceptedName applies it without messages. The three Find functions share one exact linear
 * search, and the split and read functions pull lists and numbers out of typed text.
 */
#include "core/expr/Names.h"

#include "core/expr/ExprMessages.h"
#include "core/model/Text1251.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Index of the first character that breaks the identifier rule, npos when there is none.
size_t FirstBadChar(const std::string& name) {
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (!(IsNameLetter(c) || (i > 0 && IsDigit(c)))) return i;
  }
  return std::string::npos;
}

// The text after the first `key` up to the first `other` behind it, or to the end; empty when
// there is no `key`.
std::string PartAfter(const std::string& text, const std::string& key, const std::string& other) {
  // The key may stand before or after the other key. For «Цел  A, B;  Вещ  X;» the integer part is
  // " A, B;  ", which DeclList turns into "A, B".
  size_t k = text.find(key);
  if (k == std::string::npos) return {};
  size_t from = k + key.size();
  size_t to = text.find(other, from);
  return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// A declaration list: trimmed, with one trailing ";" removed.
std::string DeclList(const std::string& part) {
  std::string list = Trim(part);
  // Only one ";", and only at the very end, is removed.
  if (!list.empty() && list.back() == ';') list.pop_back();
  return list;
}

template <typename T>
int FindName(std::span<const T> entries, const std::string& name) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].Name == name) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

bool IsNameLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool CheckName(SchemeData& d, std::string& name, NameKind kind) {
  // The name is reassigned only when trimming changes it.
  if (TrimView(name).size() != name.size()) name = Trim(name);
  if (name.empty()) {
    d.ShowError(ExprMessages::NoName(kind));
    return true;
  }
  size_t bad = FirstBadChar(name);
  if (bad != std::string::npos) {
    // A Cyrillic letter at the refused position gets the message variant that names that letter.
    if (IsRussianLetter(name[bad]))
      d.ShowError(ExprMessages::NotANameRussian(name, kind, name[bad]));
    else
      d.ShowError(ExprMessages::NotAName(name, kind));
    return true;
  }
  // A long name is cut and accepted: the message is a warning, and the function still returns
  // false.
  if (name.size() > MaxNameLen) {
    d.ShowError(ExprMessages::NameTooLong(kind));
    name.resize(MaxNameLen);
  }
  return false;
}

std::string AcceptedName(std::string_view name) {
  std::string n = Trim(name);
  if (n.empty() || FirstBadChar(n) != std::string::npos) return {};
  if (n.size() > MaxNameLen) n.resize(MaxNameLen);
  return n;
}

bool CheckNameList(SchemeData& d, std::string& list) {
  // A blank list is left as it is and not rebuilt.
  if (Trim(list).empty()) return false;
  std::string rebuilt;
  size_t from = 0;
  while (true) {
    size_t comma = list.find(',', from);
    std::string name = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    // An empty piece, as in "A,,B" or "A,", fails as an empty name, and the list is then left
    // unchanged.
    if (CheckName(d, name, NameKind::Variable)) return true;
    // Items are rejoined with ", ", so "a ,b" becomes "a, b".
    rebuilt += rebuilt.empty() ? name : ", " + name;
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  list = rebuilt;
  return false;
}

int FindVar(SchemeData& d, std::span<const VarElem> vars, const std::string& name, bool report) {
  int pos = FindName(vars, name);
  // The position is returned whether or not the message is shown.
  if (pos && report) d.ShowError(ExprMessages::VarNameUsed(name));
  return pos;
}

int FindVect(SchemeData& d, std::span<const VectElem> vects, const std::string& name, bool report) {
  int pos = FindName(vects, name);
  if (pos && report) d.ShowError(ExprMessages::VectNameUsed(name));
  return pos;
}

int FindMatr(SchemeData& d, std::span<const MatrElem> matrs, const std::string& name, bool report) {
  int pos = FindName(matrs, name);
  if (pos && report) d.ShowError(ExprMessages::MatrNameUsed(name));
  return pos;
}

void SplitDecl(const std::string& text, std::string& intList, std::string& realList) {
  // Each key includes its trailing blank, so a keyword followed directly by a name with no blank
  // between them is not found.
  static const std::string intKey = "Цел "_cp, realKey = "Вещ "_cp;
  std::string t = Trim(text);
  intList = DeclList(PartAfter(t, intKey, realKey));
  realList = DeclList(PartAfter(t, realKey, intKey));
}

void SplitInOut(const std::string& text, std::string& inPart, std::string& outPart) {
  static const std::string inKey = "Вход:"_cp, outKey = "Выход:"_cp;
  std::string t = Trim(text);
  inPart = PartAfter(t, inKey, outKey);
  outPart = PartAfter(t, outKey, inKey);
}

int ReadInt(SchemeData& d, const std::string& text, int& value) {
  int pos = TextToInt(text, value);
  // A nonzero result is both the error position and the error flag.
  if (pos) d.ShowError(ExprMessages::InputPosition(pos));
  return pos;
}

int ReadReal(SchemeData& d, const std::string& text, Real& value) {
  int pos = TextToReal(text, value);
  if (pos) d.ShowError(ExprMessages::InputPosition(pos));
  return pos;
}

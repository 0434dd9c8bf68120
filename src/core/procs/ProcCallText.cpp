/*
 * Cuts a call text into its name and the integer and real lists of each side. One template serves
 * both the checked split and the silent split used for display; they differ only in how the name
 * is checked and how a missing ")" is reported.
 */
#include "core/procs/ProcCallText.h"

#include "core/expr/Names.h"
#include "core/model/Text1251.h"
#include "core/procs/ProcMessages.h"

namespace {

// Splits a call text: `refusedName` checks the name (and may mend it), `noClosingParen` is
// told of a missing ")". Returns true on either error.
template <typename NameCheck, typename Report>
bool Split(const std::string& text, ProcCallParts& parts, NameCheck refusedName, Report noClosingParen) {
  parts = {};
  std::string call = Trim(text);
  if (call.empty()) return false;
  size_t open = call.find('(');
  // Without "(" the whole text is the name and the lists stay empty: "P" gives the name P and no
  // parameters.
  std::string name = call.substr(0, open);
  std::string rest = open == std::string::npos ? std::string() : call.substr(open + 1);
  if (refusedName(name)) return true;
  parts.Name = name;
  if (rest.empty()) return false;
  size_t close = rest.find(')');
  if (close == std::string::npos) {
    noClosingParen();
    return true;
  }
  std::string inPart, outPart;
  SplitInOut(rest.substr(0, close), inPart, outPart);
  SplitDecl(inPart, parts.InInts, parts.InReals);
  SplitDecl(outPart, parts.OutInts, parts.OutReals);
  return false;
}

}  // namespace

bool SplitProcCall(SchemeData& d, const std::string& text, ProcCallParts& parts) {
  return Split(
      text, parts, [&](std::string& name) { return CheckName(d, name, NameKind::Procedure); },
      [&] { d.ShowError(ProcMessages::CallNoClosingParen()); });
}

ProcCallParts ShownProcCall(const std::string& text) {
  ProcCallParts parts;
  (void)Split(
      text, parts,
      [](std::string& name) {
        // For display, a name that AcceptedName turns into an empty string counts as refused, so
        // parts.Name stays empty.
        name = AcceptedName(name);
        return name.empty();
      },
      [] {});
  return parts;
}

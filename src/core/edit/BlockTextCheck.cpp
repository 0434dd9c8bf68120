/*
 * Sends a block's text to the analysis its kind gets: declarations, input and output lists,
 * assignments, fork conditions, loop heads and ends, procedure headers and procedure calls. Kinds
 * that are not listed pass unchecked. Each check stops at its first fault. Faults go into the
 * SchemeNames built over the scheme, either through its data's ShowError or through its Bad...
 * calls. CheckBlockText reads the first message from there afterwards, so the checks themselves
 * return nothing.
 */
#include "core/edit/BlockTextCheck.h"

#include "core/blocks/Assignment.h"
#include "core/blocks/BlockMessages.h"
#include "core/blocks/ForLoop.h"
#include "core/blocks/InOutList.h"
#include "core/blocks/LoopText.h"
#include "core/blocks/TableDecl.h"
#include "core/blocks/VarDecl.h"
#include "core/edit/DesignTexts.h"
#include "core/edit/SchemeNames.h"
#include "core/model/Text1251.h"
#include "core/procs/ProcCallText.h"
#include "core/procs/ProcHeader.h"

namespace {

constexpr std::string_view AssignSign = ":=";

void CheckAssignment(SchemeNames& names, const std::string& text) {
  SchemeData& d = names.Data();
  // An empty text skips this test and goes straight to SplitAssign. A text that is not empty but
  // has no ":=" gets the editor's own message instead.
  if (!TrimView(text).empty() && text.find(AssignSign) == std::string::npos) {
    d.ShowError(DesignTexts::NoAssignSign());  // the engine would only miss the variable's name
    return;
  }
  AssignSplit split;
  // A true result means SplitAssign has already reported, so the check ends here.
  if (SplitAssign(d, text, split)) return;
  // Only indices that were written are parsed, the first bad one ends the check, and the
  // expression is parsed last, so its result is not needed.
  for (const std::string& index : {split.Target.Index1, split.Target.Index2})
    if (!index.empty() && names.BadFormula(index)) return;
  (void)names.BadFormula(split.ExprText);
}

// The engine reads a declaration from its first "Цел " or "Вещ " on and passes over whatever
// stands before it, so «цел T;» would declare nothing without a word.
bool StartsAsDeclaration(std::string_view text) {
  // Outer blanks are dropped first, so « Цел A;» passes. The blank after the word is required, so
  // «Цел;» fails. An empty text passes on to the declaration analysis.
  text = TrimView(text);
  return text.empty() || text.starts_with("Цел "_cp) || text.starts_with("Вещ "_cp);
}

void CheckDeclaration(SchemeData& d, BlockKind kind, const std::string& text) {
  if (!StartsAsDeclaration(text)) {
    d.ShowError(DesignTexts::DeclarationStart(kind));
    return;
  }
  // Check calls this only for VarDecl and TableDecl, so anything but VarDecl here is a table
  // declaration.
  if (kind == BlockKind::VarDecl)
    AnalVarDeclBlock(d, text);
  else
    AnalTableDeclBlock(d, text);
}

void CheckLoopText(SchemeNames& names, BlockKind kind, const std::string& text) {
  SchemeData& d = names.Data();
  LoopFields loop;
  if (ReadLoopText(d, text, loop)) return;
  // Parameter and bounds are checked only on a for-loop's head. A for-loop's end gets nothing
  // after ReadLoopText, because hasCondition is false for it too.
  if (loop.Type == LoopKind::For && kind == BlockKind::Loop) {
    int pos = 0;
    // `pos` only fills CheckLoopParam's argument; it is not read afterwards.
    if (CheckLoopParam(d, loop.Param, pos)) return;
    for (const std::string& part : {loop.From, loop.To, loop.Step})
      if (names.BadFormula(part)) return;
  }
  // A while-loop's condition sits in its head and an until-loop's in its end, so only that block's
  // condition is parsed. For example, a while-loop's end gets no condition check.
  bool hasCondition = (loop.Type == LoopKind::While && kind == BlockKind::Loop) ||
                      (loop.Type == LoopKind::Until && kind == BlockKind::LoopEnd);
  if (hasCondition) (void)names.BadCondition(loop.Cond, BlockMessages::NoLoopCondition());
}

void Check(SchemeNames& names, BlockKind kind, const std::string& text) {
  SchemeData& d = names.Data();
  switch (kind) {
    case BlockKind::VarDecl:
    case BlockKind::TableDecl:
      CheckDeclaration(d, kind, text);
      break;
    case BlockKind::Input:
    case BlockKind::Output:
      AnalInOutList(d, text);
      break;
    case BlockKind::Assign:
      CheckAssignment(names, text);
      break;
    case BlockKind::Fork:
      (void)names.BadCondition(text, BlockMessages::NoForkCondition());
      break;
    case BlockKind::Loop:
    case BlockKind::LoopEnd:
      CheckLoopText(names, kind, text);
      break;
    case BlockKind::ProcBegin:
      AnalProcHeader(d, text);
      break;
    // The parts are split only for the faults SplitProcCall reports, and are then thrown away.
    case BlockKind::ProcCall: {
      ProcCallParts parts;
      SplitProcCall(d, text, parts);
      break;
    }
    // Every other kind gets no check, and so gives an empty message.
    default:
      break;
  }
}

}  // namespace

// A fresh SchemeNames is built from the whole scheme on each call, so no messages carry over from
// an earlier check.
std::string CheckBlockText(const StepList& scheme, BlockKind kind, const std::string& text) {
  // A declaration block checked here rebuilds what it declares, so it does not clash with its
  // old text.
  SchemeNames names(scheme);
  Check(names, kind, text);
  return names.FirstMessage();
}

std::string TidyBlockText(BlockKind kind, const std::string& text) {
  // The sign is searched for before the kind is tested. A text of another kind, or an assignment
  // without the sign, comes back exactly as given.
  size_t sign = text.find(AssignSign);
  if (kind != BlockKind::Assign || sign == std::string::npos) return text;
  // Only the first ":=" splits the text, and both sides are trimmed. For example, «S:=  0» becomes
  // «S := 0», and «A := B := C» keeps its second sign inside the right side.
  return Trim(std::string_view(text).substr(0, sign)) + " := " + Trim(std::string_view(text).substr(sign + 2));
}

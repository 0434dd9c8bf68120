/*
 * Builds a scratch data store for a scheme being edited. The constructor walks the step tree and
 * declares each procedure header and declaration block in it. Later calls check formulas and
 * conditions against those names through the engine's own parsers. Messages go to a recording
 * reporter rather than being shown.
 */
#include "core/edit/SchemeNames.h"

#include "core/blocks/TableDecl.h"
#include "core/blocks/VarDecl.h"
#include "core/expr/ExprParser.h"
#include "core/expr/ExprTables.h"
#include "core/expr/ExprTree.h"
#include "core/procs/FormalParams.h"
#include "core/procs/ProcHeader.h"

namespace {

void Declare(SchemeData& d, const StepList& steps) {
  for (const SchemeStep& step : steps) {
    // Formal parameters are allocated only when AnalProcHeader returns false.
    if (step.Kind == BlockKind::ProcBegin && !AnalProcHeader(d, step.Text)) (void)AllocFormalParams(d);
    if (step.Kind == BlockKind::VarDecl) AnalVarDeclBlock(d, step.Text);
    if (step.Kind == BlockKind::TableDecl) AnalTableDeclBlock(d, step.Text);
    // Declarations inside branches and loop bodies count too, in tree order.
    Declare(d, step.Yes);
    Declare(d, step.No);
    Declare(d, step.Body);
  }
}

}  // namespace

SchemeNames::SchemeNames(const StepList& scheme) : d_(std::make_unique<SchemeData>(messages_)) {
  Declare(*d_, scheme);
  // Cleared so that Failed and FirstMessage report only the checks made afterwards.
  messages_.Messages.clear();
}

std::string SchemeNames::FirstMessage() const {
  return messages_.Messages.empty() ? std::string() : messages_.Messages.front();
}

bool SchemeNames::BadFormula(std::string text) {
  ExprTree tree;
  // A parse fails when it returns a non-empty result; the tree is discarded either way.
  return !ParseFormula(*d_, text, SchemeTables(*d_), tree).empty();
}

bool SchemeNames::BadCondition(std::string text, const std::string& emptyMessage) {
  if (text.empty()) {
    d_->ShowError(emptyMessage);
    return true;
  }
  ExprTree tree;
  return !ParseCondition(*d_, text, SchemeTables(*d_), tree).empty();
}

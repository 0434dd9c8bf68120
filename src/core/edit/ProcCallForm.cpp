/*
 * Maps a procedure call between its coded text and a form holding one actual parameter per formal
 * parameter, and checks that form. The formal parameters come from analysing the procedure's
 * header. In the coded call each side has an integer list and a real list, so reading deals each
 * list out over that side's formals of its type in order, and writing gathers the actuals back by
 * type. Checking analyses each actual on its own against the caller's names, then compares its
 * type and its dimensions with its formal parameter's.
 */
#include "core/edit/ProcCallForm.h"

#include "core/edit/DesignTexts.h"
#include "core/edit/FormLists.h"
#include "core/model/Text1251.h"
#include "core/procs/ParamPassing.h"
#include "core/procs/ProcCall.h"
#include "core/procs/ProcCallText.h"
#include "core/procs/ProcHeader.h"
#include "core/procs/ProcMessages.h"

namespace {

std::vector<FormParam> Params(SchemeData& d, ParamSide side) {
  const auto& all = FormalParams(d, side);
  // Only the first FormalParamCount entries are taken as the side's parameters.
  return {all.begin(), all.begin() + FormalParamCount(d, side)};
}

// The actual parameters of one side: those of the integer list go to the integer formal
// parameters in order, those of the real list to the real ones.
std::vector<std::string> Actuals(const std::vector<FormParam>& formals, const std::string& ints,
                                 const std::string& reals) {
  // next[t] counts the formals of type t seen so far. Formals N (цел), X (вещ), M (цел) with ints
  // "4, 5" and reals "Y" give "4", "Y", "5". A formal past the end of its list gets an empty text,
  // which CheckCallForm reports as missing.
  std::vector<std::string> byType[2] = {SplitItems(ints), SplitItems(reals)};
  size_t next[2] = {0, 0};
  std::vector<std::string> actuals;
  for (const FormParam& f : formals) {
    const size_t t = f.Typ == ElemType::Int ? 0 : 1;
    actuals.push_back(next[t] < byType[t].size() ? byType[t][next[t]] : std::string());
    ++next[t];
  }
  return actuals;
}

std::string SideText(const std::vector<FormParam>& formals, const std::vector<std::string>& actuals) {
  std::vector<std::string> byType[2];
  // The inverse of Actuals: each actual is trimmed and goes to its formal's type list in formal
  // order; a formal with no actual adds an empty item.
  for (size_t k = 0; k < formals.size(); ++k)
    byType[formals[k].Typ == ElemType::Int ? 0 : 1].push_back(k < actuals.size() ? Trim(actuals[k]) : std::string());
  return TypedLists(JoinItems(byType[0]), JoinItems(byType[1]));
}

// The type of a declared item of the caller; a number takes the formal parameter's.
ElemType ItemTyp(const SchemeData& d, const InOutElem& a, const FormParam& f) {
  // Num counts from 1 in the caller's tables of declared variables, vectors and matrices.
  switch (a.Kind) {
    case ItemKind::Var:
      return d.Vars[static_cast<size_t>(a.Num - 1)].Typ;
    case ItemKind::Vect:
      return d.Vects[static_cast<size_t>(a.Num - 1)].Typ;
    case ItemKind::Matr:
      return d.Matrs[static_cast<size_t>(a.Num - 1)].Typ;
    default:
      return f.Typ;
  }
}

// One actual parameter for formal `f`, as the call's analysis and the passing check it.
std::string CheckActual(const StepList& caller, ParamSide side, const FormParam& f, const std::string& actual) {
  const std::string item = Trim(actual);
  if (item.empty()) return DesignTexts::NoActualParam(FormalParamLabel(f));
  SchemeNames names(caller);
  SchemeData& d = names.Data();
  // The actual is analysed as the side's whole actual list, as a call's analysis would read it;
  // any message from that analysis is returned before types are compared.
  if (AnalActualList(d, side, item, {}) || names.Failed()) return names.FirstMessage();
  // An item like "A, B", or one that yields no item, is refused here.
  if (d.IOCount != 1) return DesignTexts::OneActualParam(FormalParamLabel(f));
  const InOutElem& a = d.IOList[0];
  // Single means one value: a constant, a variable, or a table element with an index such as V[1].
  const bool single = a.Kind == ItemKind::Const || a.Kind == ItemKind::Var || !a.Index1.empty();
  if (ItemTyp(d, a, f) != f.Typ) return ProcMessages::TypeMismatch();
  // A scalar formal needs a single value; a table formal needs a whole table of its own kind, a
  // vector for a vector and a matrix for a matrix.
  if (f.Kind == ItemKind::Var ? !single : single || a.Kind != f.Kind) return ProcMessages::DimMismatch();
  return {};
}

}  // namespace

ProcParams ReadProcParams(const std::string& header) {
  SchemeNames names;
  SchemeData& d = names.Data();
  ProcHeading heading;
  (void)AnalProcHeader(d, header, heading);
  return {heading.Name, Params(d, ParamSide::In), Params(d, ParamSide::Out)};
}

std::string FormalParamLabel(const FormParam& p) {
  std::string text = FormalParamText(p);  // «V[N](вещ)»
  // The last '(' opens the type, so «V[N](вещ)» becomes «V[N] (вещ)»; a text with no '(' is shown
  // as it is.
  size_t open = text.rfind('(');
  return open == std::string::npos ? text : text.substr(0, open) + " " + text.substr(open);
}

CallForm ReadCallForm(const std::string& text, const ProcParams& proc) {
  SchemeNames names;
  ProcCallParts parts;
  (void)SplitProcCall(names.Data(), text, parts);
  return {parts.Name, Actuals(proc.Ins, parts.InInts, parts.InReals),
          Actuals(proc.Outs, parts.OutInts, parts.OutReals)};
}

std::string CallText(const CallForm& form, const ProcParams& proc) {
  return ProcText(form.Name, SideText(proc.Ins, form.Ins), SideText(proc.Outs, form.Outs));
}

FormFault CheckCallForm(const StepList& caller, const ProcParams& proc, const CallForm& form) {
  if (Trim(form.Name).empty()) return {DesignTexts::NoProcedureChosen(), 0};
  struct Side {
    ParamSide Which;
    const std::vector<FormParam>& Formals;
    const std::vector<std::string>& Actuals;
  };
  const Side sides[] = {{ParamSide::In, proc.Ins, form.Ins}, {ParamSide::Out, proc.Outs, form.Outs}};
  // Fields run on from 1 over the inputs and then the outputs: two inputs and one output give
  // fields 1 and 2 to the inputs and 3 to the output.
  int field = 1;
  for (const Side& side : sides)
    for (size_t k = 0; k < side.Formals.size(); ++k, ++field) {
      // A form with fewer actuals than formals is reported at the first missing one, as an empty
      // actual.
      const std::string actual = k < side.Actuals.size() ? side.Actuals[k] : std::string();
      if (std::string message = CheckActual(caller, side.Which, side.Formals[k], actual); !message.empty())
        return {message, field};
    }
  return {};
}

// A procedure call as the learner fills in its form: the procedure, chosen among the scheme's
// procedures, and an actual parameter for each of its formal parameters. The coded call is
// written from the form, the actual parameters in the "Цел " or "Вещ " list of their formal
// parameter's type, as in «Summa(Вход: Цел 4; Вещ X; Выход: Вещ S)».
#pragma once

#include <string>
#include <vector>

#include "core/edit/SchemeNames.h"
#include "core/edit/SchemeTree.h"

// A procedure as a call sees it: its name and its formal parameters, from its header.
struct ProcParams {
  std::string Name;
  std::vector<FormParam> Ins, Outs;
};
ProcParams ReadProcParams(const std::string& header);
// The text of a formal parameter in the form: «N (цел)», «V[N] (вещ)».
std::string FormalParamLabel(const FormParam& p);

struct CallForm {
  std::string Name;
  std::vector<std::string> Ins, Outs;  // one for each formal parameter of the procedure
  bool operator==(const CallForm&) const = default;
};

// The form of a call text for the procedure `proc`: the actual parameters of each type's list,
// in order, for the formal parameters of that type.
CallForm ReadCallForm(const std::string& text, const ProcParams& proc);
std::string CallText(const CallForm& form, const ProcParams& proc);

// Checks the form against the names of the calling scheme: a procedure chosen, and for each
// formal parameter one actual parameter, declared, of the formal one's type and number of
// dimensions (a number may stand for an input scalar). The FormFault's field is 0 for the
// procedure, then the inputs and the outputs in order.
FormFault CheckCallForm(const StepList& caller, const ProcParams& proc, const CallForm& form);

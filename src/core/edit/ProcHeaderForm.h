// A procedure's header as the learner fills in its form: the procedure's name and, for its
// inputs and its outputs, the list of integer parameters and the list of real ones, each a list
// of names and tables («N, V[1..N]»). The coded header is written from the form, as in
// «Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)».
#pragma once

#include <string>
#include <vector>

#include "core/edit/SchemeNames.h"
#include "core/model/SchemeData.h"

struct HeaderForm {
  std::string Name;
  std::string InInts, InReals, OutInts, OutReals;
  bool operator==(const HeaderForm&) const = default;
};

// The fields of the form, in the order a FormFault numbers them.
enum class HeaderField : int { Name = 0, InInts, InReals, OutInts, OutReals };

HeaderForm ReadHeaderForm(const std::string& header);
// The header's text: the name, then "(" and the sides that have parameters, "Вход: " and
// "Выход: ", each with its "Цел " and "Вещ " lists, scalars first and tables after a ";".
std::string HeaderText(const HeaderForm& form);

// Checks the form as the engine analyses a header and places its formal parameters: the name
// must be given and be a name that none of `otherProcedures` has (a call finds the first of
// two alike), each parameter a name or a table with bounds, none used twice.
FormFault CheckHeaderForm(const HeaderForm& form, const std::vector<std::string>& otherProcedures = {});

// Sets the heading that the picture of a procedure's begin and end blocks shows from a header,
// without messages: all empty for an empty header.
void PutHeaderForPicture(const std::string& header, SchemeData& d);

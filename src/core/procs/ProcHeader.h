// The header of a procedure: its name and its formal input and output parameters, scalars and
// tables of type "Цел" or "Вещ", as in «Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)».
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/model/SchemeData.h"

// The two sides of a procedure's parameter lists.
enum class ParamSide : int { In = 1, Out = 2 };

// The formal parameters of one side and their number.
std::array<FormParam, MaxParams>& FormalParams(SchemeData& d, ParamSide side);
int& FormalParamCount(SchemeData& d, ParamSide side);

// Cuts one type's list of a side into its scalar parameters and its table parameters. Without
// "[" the list is scalars up to its first ";". With a "[", a ";" before the end ends the scalars
// and starts the tables; otherwise the whole list is tables.
void SplitParamList(const std::string& list, std::string& scalars, std::string& tables);

// Analyses a header into `heading` and into InParams, OutParams and BoundVars (the integer
// scalar inputs, the only names a table bound may use). Every analysis starts from an empty
// heading and empty lists; what was accepted before an error remains. A failed name leaves the
// heading empty. An output named as an input gets SharedIn. Returns true on an error.
bool AnalProcHeader(SchemeData& d, const std::string& text, ProcHeading& heading);
// The same where only the formal parameters are wanted.
bool AnalProcHeader(SchemeData& d, const std::string& text);

// A parameter list of a header (a heading's InText or OutText) as the header's tile shows it: as
// split in the demonstration programs; in the course without its trailing blanks and, unless
// empty, ended with ";", so that the output list ends as the input list does before "Выход:".
// The leading blank stays: it parts the list from its label.
std::string ShownParamList(std::string_view part);

// The lists in a form's fields and the parts of the coded texts they make up. A field holds
// the items of a list: «A, B», «N, V[1..N]», «X, M[1,2]»; a separator inside brackets belongs
// to the item («M[1..N,1..K]»).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The trimmed items of `text` between the characters of `separators` outside brackets; empty
// items are dropped.
std::vector<std::string> SplitItems(std::string_view text, std::string_view separators = ",");
// The items joined by `glue`.
std::string JoinItems(const std::vector<std::string>& items, std::string_view glue = ", ");

// One side of a procedure's header or call: «Цел A, B; Вещ X», each list that is not empty after
// its type's word.
std::string TypedLists(const std::string& ints, const std::string& reals);
// A procedure's header or call: «Name(Вход: …; Выход: …)» with the sides that are not empty,
// or the name alone.
std::string ProcText(const std::string& name, const std::string& in, const std::string& out);

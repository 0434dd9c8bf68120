// The numbers behind the core's enumerations: the code a file stores or a log prints, and the
// position in a table kept by kind. The enumerations themselves are scoped, so a kind never
// mixes with a plain number by accident; these two say where it is meant to.
#pragma once

#include <cstddef>
#include <type_traits>

// The enumeration's stored number (its underlying value), at least as wide as an int, so that a
// byte-wide kind prints as a number and not as a character.
template <typename E>
requires std::is_enum_v<E>
constexpr auto ToUnderlying(E value) { return +static_cast<std::underlying_type_t<E>>(value); }

// The position of a kind in a table indexed by kind.
template <typename E>
requires std::is_enum_v<E>
constexpr size_t Index(E value) { return static_cast<size_t>(value); }

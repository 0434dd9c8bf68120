// The name tables an expression is parsed and evaluated over: the scalar variables, vectors
// and matrices of the running scheme, or any other tables of the same records (for instance
// the formal parameters of a procedure). Only the first `count` entries of each take part.
#pragma once

#include <span>

#include "core/model/SchemeData.h"

struct ExprTables {
  std::span<const VarElem> Vars;
  std::span<const VectElem> Vects;
  std::span<const MatrElem> Matrs;
};

// The first `count` entries of a store, the count clamped to the store's size.
template <typename T, size_t N>
std::span<const T> Used(const std::array<T, N>& store, int count) {
  size_t n = count < 0 ? 0 : static_cast<size_t>(count);
  return std::span<const T>(store.data(), n < N ? n : N);
}

// Vars/VarCount, Vects/VectCount and Matrs/MatrCount of the data module.
inline ExprTables SchemeTables(const SchemeData& d) {
  return {Used(d.Vars, d.VarCount), Used(d.Vects, d.VectCount), Used(d.Matrs, d.MatrCount)};
}

// Entries of the variable, vector and matrix stores of a data module, made for a test as a
// declaration makes them: appended behind the entries already there, every element undefined
// unless its value is given. Names are UTF-8 and stored in the core's code page. Header-only and
// free of any test framework, so that the fuzz targets can declare their data the same way.
#pragma once

#include <initializer_list>
#include <string>

#include "core/model/SchemeData.h"
#include "core/model/Text1251.h"

inline VarElem& AddVar(SchemeData& d, const std::string& name, ElemType typ, Real value = UndefValue) {
  return d.Vars[static_cast<size_t>(d.VarCount++)] = VarElem{Cp1251(name), typ, value};
}

// A vector of `len` undefined elements.
inline VectElem& AddVect(SchemeData& d, const std::string& name, ElemType typ, int len) {
  VectElem& v = d.Vects[static_cast<size_t>(d.VectCount++)];
  v = VectElem{Cp1251(name), typ, len, {}};
  v.Elems.fill(UndefValue);
  return v;
}

// A vector of the given elements.
inline VectElem& AddVect(SchemeData& d, const std::string& name, ElemType typ, std::initializer_list<Real> values) {
  VectElem& v = AddVect(d, name, typ, static_cast<int>(values.size()));
  int i = 1;
  for (Real x : values) v.At(i++) = x;
  return v;
}

// A matrix of `rows` by `cols` undefined elements.
inline MatrElem& AddMatr(SchemeData& d, const std::string& name, ElemType typ, int rows, int cols) {
  MatrElem& m = d.Matrs[static_cast<size_t>(d.MatrCount++)];
  m = MatrElem{Cp1251(name), typ, static_cast<uint8_t>(rows), static_cast<uint8_t>(cols), {}};
  m.Elems.fill(UndefValue);
  return m;
}

// A matrix of the given rows, all as long as the first.
inline MatrElem& AddMatr(SchemeData& d, const std::string& name, ElemType typ,
                         std::initializer_list<std::initializer_list<Real>> rows) {
  MatrElem& m = AddMatr(d, name, typ, static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
  int i = 1;
  for (const std::initializer_list<Real>& row : rows) {
    int j = 1;
    for (Real x : row) m.At(i, j++) = x;
    ++i;
  }
  return m;
}

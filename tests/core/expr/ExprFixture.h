// A data module with declared variables and tables for the tests of the expression language,
// and a readable form of expression trees.
#pragma once

#include <initializer_list>
#include <string>

#include "TestSupport.h"
#include "core/expr/ExprParser.h"
#include "core/expr/ExprTables.h"
#include "core/expr/Builtins.h"

struct ExprFixture : Fixture {
  void Var(const std::string& name, Real value = UndefValue, uint8_t typ = TypReal) {
    d.Vars[static_cast<size_t>(d.VarCount++)] = VarElem{name, typ, value};
  }
  VectElem& Vect(const std::string& name, int len, uint8_t typ = TypReal, std::initializer_list<Real> values = {}) {
    VectElem& v = d.Vects[static_cast<size_t>(d.VectCount++)];
    v.Name = name;
    v.Typ = typ;
    v.Len = len;
    v.Elems.fill(UndefValue);
    int i = 1;
    for (Real x : values) v.At(i++) = x;
    return v;
  }
  MatrElem& Matr(const std::string& name, int rows, int cols, uint8_t typ = TypReal) {
    MatrElem& m = d.Matrs[static_cast<size_t>(d.MatrCount++)];
    m.Name = name;
    m.Typ = typ;
    m.Rows = static_cast<uint8_t>(rows);
    m.Cols = static_cast<uint8_t>(cols);
    m.Elems.fill(UndefValue);
    return m;
  }
  ExprTables Tables() const { return SchemeTables(d); }

  // The tree of an expression in readable form, or "error" when the parse fails.
  std::string FormulaShape(const std::string& utf8Text) {
    std::string text = W(utf8Text);
    ExprTree tree;
    if (!ParseFormula(d, text, Tables(), tree).empty()) return "error";
    return Shape(tree.get());
  }
  std::string ConditionShape(const std::string& utf8Text) {
    std::string text = W(utf8Text);
    ExprTree tree;
    if (!ParseCondition(d, text, Tables(), tree).empty()) return "error";
    return Shape(tree.get());
  }

  std::string Shape(const ExprNode* n) const {
    if (!n) return "none";
    static const char* const kRelations[] = {"=", "<", ">", "<>", "<=", ">="};
    switch (n->Kind) {
      case nkConst:
        return GenText(n->Const, 15);
      case nkVar:
        return d.Vars[n->Op - 1].Name;
      case nkVectElem:
        return d.Vects[n->Op - 1].Name + "[" + Shape(n->Left.get()) + "]";
      case nkMatrElem:
        return d.Matrs[n->Op - 1].Name + "[" + Shape(n->Left.get()) + "," + Shape(n->Right.get()) + "]";
      case nkFunc:
        return std::string(n->Op == fcNeg ? "-" : FuncName(n->Op)) + "(" + Shape(n->Left.get()) + ")";
      case nkArith: {
        std::string op = n->Op == ':' ? "DIV" : n->Op == '#' ? "MOD" : std::string(1, static_cast<char>(n->Op));
        return "(" + Shape(n->Left.get()) + " " + op + " " + Shape(n->Right.get()) + ")";
      }
      case nkRelation:
        return "(" + Shape(n->Left.get()) + " " + kRelations[n->Op] + " " + Shape(n->Right.get()) + ")";
      case nkLogic:
        if (n->Op == loNot) return "not" + Shape(n->Left.get());
        return "(" + Shape(n->Left.get()) + (n->Op == loAnd ? " and " : " or ") + Shape(n->Right.get()) + ")";
      default:
        return "?";
    }
  }
};

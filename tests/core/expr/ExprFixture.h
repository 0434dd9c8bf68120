// A data module for the tests of the expression language: its name tables, and a readable form
// of expression trees; the run-time error messages.
#pragma once

#include <string>

#include "TestSupport.h"
#include "core/expr/Builtins.h"
#include "core/expr/ExprParser.h"
#include "core/expr/ExprTables.h"

// A run-time error message as shown: the error's text, then where it happened (or only ".").
inline std::string RunMessage(const std::string& text, const std::string& tail = ".") {
  return "Ошибка времени исполнения !\r\r" + text + "\r" + tail;
}

struct ExprFixture : Fixture {
  ExprTables Tables() const { return SchemeTables(d); }

  // The tree of an expression in readable form, or "error" when the parse fails.
  std::string FormulaShape(const std::string& utf8Text) {
    std::string text = Cp1251(utf8Text);
    ExprTree tree;
    if (!ParseFormula(d, text, Tables(), tree).empty()) return "error";
    return Shape(tree.get());
  }
  std::string ConditionShape(const std::string& utf8Text) {
    std::string text = Cp1251(utf8Text);
    ExprTree tree;
    if (!ParseCondition(d, text, Tables(), tree).empty()) return "error";
    return Shape(tree.get());
  }

  std::string Shape(const ExprNode* n) const {
    if (!n) return "none";
    static const char* const kRelations[] = {"=", "<", ">", "<>", "<=", ">="};
    switch (n->Kind) {
      case NodeKind::Const:
        return GenText(n->Const, 15);
      case NodeKind::Var:
        return d.Vars[n->Op - 1].Name;
      case NodeKind::VectElem:
        return d.Vects[n->Op - 1].Name + "[" + Shape(n->Left.get()) + "]";
      case NodeKind::MatrElem:
        return d.Matrs[n->Op - 1].Name + "[" + Shape(n->Left.get()) + "," + Shape(n->Right.get()) + "]";
      case NodeKind::Func:
        return std::string(n->Op == OpOf(FuncCode::Neg) ? "-" : FuncName(static_cast<FuncCode>(n->Op))) + "(" +
               Shape(n->Left.get()) + ")";
      case NodeKind::Arith: {
        std::string op = n->Op == ':' ? "DIV" : n->Op == '#' ? "MOD" : std::string(1, static_cast<char>(n->Op));
        return "(" + Shape(n->Left.get()) + " " + op + " " + Shape(n->Right.get()) + ")";
      }
      case NodeKind::Relation:
        return "(" + Shape(n->Left.get()) + " " + kRelations[n->Op] + " " + Shape(n->Right.get()) + ")";
      case NodeKind::Logic:
        if (n->Op == OpOf(LogicOp::Not)) return "not" + Shape(n->Left.get());
        return "(" + Shape(n->Left.get()) + (n->Op == OpOf(LogicOp::And) ? " and " : " or ") + Shape(n->Right.get()) +
               ")";
      default:
        return "?";
    }
  }
};

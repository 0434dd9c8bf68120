// The expression tree that the parser builds and the evaluator walks. A tree belongs to the
// caller of the parse; each node owns its operands.
#pragma once

#include <cstdint>
#include <memory>

#include "core/model/Number.h"

enum NodeKind : uint8_t {
  nkLogic = 0,     // Op: 0 not, 1 and, 2 or
  nkRelation = 1,  // Op: relation code (RelationCode)
  nkArith = 2,     // Op: '+', '-', '*', '/', ':' (DIV), '#' (MOD), '^'
  nkFunc = 3,      // Op: function code 0..25 (FuncCode)
  nkConst = 4,     // Const holds the value
  nkVar = 5,       // Op: 1-based position in the variable table
  nkVectElem = 6,  // Op: 1-based position in the vector table; Left the index
  nkMatrElem = 7,  // Op: 1-based position in the matrix table; Left the row, Right the column
};

enum LogicOp : uint8_t { loNot = 0, loAnd = 1, loOr = 2 };

// "=", "<", ">", "<>", "<=", ">=".
enum RelationCode : uint8_t { rcEq = 0, rcLess = 1, rcGreater = 2, rcNotEq = 3, rcLessEq = 4, rcGreaterEq = 5 };

struct ExprNode {
  uint8_t Kind = nkConst;
  uint8_t Op = 0;
  std::unique_ptr<ExprNode> Left;
  std::unique_ptr<ExprNode> Right;
  Real Const = 0;
};

using ExprTree = std::unique_ptr<ExprNode>;

// Releases the tree bottom-up and leaves the reference empty; an empty reference is left alone.
void FreeTree(ExprTree& tree);

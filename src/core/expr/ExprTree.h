// The expression tree that the parser builds and the evaluator walks. A tree belongs to the
// caller of the parse; each node owns its operands.
#pragma once

#include <cstdint>
#include <memory>

#include "core/model/EnumNumbers.h"
#include "core/model/Number.h"

enum class NodeKind : uint8_t {
  Logic = 0,     // Op: 0 not, 1 and, 2 or
  Relation = 1,  // Op: relation code (RelationCode)
  Arith = 2,     // Op: '+', '-', '*', '/', ':' (DIV), '#' (MOD), '^'
  Func = 3,      // Op: function code 0..25 (FuncCode)
  Const = 4,     // Const holds the value
  Var = 5,       // Op: 1-based position in the variable table
  VectElem = 6,  // Op: 1-based position in the vector table; Left the index
  MatrElem = 7,  // Op: 1-based position in the matrix table; Left the row, Right the column
};

enum class LogicOp : uint8_t { Not = 0, And = 1, Or = 2 };

// "=", "<", ">", "<>", "<=", ">=".
enum class RelationCode : uint8_t { Eq = 0, Less = 1, Greater = 2, NotEq = 3, LessEq = 4, GreaterEq = 5 };

// The Op byte of a node from its typed code (a function, a relation or a logical operation).
template <typename Code>
constexpr uint8_t OpOf(Code code) {
  return static_cast<uint8_t>(code);
}

struct ExprNode {
  NodeKind Kind = NodeKind::Const;
  uint8_t Op = 0;
  std::unique_ptr<ExprNode> Left;
  std::unique_ptr<ExprNode> Right;
  Real Const = 0;
};

using ExprTree = std::unique_ptr<ExprNode>;

// Releases the tree bottom-up and leaves the reference empty; an empty reference is left alone.
void FreeTree(ExprTree& tree);

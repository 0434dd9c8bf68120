/*
 * Evaluates parsed expression and condition trees over a set of tables, and links parsing to
 * evaluation for texts kept with blocks. An Evaluator walks a tree recursively: Value handles
 * arithmetic, Truth handles conditions, and Text builds the printed form of a condition. After
 * each subexpression the walk checks failed_, so the first stopping error ends the work.
 * CalcFormula and CalcCondition get a tree through Prepare, which parses only when the
 * PreparedExpr holds none, and then call EvalFormula or EvalCondition. A formula written as plain
 * digits skips both steps.
 */
#include "core/expr/ExprEval.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/expr/Builtins.h"
#include "core/expr/ExprMessages.h"
#include "core/expr/ExprParser.h"

namespace {

constexpr Real kTruncLimit = 2E9L;  // TRUNC, DIV and MOD work on operands below this size
constexpr int kMaxOrder = 37;       // the decimal order at which "+", "-", "*", "/" overflow

// The signs decide whether "+" and "-" add magnitudes and so need the overflow guard.
Real Sgn(Real x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// Operands within these magnitudes have decimal orders too small for the overflow guards, so
// the guards need no logarithm for them: the order is at most 30 below 1E30, and between -18
// and 18 from 1E-18 up to 1E18.
constexpr Real kSumSafe = 1E30L;
constexpr Real kProductSafe = 1E18L;

bool Below(Real x, Real limit) { return std::fabs(x) < limit; }

// A defined element as the evaluator reads it: rounded when its table is of integer type.
Real TypedElement(Real v, ElemType typ) { return typ == ElemType::Int ? RoundHalfEven(v) : v; }

// Whether a 1-based table position taken from a node lies within the table.
template <typename T>
bool InTable(uint8_t pos, std::span<const T> table) {
  // Position 0, or any position past the table size, is refused; callers then read the node as 0.
  return pos >= 1 && static_cast<size_t>(pos) <= table.size();
}

// One evaluation over the given tables. The first run-time error of the evaluator stops it:
// every node yields 0 from then on and the flag stays set.
class Evaluator {
 public:
  // The evaluator holds only references, so the scheme and the tables must outlive it.
  Evaluator(SchemeData& d, const ExprTables& tables) : d_(d), tables_(tables) {}

  Real Value(const ExprNode* node);
  bool Truth(const ExprNode* node);
  std::string Text(const ExprNode* node);
  bool Failed() const { return failed_; }

 private:
  Real Fail(const std::string& message);
  Real RunFail(RunError code);
  Real Variable(const ExprNode& node);
  Real VectElement(const ExprNode& node);
  Real MatrElement(const ExprNode& node);
  Real Function(const ExprNode& node);
  Real Arithmetic(const ExprNode& node);

  SchemeData& d_;
  const ExprTables& tables_;
  // Set by Fail and RunFail. Once it is set, every caller returns 0 or false right after the
  // subexpression that failed.
  bool failed_ = false;
};

Real Evaluator::Fail(const std::string& message) {
  d_.ShowError(message);
  failed_ = true;
  return 0;
}

// Run-time errors raised here carry no point, so their message shows none.
Real Evaluator::RunFail(RunError code) {
  ShowRunError(d_, code, NoPoint);
  failed_ = true;
  return 0;
}

Real Evaluator::Value(const ExprNode* node) {
  // A missing subtree counts as 0. A node of a kind that is not arithmetic, such as a relation,
  // also gives 0.
  if (!node) return 0;
  switch (node->Kind) {
    case NodeKind::Const:
      return node->Const;
    case NodeKind::Var:
      return Variable(*node);
    case NodeKind::VectElem:
      return VectElement(*node);
    case NodeKind::MatrElem:
      return MatrElement(*node);
    case NodeKind::Func:
      return Function(*node);
    case NodeKind::Arith:
      return Arithmetic(*node);
    default:
      return 0;
  }
}

Real Evaluator::Variable(const ExprNode& node) {
  // A position outside the table gives 0 without a message and without setting the flag.
  if (!InTable(node.Op, tables_.Vars)) return 0;
  const VarElem& var = tables_.Vars[node.Op - 1];
  if (IsUndef(var.Value)) return Fail(ExprMessages::UndefVar(var.Name));
  return var.Value;
}

Real Evaluator::VectElement(const ExprNode& node) {
  if (!InTable(node.Op, tables_.Vects)) return 0;
  const VectElem& vect = tables_.Vects[node.Op - 1];
  // The index is rounded half to even, so 2.5 gives 2 and 3.5 gives 4. The flag is tested before
  // the range check, so an error inside the index is not followed by a second message.
  Real n = RoundHalfEven(Value(node.Left.get()));
  if (failed_) return 0;
  // The usable length is clamped to 0..MaxVectLen, while the message still shows the declared Len.
  int len = std::clamp(vect.Len, 0, MaxVectLen);
  if (!(n >= 1 && n <= len)) return Fail(ExprMessages::VectIndexRange(n, vect.Name, vect.Len));
  int i = static_cast<int>(n);
  if (IsUndef(vect.At(i))) return Fail(ExprMessages::UndefVectElem(vect.Name, i));
  // A table of integer type gives rounded values, so a stored 2.5 reads as 2.
  return TypedElement(vect.At(i), vect.Typ);
}

Real Evaluator::MatrElement(const ExprNode& node) {
  if (!InTable(node.Op, tables_.Matrs)) return 0;
  const MatrElem& matr = tables_.Matrs[node.Op - 1];
  // Both dimensions are capped at MaxMatrDim. The row index is evaluated and checked before the
  // column index is evaluated at all.
  int rows = std::min<int>(matr.Rows, MaxMatrDim), cols = std::min<int>(matr.Cols, MaxMatrDim);
  Real ri = RoundHalfEven(Value(node.Left.get()));
  if (failed_) return 0;
  if (!(ri >= 1 && ri <= rows)) return Fail(ExprMessages::MatrRowRange(ri, matr.Name, matr.Rows, matr.Cols));
  Real rj = RoundHalfEven(Value(node.Right.get()));
  if (failed_) return 0;
  if (!(rj >= 1 && rj <= cols)) return Fail(ExprMessages::MatrColRange(rj, matr.Name, matr.Rows, matr.Cols));
  int i = static_cast<int>(ri), j = static_cast<int>(rj);
  if (IsUndef(matr.At(i, j))) return Fail(ExprMessages::UndefMatrElem(matr.Name, i, j));
  return TypedElement(matr.At(i, j), matr.Typ);
}

Real Evaluator::Function(const ExprNode& node) {
  // The argument is evaluated first; a failure inside it stops the walk before any function is
  // applied.
  Real x = Value(node.Left.get());
  if (failed_) return 0;
  switch (static_cast<FuncCode>(node.Op)) {
    // SQRT and TRUNC are checked here and stop the evaluation on a bad argument, because CallFunc
    // computes them without those checks.
    case FuncCode::Sqrt:
      if (x < 0) return RunFail(RunError::SqrtNegative);
      return std::sqrt(x);
    case FuncCode::Trunc:
      // Arguments of magnitude 2E9 or more are refused, so TRUNC(3E9) fails.
      if (std::fabs(x) >= kTruncLimit) return RunFail(RunError::TruncArg);
      return std::trunc(x);
    case FuncCode::Round:
      return RoundHalfEven(x);
    case FuncCode::Abs:
      return std::fabs(x);
    case FuncCode::Neg:
      return -x;
    default:
      // Errors reported inside CallFunc do not set failed_, so the walk goes on with the value
      // CallFunc returns.
      return CallFunc(d_, static_cast<FuncCode>(node.Op), x);
  }
}

Real Evaluator::Arithmetic(const ExprNode& node) {
  Real l = Value(node.Left.get());
  if (failed_) return 0;
  Real r = Value(node.Right.get());
  if (failed_) return 0;
  // The decimal orders of the operands, taken only where a guard needs them.
  auto orders = [&] { return std::pair{DecOrder(l), DecOrder(r)}; };
  switch (node.Op) {
    case '+':
      // The guard applies only when the signs agree, since only then do the magnitudes add, and
      // only when an operand is 1E30 or more. For example, 5E37 + 1 has order 37 on the left and
      // fails, while 1E29 + 1E29 is added without taking any order.
      if (Sgn(l) * Sgn(r) > 0 && !(Below(l, kSumSafe) && Below(r, kSumSafe))) {
        auto [b, a] = orders();
        if (b >= kMaxOrder || a >= kMaxOrder) return RunFail(RunError::Overflow);
      }
      return l + r;
    case '-':
      // For "-" the magnitudes add when the signs differ, as in 5E37 - (-1).
      if (Sgn(l) * Sgn(r) < 0 && !(Below(l, kSumSafe) && Below(r, kSumSafe))) {
        auto [b, a] = orders();
        if (b >= kMaxOrder || a >= kMaxOrder) return RunFail(RunError::Overflow);
      }
      return l - r;
    case '*': {
      // Below 1E18 each operand has order at most 17, so the sum of orders stays under 37 and the
      // product is taken directly.
      if (Below(l, kProductSafe) && Below(r, kProductSafe)) return l * r;
      auto [b, a] = orders();
      // The sum of the orders estimates the product's order. 1E20 * 1E17 gives 20 + 17 = 37 and
      // overflows, while 1E20 * 1E16 does not.
      if (b + a >= kMaxOrder) return RunFail(RunError::Overflow);
      return l * r;
    }
    case '/': {
      // A zero divisor is refused before any order is taken.
      if (r == 0) return RunFail(RunError::DivByZero);
      // With a dividend under 1E18 and a divisor of at least 1E-18 in magnitude, the difference of
      // orders is at most 17 - (-18) = 35, so no guard is needed.
      if (Below(l, kProductSafe) && !Below(r, 1 / kProductSafe)) return l / r;
      auto [b, a] = orders();
      // For example, 1E20 / 1E-17 gives 20 - (-17) = 37 and overflows.
      if (b - a >= kMaxOrder) return RunFail(RunError::Overflow);
      return l / r;
    }
    case ':':
    case '#': {
      if (r == 0) return RunFail(RunError::DivByZero);
      auto [b, a] = orders();
      // An operand with a negative order, such as 0.5 with order -1, is refused for both DIV and
      // MOD.
      if (b < 0 || a < 0) return RunFail(RunError::DivArg);
      if (std::fabs(l) > kTruncLimit || std::fabs(r) > kTruncLimit) return RunFail(RunError::DivArg);
      // Both operands are truncated first, so 7.9 : 2 is computed as 7 : 2 = 3.
      Real L = std::trunc(l), R = std::trunc(r);
      Real quotient = std::trunc(L / R);
      // The quotient truncates toward zero, so MOD takes the sign of the dividend. For -7 # 2, q =
      // -3 and the result is -7 - 2*(-3) = -1.
      return node.Op == ':' ? quotient : L - R * quotient;
    }
    case '^':
      // RealPower reports its own errors and, like CallFunc, leaves failed_ unset.
      return RealPower(d_, l, r);
    default:
      return 0;
  }
}

bool Evaluator::Truth(const ExprNode* node) {
  if (!node) return false;
  if (node->Kind == NodeKind::Logic) {
    bool left = Truth(node->Left.get());
    if (failed_) return false;
    // NOT uses only the left subtree; its right subtree is never evaluated.
    if (node->Op == OpOf(LogicOp::Not)) return !left;
    // Both operands of "and" and "or" are always evaluated.
    bool right = Truth(node->Right.get());
    if (failed_) return false;
    if (node->Op == OpOf(LogicOp::And)) return left && right;
    if (node->Op == OpOf(LogicOp::Or)) return left || right;
    // An unknown logic code gives false without a message.
    return false;
  }
  if (node->Kind == NodeKind::Relation) {
    Real l = Value(node->Left.get());
    if (failed_) return false;
    Real r = Value(node->Right.get());
    if (failed_) return false;
    switch (static_cast<RelationCode>(node->Op)) {
      case RelationCode::Eq:
        return l == r;
      case RelationCode::Less:
        return l < r;
      case RelationCode::Greater:
        return l > r;
      case RelationCode::NotEq:
        return l != r;
      case RelationCode::LessEq:
        return l <= r;
      case RelationCode::GreaterEq:
        return l >= r;
      default:
        return false;
    }
  }
  // A tree of any other kind, such as a bare arithmetic expression, is false without a message.
  return false;
}

// The text form of a condition; a relation whose evaluation fails gives an empty part.
std::string Evaluator::Text(const ExprNode* node) {
  if (!node) return {};
  if (node->Kind == NodeKind::Logic) {
    if (node->Op == OpOf(LogicOp::Not)) return "not (" + Text(node->Left.get()) + ")";
    const char* word = node->Op == OpOf(LogicOp::And) ? ") and (" : node->Op == OpOf(LogicOp::Or) ? ") or (" : nullptr;
    if (!word) return {};
    std::string left = Text(node->Left.get());
    return "(" + left + word + Text(node->Right.get()) + ")";
  }
  if (node->Kind == NodeKind::Relation) {
    static constexpr const char* kRelations[] = {" = ", " < ", " > ", " <> ", " <= ", " >= "};
    // kRelations is indexed by the code in the order Eq, Less, Greater, NotEq, LessEq, GreaterEq,
    // so a code past GreaterEq gives an empty part rather than reading past the array.
    if (node->Op > OpOf(RelationCode::GreaterEq)) return {};
    // Each relation gets its own Evaluator. A failure then empties only that relation's part, its
    // message is still shown, and the rest of the text is still built.
    Evaluator part(d_, tables_);
    Real l = part.Value(node->Left.get());
    if (part.Failed()) return {};
    Real r = part.Value(node->Right.get());
    if (part.Failed()) return {};
    return GenText(l, 5, 2) + kRelations[node->Op] + GenText(r, 5, 2);
  }
  return {};
}

}  // namespace

// The value is forced to 0 on failure, whatever the partial walk returned.
bool EvalFormula(SchemeData& d, const ExprNode* tree, const ExprTables& tables, Real& value) {
  Evaluator e(d, tables);
  value = e.Value(tree);
  if (e.Failed()) value = 0;
  return e.Failed();
}

bool EvalCondition(SchemeData& d, const ExprNode* tree, const ExprTables& tables, bool& result) {
  Evaluator e(d, tables);
  result = e.Truth(tree);
  if (e.Failed()) result = false;
  return e.Failed();
}

// The tree is evaluated again here, so any run-time messages of its relations are shown a second
// time.
std::string ConditionText(SchemeData& d, const ExprNode* tree, const ExprTables& tables) {
  return Evaluator(d, tables).Text(tree);
}

namespace {

enum class ExprKind { Formula, Condition };

// Parses `text` into `kept` unless it holds a tree already. Returns true after a syntax error,
// which the parser has reported. An empty condition has no tree.
bool Prepare(SchemeData& d, ExprKind kind, const std::string& text, const ExprTables& tables, PreparedExpr& kept) {
  // A tree already kept is reused without reparsing, which is what saves work when a block runs
  // many times.
  if (kept.Tree) return false;
  // The parser takes the text by reference, so a copy is parsed and the block's own text stays
  // unchanged.
  std::string parsed = text;
  const std::string error = kind == ExprKind::Formula ? ParseFormula(d, parsed, tables, kept.Tree)
                                                      : ParseCondition(d, parsed, tables, kept.Tree);
  return !error.empty();
}

// A whole number of up to 18 digits with blanks around it, the usual loop bound and step, has
// the value the parser would give its single constant; nothing else is taken.
bool PlainWholeNumber(std::string_view text, Real& value) {
  if (text.size() > static_cast<size_t>(ParseWindow)) return false;
  size_t from = 0, to = text.size();
  while (from < to && text[from] == ' ') ++from;
  while (to > from && text[to - 1] == ' ') --to;
  // Up to 18 digits give a value below 1E18, which fits in unsigned long long. An empty or
  // all-blank text is refused.
  if (to == from || to - from > 18) return false;
  unsigned long long n = 0;
  for (size_t i = from; i < to; ++i) {
    // Any other character, such as a sign, point or exponent, sends the text to the parser. So "
    // 10 " gives 10 here, while "-3" and "1.0" do not.
    if (text[i] < '0' || text[i] > '9') return false;
    n = n * 10 + static_cast<unsigned>(text[i] - '0');
  }
  value = static_cast<Real>(n);
  return true;
}

}  // namespace

bool CalcFormula(SchemeData& d, const std::string& text, const ExprTables& tables, PreparedExpr& kept, Real& value) {
  // The shortcut neither parses nor fills `kept`, so a plain whole number never gets a kept tree.
  if (PlainWholeNumber(text, value)) return false;
  if (Prepare(d, ExprKind::Formula, text, tables, kept)) return true;
  return EvalFormula(d, kept.Tree.get(), tables, value);
}

bool CalcFormula(SchemeData& d, const std::string& text, const ExprTables& tables, Real& value) {
  PreparedExpr once;
  // A temporary PreparedExpr means the text is parsed again on every call.
  return CalcFormula(d, text, tables, once, value);
}

bool CalcFormula(SchemeData& d, const std::string& text, Real& value) {
  return CalcFormula(d, text, SchemeTables(d), value);
}

bool CalcFormula(SchemeData& d, const std::string& text, PreparedExpr& kept, Real& value) {
  return CalcFormula(d, text, SchemeTables(d), kept, value);
}

namespace {

bool DecideCondition(SchemeData& d, const std::string& text, const ExprTables& tables, PreparedExpr& kept,
                     bool& result) {
  // Conditions have no plain-number shortcut and always go through Prepare.
  if (Prepare(d, ExprKind::Condition, text, tables, kept)) return true;
  return EvalCondition(d, kept.Tree.get(), tables, result);
}

}  // namespace

bool CalcCondition(SchemeData& d, const std::string& text, const ExprTables& tables, bool& result) {
  PreparedExpr once;
  return DecideCondition(d, text, tables, once, result);
}

bool CalcCondition(SchemeData& d, const std::string& text, bool& result) {
  return CalcCondition(d, text, SchemeTables(d), result);
}

bool CalcCondition(SchemeData& d, const std::string& text, PreparedExpr& kept, bool& result) {
  return DecideCondition(d, text, SchemeTables(d), kept, result);
}

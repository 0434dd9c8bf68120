/*
 * Turns the text of an arithmetic expression or of a condition into an ExprTree by recursive
 * descent. ParseFormula and ParseCondition build one Parser over a copy of the text, call Formula
 * or WholeCondition, then move the text back to the caller, marked with "?" if parsing failed.
 * Each grammar method reads from the 1-based position pos_ and builds its subtree from what its
 * callees return. After every callee it checks failed_, so the first error stops the descent and
 * the result is an empty tree. Names are looked up in the given tables while parsing, only ' '
 * counts as a blank, and characters past ParseWindow read as the end of the text.
 */
#include "core/expr/ExprParser.h"

#include <string_view>

#include "core/expr/Builtins.h"
#include "core/expr/ExprMessages.h"
#include "core/expr/Names.h"
#include "core/model/Text1251.h"

namespace {

// CharAt returns this for position 0, for positions past len_ and for positions past the window,
// so every test of the current character fails there and every reading loop stops.
constexpr int kNone = -1;                    // the character past the end of the text or the window
constexpr int kWindowEnd = ParseWindow + 1;  // the first position outside the window
// Digits fails with ConstRange on the 37th digit, so a 1 followed by 36 zeros is refused.
constexpr int kMaxDigits = 36;               // digits of an integer part or an exponent
constexpr int kMaxNameLetters = 4;           // letters read for a named constant
constexpr int kMaxFuncLetters = 7;           // letters read for a function name

// Fail passes the numeric value to ExprMessages::SyntaxErrorText, so each value selects its
// message text.
enum class SyntaxCode : int {
  NoLeftParen = 1,
  NoRightParen = 2,
  Syntax = 6,
  BadFunc = 7,
  Arith = 9,
  BadConst = 11,
  ConstRange = 12,
  TooLong = 13,
  BadRelation = 14,
  NoLeftBracket = 15,
  NoRightBracket = 16,
  NoIndexSep = 17,
  Russian = 18,
  Logic = 19,
};

bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsRelationChar(int c) { return c == '<' || c == '=' || c == '>'; }
// Only ASCII letters are folded, so keywords, "_E", "_PI" and function names are recognised in any
// case.
int Upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The node takes ownership of both operands; according to Kind, Op holds an operator character, a
// function, relation or logic code, or a table position.
ExprTree MakeNode(NodeKind kind, uint8_t op, ExprTree left = nullptr, ExprTree right = nullptr) {
  auto node = std::make_unique<ExprNode>();
  node->Kind = kind;
  node->Op = op;
  node->Left = std::move(left);
  node->Right = std::move(right);
  return node;
}

ExprTree MakeConst(Real value) {
  ExprTree node = MakeNode(NodeKind::Const, 0);
  node->Const = value;
  return node;
}

// The state of one parse: the text, the position in it (1-based), the error, the name tables.
class Parser {
 public:
  // The text is copied so that Fail can insert "?" into it; len_ is fixed here and counts the
  // characters of the unmarked text.
  Parser(SchemeData& d, std::string text, const ExprTables& tables)
      : d_(d), text_(std::move(text)), len_(static_cast<int>(text_.size())), tables_(tables) {}

  ExprTree Formula();
  ExprTree WholeCondition();
  bool Failed() const { return failed_; }
  const std::string& ErrorText() const { return errorText_; }
  std::string& Text() { return text_; }

 private:
  // Characters.
  int Ch() const { return CharAt(pos_); }
  // Anything at or past kWindowEnd reads as kNone, so parsing never steps past position 255 of a
  // longer text.
  int CharAt(int p) const {
    return p >= 1 && p <= len_ && p < kWindowEnd ? static_cast<unsigned char>(text_[p - 1]) : kNone;
  }
  bool At(char c) const { return Ch() == static_cast<unsigned char>(c); }
  bool AtNameLetter() const { return Ch() != kNone && IsNameLetter(static_cast<char>(Ch())); }
  bool AtRussianLetter() const { return Ch() != kNone && IsRussianLetter(static_cast<char>(Ch())); }
  bool AtWord(std::string_view upperWord) const;
  void SkipSpaces();
  void Consume();
  void ConsumeWord(std::string_view word);
  std::string ReadName();
  void Fail(SyntaxCode code);
  // Consumes `c`, or fails with `error`. Returns true on failure.
  [[nodiscard]] bool Expect(char c, SyntaxCode error);

  // Arithmetic expressions.
  ExprTree Expression();
  ExprTree Term();
  ExprTree Power();
  ExprTree Primary();
  ExprTree NamedConst();
  ExprTree NumberConst();
  bool Digits(Real& value);
  ExprTree Variable();
  ExprTree VectElement();
  ExprTree MatrElement();
  ExprTree Parenthesis();
  ExprTree FunctionCall();
  ExprTree Postfix(ExprTree node);

  // Conditions.
  ExprTree Condition();
  ExprTree Conjunction();
  ExprTree Negation();
  ExprTree SimpleCondition();
  bool ParenHoldsCondition(bool& closed) const;
  ExprTree Relation();
  int RelationOperator();

  SchemeData& d_;
  std::string text_;
  int len_;
  int pos_ = 1;
  bool failed_ = false;
  std::string errorText_;
  const ExprTables& tables_;
};

// Compares the next characters, upper-cased, with the word without skipping blanks; the character
// after the word is not examined.
bool Parser::AtWord(std::string_view upperWord) const {
  for (size_t k = 0; k < upperWord.size(); ++k)
    if (Upper(CharAt(pos_ + static_cast<int>(k))) != static_cast<unsigned char>(upperWord[k])) return false;
  return true;
}

// Blanks are stepped past inside the window only.
void Parser::SkipSpaces() {
  while (At(' ')) ++pos_;
}

void Parser::Consume() {
  ++pos_;
  SkipSpaces();
}

// AtWord has already matched the letters as contiguous, so the blanks skipped by each Consume can
// only be those after the word.
void Parser::ConsumeWord(std::string_view word) {
  for (size_t k = 0; k < word.size(); ++k) Consume();
}

// name -> letter {letter | digit}, at most 8 characters, stepped past without skipping blanks.
std::string Parser::ReadName() {
  std::string name;
  if (!AtNameLetter()) return name;
  // No blanks are skipped, so "A B" yields "A"; at most MaxNameLen characters are taken and the
  // rest of a longer name is left for the caller.
  while (name.size() < MaxNameLen && (AtNameLetter() || IsDigit(Ch()))) {
    name += static_cast<char>(Ch());
    ++pos_;
  }
  return name;
}

// Reports the first syntax error: marks the text with "?" at the position and shows it.
void Parser::Fail(SyntaxCode code) {
  // Only the first error is shown; callers that are still unwinding see failed_ and return
  // nullptr.
  if (failed_) return;
  failed_ = true;
  // An error found past the end of the text is always reported as Arith: "SIN(X" fails at the ")"
  // that never comes and shows the Arith message with "SIN(X?".
  if (pos_ > len_) code = SyntaxCode::Arith;
  errorText_ = ExprMessages::SyntaxErrorText(ToUnderlying(code));
  // The "?" goes before the character at pos_, or after the last character once the text has
  // ended.
  text_.insert(static_cast<size_t>(pos_ > len_ ? len_ : pos_ - 1), 1, '?');
  d_.ShowError(ExprMessages::SyntaxError(errorText_, text_));
}

bool Parser::Expect(char c, SyntaxCode error) {
  if (!At(c)) {
    Fail(error);
    return true;
  }
  Consume();
  return false;
}

// formula -> expression <end of text>
ExprTree Parser::Formula() {
  SkipSpaces();
  ExprTree tree = Expression();
  // Text left over after a complete expression, such as the ")" in "A+1)", is an Arith error
  // marked at that character.
  if (!failed_ && pos_ <= len_) Fail(SyntaxCode::Arith);
  return failed_ ? nullptr : std::move(tree);
}

// whole condition -> condition <end of text>
ExprTree Parser::WholeCondition() {
  SkipSpaces();
  ExprTree tree = Condition();
  if (!failed_ && pos_ <= len_) Fail(SyntaxCode::Logic);
  return failed_ ? nullptr : std::move(tree);
}

// expression -> ["+" | "-"] term {("+" | "-") term}
ExprTree Parser::Expression() {
  // A leading sign covers the whole first term, so "-A*B" becomes Neg(A*B) and "-2^2" becomes
  // Neg(2^2); every later sign is binary.
  int sign = kNone;
  if (At('+') || At('-')) {
    sign = Ch();
    Consume();
  }
  ExprTree node = Term();
  if (failed_) return nullptr;
  if (sign == '-') node = MakeNode(NodeKind::Func, OpOf(FuncCode::Neg), std::move(node));
  while (At('+') || At('-')) {
    auto op = static_cast<uint8_t>(Ch());
    Consume();
    ExprTree right = Term();
    if (failed_) return nullptr;
    // The tree grows to the left: "A-B-C" becomes (A-B)-C.
    node = MakeNode(NodeKind::Arith, op, std::move(node), std::move(right));
  }
  return node;
}

// term -> power {("*" | "/" | "DIV" | "MOD") power}
ExprTree Parser::Term() {
  ExprTree node = Power();
  if (failed_) return nullptr;
  while (true) {
    uint8_t op;
    if (At('*') || At('/')) {
      op = static_cast<uint8_t>(Ch());
      Consume();
    } else if (AtWord("DIV")) {
      // DIV and MOD are stored as the one-character operators ':' and '#' that NodeKind::Arith
      // lists.
      op = ':';
      ConsumeWord("DIV");
    } else if (AtWord("MOD")) {
      op = '#';
      ConsumeWord("MOD");
    } else {
      return node;
    }
    ExprTree right = Power();
    if (failed_) return nullptr;
    node = MakeNode(NodeKind::Arith, op, std::move(node), std::move(right));
  }
}

// power -> primary {"^" primary}
ExprTree Parser::Power() {
  ExprTree node = Primary();
  if (failed_) return nullptr;
  // Also left-associative: "2^3^2" is (2^3)^2 = 64.
  while (At('^')) {
    Consume();
    ExprTree right = Primary();
    if (failed_) return nullptr;
    node = MakeNode(NodeKind::Arith, '^', std::move(node), std::move(right));
  }
  return node;
}

// primary -> named-const | number | variable | vector-elem | matrix-elem | parenthesis | function-call
ExprTree Parser::Primary() {
  // Reaching the window end where an operand is expected is the TooLong error.
  if (pos_ == kWindowEnd) {
    Fail(SyntaxCode::TooLong);
    return nullptr;
  }
  // The order settles ambiguous names: "_E" and "_PI" are constants even if a variable has that
  // name, a scalar variable hides a vector or matrix of the same name, and a name found in no
  // table is read as a function.
  if (ExprTree node = NamedConst()) return Postfix(std::move(node));
  if (IsDigit(Ch()) || At('.')) return NumberConst();
  if (ExprTree node = Variable()) return Postfix(std::move(node));
  if (ExprTree node = VectElement()) return node;
  // VectElement returns nullptr both when the name is not a vector and when its index is wrong;
  // failed_ tells the two cases apart.
  if (failed_) return nullptr;
  if (ExprTree node = MatrElement()) return node;
  if (failed_) return nullptr;
  if (At('(')) return Parenthesis();
  // A function call gets no Postfix, so a "!" right after its ")" is not consumed.
  return FunctionCall();
}

// named-const -> "_E" | "_PI", up to four letters read in any case with blanks between them
ExprTree Parser::NamedConst() {
  // Letters are upper-cased and blanks between them skipped, so "_pi" and "_ P I" both read as Pi;
  // any other run of letters rewinds to start.
  int start = pos_;
  std::string letters;
  while (letters.size() < kMaxNameLetters && AtNameLetter()) {
    letters += static_cast<char>(Upper(Ch()));
    Consume();
  }
  if (letters == "_E") return MakeConst(NumberE);
  if (letters == "_PI") return MakeConst(Pi);
  pos_ = start;
  return nullptr;
}

// number -> digits ["." {digit}] [("e" | "E") ["+" | "-"] digits] postfix
ExprTree Parser::NumberConst() {
  Real intPart = 0;
  if (!Digits(intPart)) return nullptr;
  Real value = intPart;
  // The fraction digits are read with Consume, so blanks between them are skipped: "1.2 5" reads
  // as 1 + 2*0.1 + 5*0.01 = 1.25. A lone "." gives 0.
  if (At('.')) {
    ++pos_;
    Real f = 0.1L;
    while (IsDigit(Ch())) {
      value += (Ch() - '0') * f;
      f *= 0.1L;
      Consume();
    }
  }
  if (At('e') || At('E')) {
    ++pos_;
    bool negative = false;
    if (At('+') || At('-')) {
      negative = At('-');
      ++pos_;
    }
    Real e = 0;
    if (!Digits(e)) return nullptr;
    if (!negative) {
      // Only positive exponents are bounded. An exponent of 38 or more, as in "1e38", is
      // ConstRange, and so is one that reaches 38 when added to DecOrder of the integer part; the
      // fraction is not counted.
      if (e >= 38 || DecOrder(intPart) + e >= 38) {
        Fail(SyntaxCode::ConstRange);
        return nullptr;
      }
      value *= RealPower(d_, 10, e);
    } else {
      value *= RealPower(d_, 0.1L, e);
    }
  }
  SkipSpaces();
  return Postfix(MakeConst(value));
}

// digits -> {digit}, at most 36, stepped past without skipping blanks; none only before "."
bool Parser::Digits(Real& value) {
  int count = 0;
  while (IsDigit(Ch())) {
    if (++count > kMaxDigits) {
      Fail(SyntaxCode::ConstRange);
      return false;
    }
    value = value * 10 + (Ch() - '0');
    ++pos_;
  }
  // Having no digits is accepted only before ".", which is what lets ".5" read as 0.5.
  if (count == 0 && !At('.')) {
    Fail(SyntaxCode::BadConst);
    return false;
  }
  return true;
}

// variable -> name of a scalar variable
ExprTree Parser::Variable() {
  int start = pos_;
  std::string name = ReadName();
  // report is false, so a name that is not a variable shows no message here.
  int num = name.empty() ? 0 : FindVar(d_, tables_.Vars, name, false);
  if (num == 0) {
    pos_ = start;
    return nullptr;
  }
  SkipSpaces();
  return MakeNode(NodeKind::Var, static_cast<uint8_t>(num));
}

// vector-elem -> name of a vector "[" expression "]" postfix
ExprTree Parser::VectElement() {
  int start = pos_;
  std::string name = ReadName();
  int num = name.empty() ? 0 : FindVect(d_, tables_.Vects, name, false);
  if (num == 0) {
    pos_ = start;
    return nullptr;
  }
  // ReadName skipped no blanks, so "V [1]" fails here with NoLeftBracket.
  if (Expect('[', SyntaxCode::NoLeftBracket)) return nullptr;
  ExprTree index = Expression();
  if (failed_) return nullptr;
  if (Expect(']', SyntaxCode::NoRightBracket)) return nullptr;
  return Postfix(MakeNode(NodeKind::VectElem, static_cast<uint8_t>(num), std::move(index)));
}

// matrix-elem -> name of a matrix "[" expression "," expression "]" postfix
ExprTree Parser::MatrElement() {
  int start = pos_;
  std::string name = ReadName();
  int num = name.empty() ? 0 : FindMatr(d_, tables_.Matrs, name, false);
  if (num == 0) {
    pos_ = start;
    return nullptr;
  }
  if (Expect('[', SyntaxCode::NoLeftBracket)) return nullptr;
  ExprTree row = Expression();
  if (failed_) return nullptr;
  if (Expect(',', SyntaxCode::NoIndexSep)) return nullptr;
  ExprTree col = Expression();
  if (failed_) return nullptr;
  if (Expect(']', SyntaxCode::NoRightBracket)) return nullptr;
  return Postfix(MakeNode(NodeKind::MatrElem, static_cast<uint8_t>(num), std::move(row), std::move(col)));
}

// parenthesis -> "(" expression ")" postfix
ExprTree Parser::Parenthesis() {
  Consume();
  ExprTree node = Expression();
  if (failed_) return nullptr;
  if (Expect(')', SyntaxCode::NoRightParen)) return nullptr;
  return Postfix(std::move(node));
}

// function-call -> function-name "(" expression ")"  (up to 7 letters, any case, blanks between)
ExprTree Parser::FunctionCall() {
  std::string letters;
  // Up to seven letters are read, upper-cased with blanks between them skipped, so "a b" and "AB"
  // read alike; digits end the name.
  while (letters.size() < kMaxFuncLetters && AtNameLetter()) {
    letters += static_cast<char>(Upper(Ch()));
    Consume();
  }
  if (letters.empty()) {
    // Reaching this point with no letter means no rule accepts the character at the position; a
    // Cyrillic letter gets its own message.
    Fail(AtRussianLetter() ? SyntaxCode::Russian : SyntaxCode::Syntax);
    return nullptr;
  }
  int code = FindFuncCode(letters);
  if (code < 0) {
    Fail(SyntaxCode::BadFunc);
    return nullptr;
  }
  SkipSpaces();
  if (Expect('(', SyntaxCode::NoLeftParen)) return nullptr;
  ExprTree argument = Expression();
  if (failed_) return nullptr;
  if (Expect(')', SyntaxCode::NoRightParen)) return nullptr;
  return MakeNode(NodeKind::Func, OpOf(code), std::move(argument));
}

// postfix -> {"!"}
ExprTree Parser::Postfix(ExprTree node) {
  // Marks nest: "3!!" becomes Fact(Fact(3)).
  while (At('!')) {
    Consume();
    node = MakeNode(NodeKind::Func, OpOf(FuncCode::Fact), std::move(node));
  }
  return node;
}

// condition -> conjunction {"OR" conjunction}
ExprTree Parser::Condition() {
  ExprTree node = Conjunction();
  if (failed_) return nullptr;
  SkipSpaces();
  // OR binds more loosely than AND, so in "A<1 OR B<2 AND C<3" the AND is grouped first.
  while (AtWord("OR")) {
    ConsumeWord("OR");
    ExprTree right = Conjunction();
    if (failed_) return nullptr;
    node = MakeNode(NodeKind::Logic, OpOf(LogicOp::Or), std::move(node), std::move(right));
  }
  return node;
}

// conjunction -> negation {"AND" negation}
ExprTree Parser::Conjunction() {
  ExprTree node = Negation();
  if (failed_) return nullptr;
  SkipSpaces();
  while (AtWord("AND")) {
    ConsumeWord("AND");
    ExprTree right = Negation();
    if (failed_) return nullptr;
    node = MakeNode(NodeKind::Logic, OpOf(LogicOp::And), std::move(node), std::move(right));
  }
  return node;
}

// negation -> ["NOT"] simple-condition
ExprTree Parser::Negation() {
  SkipSpaces();
  // NOT covers only the simple condition after it: "NOT A<1 AND B<2" is (NOT A<1) AND B<2.
  bool negate = AtWord("NOT");
  if (negate) ConsumeWord("NOT");
  ExprTree node = SimpleCondition();
  if (failed_) return nullptr;
  return negate ? MakeNode(NodeKind::Logic, OpOf(LogicOp::Not), std::move(node)) : std::move(node);
}

// simple-condition -> "(" condition ")" | relation  (the first when "<", "=" or ">" is inside)
ExprTree Parser::SimpleCondition() {
  // A "(" here can open a condition, as in "(A>1) AND B<2", or an arithmetic operand, as in
  // "(A+1)*2 > B"; ParenHoldsCondition decides by looking for a relation character before the
  // matching ")".
  if (!At('(')) return Relation();
  bool closed = false;
  bool holdsCondition = ParenHoldsCondition(closed);
  // An unmatched "(" is reported here, at the "(", before any of its content is parsed.
  if (!closed) {
    Fail(SyntaxCode::NoRightParen);
    return nullptr;
  }
  if (!holdsCondition) return Relation();
  Consume();
  ExprTree node = Condition();
  if (failed_) return nullptr;
  if (Expect(')', SyntaxCode::NoRightParen)) return nullptr;
  return node;
}

// Looks ahead from the "(" at the position to the ")" that closes it, within the text and the
// window; tells whether it was found and whether "<", "=" or ">" occurs before it.
bool Parser::ParenHoldsCondition(bool& closed) const {
  int depth = 1;
  bool relation = false;
  // Relation characters at any depth count, so "(F(X)>1)" still opens a condition.
  for (int p = pos_ + 1; p <= len_ && p <= ParseWindow; ++p) {
    int c = CharAt(p);
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) {
      closed = true;
      return relation;
    }
    if (IsRelationChar(c)) relation = true;
  }
  closed = false;
  return relation;
}

// relation -> expression relation-operator expression
ExprTree Parser::Relation() {
  ExprTree left = Expression();
  if (failed_) return nullptr;
  int code = RelationOperator();
  if (failed_) return nullptr;
  ExprTree right = Expression();
  if (failed_) return nullptr;
  return MakeNode(NodeKind::Relation, OpOf(code), std::move(left), std::move(right));
}

// relation-operator -> "=" | "<" | ">" | "<>" | "<=" | ">="  (blanks between the two skipped)
int Parser::RelationOperator() {
  if (!IsRelationChar(Ch())) {
    Fail(AtRussianLetter() ? SyntaxCode::Russian : SyntaxCode::Syntax);
    return 0;
  }
  std::string op;
  // Blanks between the two characters are skipped, so "< =" reads as "<=".
  while (op.size() < 2 && IsRelationChar(Ch())) {
    op += static_cast<char>(Ch());
    Consume();
  }
  // Each index equals its RelationCode value, so the loop index becomes the node's Op.
  static constexpr std::string_view kRelations[] = {"=", "<", ">", "<>", "<=", ">="};
  for (int code = 0; code < 6; ++code)
    if (op == kRelations[code]) {
      SkipSpaces();
      return code;
    }
  // Pairs that are not in the table, such as "=<" or "><", are BadRelation.
  Fail(SyntaxCode::BadRelation);
  return 0;
}

}  // namespace

std::string ParseFormula(SchemeData& d, std::string& text, const ExprTables& tables, ExprTree& tree) {
  // Freeing first leaves tree empty whenever parsing fails.
  FreeTree(tree);
  Parser parser(d, text.empty() ? "0" : text, tables);
  tree = parser.Formula();
  // On success the caller's text is unchanged, except that an empty text comes back as "0".
  text = std::move(parser.Text());
  return parser.ErrorText();
}

std::string ParseCondition(SchemeData& d, std::string& text, const ExprTables& tables, ExprTree& tree) {
  FreeTree(tree);
  // An empty condition leaves tree empty and text unchanged, and returns no error.
  if (text.empty()) return {};
  Parser parser(d, text, tables);
  tree = parser.WholeCondition();
  text = std::move(parser.Text());
  return parser.ErrorText();
}

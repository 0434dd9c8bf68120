/*
 * Tests the formula and condition parsers in two ways: by comparing the readable shape of the tree
 * they build with an expected string, and by checking each syntax error. For an error the test
 * checks the returned message, the text given back with a "?" at the failing spot, the null tree
 * and the one message the fixture records. Parametrised suites run grammar and error cases through
 * the Declared fixture, which declares either nothing or a fixed set of variables, vectors and a
 * matrix. Separate tests cover empty input, name hiding, deep nesting, a NUL byte, long text and
 * parsing again into a used tree.
 */
#include <gtest/gtest.h>

#include "ExprFixture.h"
#include "core/expr/ExprParser.h"

namespace {

// Chooses whether Declared fills the scheme with names; with kNothing the parser sees only its
// built-in functions and underscore constants.
enum Declarations { kNothing, kDeclared };

// Nothing declared, or variables A..F, x, Summa123; vector a (5), vector v (3); matrix m (3 x 4).
struct Declared : ExprFixture {
  // The default is kDeclared. ConditionShapeTest builds Declared without an argument, so its cases
  // get the names whatever their tables field holds.
  explicit Declared(Declarations tables = kDeclared) {
    if (tables == kNothing) return;
    // Summa123 has eight characters, so the error case Summa1234 shows the parser taking the
    // declared name and then failing on the leftover 4.
    for (const char* name : {"A", "B", "C", "D", "E", "F", "x", "Summa123"}) Var(name, ElemType::Real, 1);
    Vect("a", ElemType::Real, 5);
    Vect("v", ElemType::Real, 3);
    Matr("m", ElemType::Real, 3, 4);
  }
};

// One grammar case: which declarations to make, the UTF-8 input, and the exact string Shape must
// produce.
struct ShapeCase {
  Declarations tables;
  const char* text;
  const char* shape;
};

// gtest calls this overload to print a parameter, so a failing case is shown by its input text in
// guillemets instead of a byte dump of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << "«" << c.text << "»"; }

class FormulaShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(FormulaShapeTest, BuildsTheTree) {
  const ShapeCase& c = GetParam();
  Declared f(c.tables);
  EXPECT_EQ(f.FormulaShape(c.text), c.shape);
  // The streamed f.Messages()[0] is evaluated only when the expectation fails, that is, when the
  // vector is non-empty, so the index is in range.
  EXPECT_TRUE(f.Messages().empty()) << f.Messages()[0];
}

// Among these cases, * binds tighter than + and - is left-associative. A leading minus covers the
// whole product or power ("-2^2" gives -((2 ^ 2))), and ^ is left-associative ("2^3^2" gives ((2 ^
// 3) ^ 2)). Postfix ! nests as FACT. Spaces inside names and numbers are skipped ("1.2 5" gives
// 1.25). DIV and MOD ignore case and need no trailing space ("A DIVB"). 1e-35 collapses to 0 while
// 1e-34 survives, and an empty formula shows as 0.
INSTANTIATE_TEST_SUITE_P(
    Grammar, FormulaShapeTest,
    ::testing::Values(ShapeCase{kNothing, "", "0"}, ShapeCase{kDeclared, "A+B*C", "(A + (B * C))"},
                      ShapeCase{kDeclared, "A-B-C", "((A - B) - C)"}, ShapeCase{kDeclared, "-A*B", "-((A * B))"},
                      ShapeCase{kNothing, "-2^2", "-((2 ^ 2))"}, ShapeCase{kNothing, "+2", "2"},
                      ShapeCase{kNothing, "2^3^2", "((2 ^ 3) ^ 2)"}, ShapeCase{kNothing, "3!!", "FACT(FACT(3))"},
                      ShapeCase{kDeclared, "(A+B)!", "FACT((A + B))"}, ShapeCase{kDeclared, "a[1]!", "FACT(a[1])"},
                      ShapeCase{kNothing, "S I N(0)", "SIN(0)"}, ShapeCase{kDeclared, "sin (x)", "SIN(x)"},
                      ShapeCase{kDeclared, "x div 2", "(x DIV 2)"}, ShapeCase{kDeclared, "x Mod 2", "(x MOD 2)"},
                      ShapeCase{kDeclared, "A DIVB", "(A DIV B)"}, ShapeCase{kDeclared, "A*B/C", "((A * B) / C)"},
                      ShapeCase{kNothing, "_pi", "3.141592653589"},
                      ShapeCase{kNothing, "_ E*2", "(2.718281828459 * 2)"}, ShapeCase{kNothing, "1.2 5", "1.25"},
                      ShapeCase{kNothing, "1.5 e3", "1500"}, ShapeCase{kNothing, ".5", "0.5"},
                      ShapeCase{kNothing, "5.", "5"}, ShapeCase{kNothing, ".", "0"},
                      ShapeCase{kNothing, "1.5e37", "1.5E37"}, ShapeCase{kNothing, "25E-1", "2.5"},
                      ShapeCase{kNothing, "1e-35", "0"}, ShapeCase{kNothing, "1e-34", "1E-34"},
                      ShapeCase{kNothing, "000000000000000000000000000000000001", "1"},
                      ShapeCase{kDeclared, "a[a[1]+1]", "a[(a[1] + 1)]"}, ShapeCase{kDeclared, "m[ 1 , A ]", "m[1,A]"},
                      ShapeCase{kDeclared, "  A  ", "A"}, ShapeCase{kDeclared, "FACT(x)+H(x)", "(FACT(x) + H(x))"}));

// A declared variable named H or SIN is read as the variable, as Shape prints its declared name,
// yet _E still gives the built-in constant. _pi1 is read as the constant _pi followed by a stray
// 1.
TEST(FormulaShapeTest, ADeclaredNameHidesAFunctionAndConstantsHideVariables) {
  ExprFixture f;
  f.Var("H", ElemType::Real, 1);
  f.Var("SIN", ElemType::Real, 1);
  f.Var("_E", ElemType::Real, 1);
  f.Var("_pi1", ElemType::Real, 1);
  EXPECT_EQ(f.FormulaShape("H+SIN"), "(H + SIN)");
  EXPECT_EQ(f.FormulaShape("_E"), "2.718281828459");
  EXPECT_EQ(f.FormulaShape("_pi1"), "error");  // the constant, then "1" left over
}

class ConditionShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ConditionShapeTest, BuildsTheTree) {
  const ShapeCase& c = GetParam();
  Declared f;
  EXPECT_EQ(f.ConditionShape(c.text), c.shape);
  EXPECT_TRUE(f.Messages().empty()) << f.Messages()[0];
}

// In these cases and binds tighter than or, and not covers the whole relation after it ("NOTA>1"
// gives not(A > 1)). The two characters of a relation may be split by a space ("A< =B"), and
// keywords need no surrounding spaces.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ConditionShapeTest,
    ::testing::Values(ShapeCase{kDeclared, "A>B and not(C=D) or E<>F", "(((A > B) and not(C = D)) or (E <> F))"},
                      ShapeCase{kDeclared, "A > B or C = D and E < F", "((A > B) or ((C = D) and (E < F)))"},
                      ShapeCase{kDeclared, "(A+B)>C", "((A + B) > C)"},
                      ShapeCase{kDeclared, "((A+B)>C)", "((A + B) > C)"}, ShapeCase{kDeclared, "NOTA>1", "not(A > 1)"},
                      ShapeCase{kDeclared, "A< =B", "(A <= B)"}, ShapeCase{kDeclared, "A>=B", "(A >= B)"},
                      ShapeCase{kDeclared, "A<>B", "(A <> B)"}, ShapeCase{kDeclared, "A<B", "(A < B)"},
                      ShapeCase{kDeclared, "A=B", "(A = B)"},
                      ShapeCase{kDeclared, "(A>B)AND(C<D)", "((A > B) and (C < D))"},
                      ShapeCase{kDeclared, "not ((A>1) or (B>1))", "not((A > 1) or (B > 1))"},
                      ShapeCase{kDeclared, "a[1]+SIN(A) >= m[2,3] AND NOT x<0",
                                "(((a[1] + SIN(A)) >= m[2,3]) and not(x < 0))"}));

// An empty condition is allowed: the parser resets a filled tree to null, leaves the text empty
// and records no message.
TEST(ParseConditionTest, AnEmptyConditionGivesNoTreeAndNoMessage) {
  ExprFixture f;
  std::string text;
  // The tree starts non-null so that its reset to null can be seen.
  ExprTree tree = std::make_unique<ExprNode>();
  EXPECT_EQ(ParseCondition(f.d, text, f.Tables(), tree), "");
  EXPECT_EQ(tree, nullptr);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(f.Messages().empty());
}

// Unlike a condition, an empty formula is written back into the caller's text as "0" and gets a
// Const node.
TEST(ParseFormulaTest, AnEmptyFormulaIsGivenBackAsZero) {
  ExprFixture f;
  std::string text;
  ExprTree tree;
  EXPECT_EQ(ParseFormula(f.d, text, f.Tables(), tree), "");
  EXPECT_EQ(text, "0");
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->Kind, NodeKind::Const);
}

// The condition flag selects ParseCondition over ParseFormula.
struct ErrorCase {
  Declarations tables;
  bool condition;
  std::string text;    // UTF-8
  const char* error;   // the message of the code
  std::string marked;  // the text with "?" as the message shows it and the caller gets it back
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << "«" << c.text << "»"; }

class SyntaxErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// A failing parse must return the message, insert "?" before the failing character of the caller's
// text, leave the tree null, and record exactly one message. That message joins a fixed heading,
// the code's message and the marked text with "\r".
TEST_P(SyntaxErrorTest, ShowsTheMessageWithTheMarkedText) {
  const ErrorCase& c = GetParam();
  Declared f(c.tables);
  // Cases are written in UTF-8; the parser gets Cp1251 text, and its results are passed through
  // Utf8 before being compared.
  std::string text = Cp1251(c.text);
  ExprTree tree;
  std::string error =
      c.condition ? ParseCondition(f.d, text, f.Tables(), tree) : ParseFormula(f.d, text, f.Tables(), tree);
  EXPECT_EQ(Utf8(error), c.error);
  EXPECT_EQ(Utf8(text), c.marked);
  EXPECT_EQ(tree, nullptr);
  EXPECT_EQ(f.Messages(), std::vector<std::string>{std::string("Ошибка в формуле !\r\r") + c.error + "\r" + c.marked});
}

// Each constant is the exact message text that the parsers return for one kind of syntax error.
const char* const kNoLeftParen = "Пропущена левая круглая скобка.";
const char* const kNoRightParen = "Пропущена правая круглая скобка.";
const char* const kSyntax = "Синтаксическая ошибка.";
const char* const kBadFunc = "Недопустимый аргумент или имя функции.";
const char* const kArith = "Ошибка в записи арафметического выражения.";
const char* const kBadConst = "Ошибка в записи действительной константы.";
const char* const kConstRange = "Константа выходит за допустимые пределы.";
const char* const kTooLong = "Слишком длинная формула.";
const char* const kBadRelation = "Недопустимый знак отношения.";
const char* const kNoLeftBracket = "Пропущена левая квадратная скобка.";
const char* const kNoRightBracket = "Пропущена правая квадратная скобка.";
const char* const kNoIndexSep = "Пропущен разделитель <,> между индексами.";
const char* const kRussian = "Русская буква.";
const char* const kLogic = "Ошибка в записи логического выражения.";

// 253 characters "1+1+...+1", then " +" and "1": the operand after "+" would start at 256.
const std::string kOperandAt256 = [] {
  // Each "+1" adds two characters to the odd length, so the loop stops at exactly 253 (1 + 126 ×
  // 2). Adding " +1" gives 256 characters, with the final "1" at position 256, one past the 255
  // kept by substr in the expected text.
  std::string s = "1";
  while (s.size() < 253) s += "+1";
  return s + " +1";
}();
// 255 characters "1+1+...+1 " then "+1": the expression ends at the window.
const std::string kEndsAtWindow = [] {
  // The same 253 characters plus "  +1" make 257; the two spaces fill positions 254 and 255, so
  // the "+" at 256 is outside the window and is left over as an arithmetic error.
  std::string s = "1";
  while (s.size() < 253) s += "+1";
  return s + "  +1";
}();

// A condition with an unclosed "(" is marked at its start ("?(A>B"), while a formula is marked at
// the stray character. A minus right after an operator is a syntax error. A lone 1e38 gives the
// arithmetic message, whereas 1e38*2 gives the range message. A Russian letter is marked just
// before it.
INSTANTIATE_TEST_SUITE_P(
    Codes, SyntaxErrorTest,
    ::testing::Values(
        ErrorCase{kNothing, false, "SIN+1", kNoLeftParen, "SIN?+1"},
        ErrorCase{kNothing, false, "H+1", kNoLeftParen, "H?+1"},
        ErrorCase{kDeclared, false, "(A+B]", kNoRightParen, "(A+B?]"},
        ErrorCase{kDeclared, false, "SIN(A;", kNoRightParen, "SIN(A?;"},
        ErrorCase{kDeclared, true, "(A>B", kNoRightParen, "?(A>B"},
        ErrorCase{kDeclared, true, "((A>B) or (B>C)", kNoRightParen, "?((A>B) or (B>C)"},
        ErrorCase{kDeclared, true, "(A>B]", kNoRightParen, "?(A>B]"},
        ErrorCase{kDeclared, true, "((A>B) C)", kNoRightParen, "((A>B) ?C)"},
        ErrorCase{kDeclared, false, "A*-B", kSyntax, "A*?-B"}, ErrorCase{kDeclared, false, "A+-B", kSyntax, "A+?-B"},
        ErrorCase{kDeclared, false, "A^-1", kSyntax, "A^?-1"}, ErrorCase{kDeclared, false, "A+#", kSyntax, "A+?#"},
        ErrorCase{kDeclared, true, "A<=>B", kSyntax, "A<=?>B"},
        ErrorCase{kDeclared, true, "A+1 # 2", kSyntax, "A+1 ?# 2"},
        ErrorCase{kNothing, false, "SIN X+1", kBadFunc, "SIN X?+1"}, ErrorCase{kNothing, false, "X1", kBadFunc, "X?1"},
        ErrorCase{kNothing, false, "X+1", kBadFunc, "X?+1"},
        ErrorCase{kNothing, false, "ARCTANG(1)", kBadFunc, "ARCTANG?(1)"},
        ErrorCase{kDeclared, false, "A B", kArith, "A ?B"}, ErrorCase{kNothing, false, "   ", kArith, "   ?"},
        ErrorCase{kNothing, false, "X", kArith, "X?"}, ErrorCase{kNothing, false, "H", kArith, "H?"},
        ErrorCase{kDeclared, false, "(A+B", kArith, "(A+B?"}, ErrorCase{kNothing, false, "1e38", kArith, "1e38?"},
        ErrorCase{kNothing, false, "2e", kArith, "2e?"}, ErrorCase{kDeclared, false, "SIN(x)!", kArith, "SIN(x)?!"},
        ErrorCase{kDeclared, false, "Summa1234", kArith, "Summa123?4"},
        ErrorCase{kDeclared, false, "A)", kArith, "A?)"}, ErrorCase{kDeclared, true, "A", kArith, "A?"},
        ErrorCase{kDeclared, true, "A>", kArith, "A>?"}, ErrorCase{kNothing, false, "1. 5", kArith, "1. ?5"},
        ErrorCase{kNothing, false, kEndsAtWindow, kArith, kEndsAtWindow.substr(0, 255) + "?+1"},
        ErrorCase{kNothing, false, "2e*3", kBadConst, "2e?*3"}, ErrorCase{kNothing, false, "1e 5", kBadConst, "1e? 5"},
        ErrorCase{kNothing, false, "1e+x", kBadConst, "1e+?x"},
        ErrorCase{kNothing, false, "99e37+1", kConstRange, "99e37?+1"},
        ErrorCase{kNothing, false, "1e38*2", kConstRange, "1e38?*2"},
        ErrorCase{kNothing, false, "1111111111111111111111111111111111111", kConstRange,
                  "111111111111111111111111111111111111?1"},
        ErrorCase{kNothing, false, "1e0000000000000000000000000000000000001", kConstRange,
                  "1e000000000000000000000000000000000000?1"},
        ErrorCase{kNothing, false, kOperandAt256, kTooLong, kOperandAt256.substr(0, 255) + "?1"},
        ErrorCase{kDeclared, true, "A=>B", kBadRelation, "A=>?B"},
        ErrorCase{kDeclared, true, "A><B", kBadRelation, "A><?B"},
        ErrorCase{kDeclared, true, "A==B", kBadRelation, "A==?B"},
        ErrorCase{kDeclared, true, "A<<B", kBadRelation, "A<<?B"},
        ErrorCase{kDeclared, true, "A>>B", kBadRelation, "A>>?B"},
        ErrorCase{kDeclared, true, "A=<B", kBadRelation, "A=<?B"},
        ErrorCase{kDeclared, false, "a [1]", kNoLeftBracket, "a? [1]"},
        ErrorCase{kDeclared, false, "m(1,2)", kNoLeftBracket, "m?(1,2)"},
        ErrorCase{kDeclared, false, "a[1)", kNoRightBracket, "a[1?)"},
        ErrorCase{kDeclared, false, "m[1,2,3]", kNoRightBracket, "m[1,2?,3]"},
        ErrorCase{kDeclared, false, "m[1 2]", kNoIndexSep, "m[1 ?2]"},
        ErrorCase{kDeclared, false, "A+Сумма", kRussian, "A+?Сумма"},
        ErrorCase{kDeclared, true, "A Б", kRussian, "A ?Б"}, ErrorCase{kDeclared, true, "A<B<C", kLogic, "A<B?<C"},
        ErrorCase{kDeclared, true, "(A>B) C", kLogic, "(A>B) ?C"}));

// 5000 opening parentheses still make both parsers return an error with a null tree. They insert a
// single "?" (5000 + 1 characters) and record exactly one message.
TEST(SyntaxErrorTest, DeepNestingEndsInAnErrorWithinTheWindow) {
  for (bool condition : {false, true}) {
    ExprFixture f;
    std::string text(5000, '(');
    ExprTree tree;
    std::string error =
        condition ? ParseCondition(f.d, text, f.Tables(), tree) : ParseFormula(f.d, text, f.Tables(), tree);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(tree, nullptr);
    EXPECT_EQ(text.size(), 5001u);
    EXPECT_EQ(f.errors.Messages.size(), 1u);
  }
}

// The string is built with an explicit length so the NUL stays inside it. The parser treats the
// NUL as a wrong character after "+", not as the end of the text, and the B after it is kept.
TEST(SyntaxErrorTest, ANulByteIsAnOrdinaryWrongCharacter) {
  ExprFixture f;
  f.Var("A", ElemType::Real, 1);
  std::string text("A+\0B", 4);
  ExprTree tree;
  EXPECT_EQ(Utf8(ParseFormula(f.d, text, f.Tables(), tree)), kSyntax);
  EXPECT_EQ(text, std::string("A+?\0B", 5));
}

// Three hundred digits fail as a constant at the 37th digit, so index 36 gets the "?". The text
// grows to 301, so nothing past the 255-character window is dropped.
TEST(SyntaxErrorTest, TheMarkedTextOfALongFormulaKeepsAllItsCharacters) {
  ExprFixture f;
  std::string text = std::string(300, '1');
  ExprTree tree;
  EXPECT_EQ(Utf8(ParseFormula(f.d, text, f.Tables(), tree)), kConstRange);
  EXPECT_EQ(text.size(), 301u);
  EXPECT_EQ(text[36], '?');
}

// After a failed parse the same tree variable takes a new tree and the good text is left
// unchanged. FreeTree nulls the pointer, and calling it again on null is accepted.
TEST(ParseFormulaTest, ANewParseFreesTheTreeItIsGivenAndStartsAfresh) {
  ExprFixture f;
  ExprTree tree;
  std::string bad = "1+";
  EXPECT_FALSE(ParseFormula(f.d, bad, f.Tables(), tree).empty());
  std::string good = "1+2";
  EXPECT_EQ(ParseFormula(f.d, good, f.Tables(), tree), "");
  EXPECT_EQ(f.Shape(tree.get()), "(1 + 2)");
  EXPECT_EQ(good, "1+2");
  FreeTree(tree);
  EXPECT_EQ(tree, nullptr);
  FreeTree(tree);
}

}  // namespace

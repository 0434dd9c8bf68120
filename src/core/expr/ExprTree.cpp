#include "core/expr/ExprTree.h"

// Each node owns its operands, so releasing the root releases the tree bottom-up. The depth of
// a parsed tree is bounded by the parser's window of characters.
void FreeTree(ExprTree& tree) { tree.reset(); }

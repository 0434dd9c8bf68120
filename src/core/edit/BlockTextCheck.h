// Checks the text of one block of a scheme being built, as the engine analyses it when it runs
// the block, without running anything: names are looked up in the declarations of the scheme
// (and, in a procedure, its formal parameters), expressions and conditions are parsed but not
// evaluated. The result is the engine's own first message, with the "?" at a syntax error, or
// one of the editor's where the engine would take a slip silently or name it in its own terms:
// a declaration that does not start with "Цел " or "Вещ ", an assignment without ":=".
#pragma once

#include <string>

#include "core/edit/SchemeTree.h"

// `kind` is the block's kind; a loop's end is checked with kind BlockKind::LoopEnd. Returns the first
// message the analysis gives, empty when the text is right.
std::string CheckBlockText(const StepList& scheme, BlockKind kind, const std::string& text);

// The text as the scheme keeps it: an assignment with one blank on each side of ":=" (which
// the engine needs: it drops the character on each side of the sign); other texts unchanged.
std::string TidyBlockText(BlockKind kind, const std::string& text);

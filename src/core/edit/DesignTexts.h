// The texts the main window shows while a learner builds a scheme of their own (Windows-1251).
#pragma once

#include <string>

namespace DesignTexts {

// The guidance while the scheme is being built.
std::string BuildGuidance();
// The caption of the dialog that edits a block's text, and its prompt for a block kind.
std::string EditCaption();
std::string EditPrompt(int kind);
// The question before a fork or loop goes with everything inside it.
std::string RemoveCompoundQuestion();
// Why a block could not be put in or taken out.
std::string NothingBelow();
std::string SchemeFull();
std::string CannotRemove();
// The learner's scheme could not be written to the working scheme file.
std::string SchemeNotSaved();
// The kinds of loop to choose from, in the order of their type numbers, and the caption.
std::string LoopChoiceCaption();
std::string LoopKindName(int loopType);

}  // namespace DesignTexts

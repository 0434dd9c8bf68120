// The texts the main window shows while a learner builds a scheme of their own (Windows-1251).
#pragma once

#include <string>

#include "core/model/SchemeData.h"

namespace DesignTexts {

// The menu item that builds the learner's scheme, and the hints of the buttons that take the
// selected block out and open its form.
std::string DesignItem();
std::string RemoveBlockHint();
std::string EditBlockHint();
// The guidance while the scheme is being built.
std::string BuildGuidance();
// The caption of the dialog that edits a block's text, and its prompt for a block kind.
std::string EditCaption();
std::string EditPrompt(BlockKind kind);
// An assignment typed without ":=" («S = 0»), and a declaration that does not start with "Цел "
// or "Вещ " («цел T;»), which the engine would pass over (`kind` BlockKind::VarDecl or BlockKind::TableDecl).
std::string NoAssignSign();
std::string DeclarationStart(BlockKind kind);

// The form of a loop: what the loop of a kind does, the mark of the body between its head and
// its end, and the words before its fields.
std::string LoopFormNote(LoopKind loopType);
std::string LoopBodyMark();
std::string WhileWord();
std::string UntilWord();
std::string ForWord();
std::string FromWord();
std::string ToWord();
std::string StepWord();

// The form of a procedure's header: its caption, the labels of its fields and how to fill them.
std::string HeaderFormCaption();
std::string ProcNameLabel();
std::string InputsLabel();
std::string OutputsLabel();
std::string IntsLabel();
std::string RealsLabel();
std::string HeaderFormNote();
std::string ProcedureNameUsed(const std::string& name);

// The form of a procedure call: its caption, the label of the procedure's choice, how to fill
// it, and its messages: no procedure to call yet, none chosen, a formal parameter without its
// actual one or with more than one.
std::string CallFormCaption();
std::string CallProcLabel();
std::string CallFormNote();
std::string NoProceduresYet();
std::string NoProcedureChosen();
std::string NoActualParam(const std::string& formal);
std::string OneActualParam(const std::string& formal);

// The question before a fork or loop goes with everything inside it.
std::string RemoveCompoundQuestion();
// Why a block could not be put in or taken out.
std::string NothingBelow();
std::string SchemeFull();
std::string CannotRemove();
// The learner's scheme could not be written to the working scheme file.
std::string SchemeNotSaved();
// The kinds of loop to choose from, in the order of their type numbers, the caption and the
// prompt.
std::string LoopChoiceCaption();
std::string LoopChoicePrompt();
std::string LoopKindName(LoopKind loopType);

// The procedures menu while the learner builds procedures: the menu, the item of the main
// scheme, the item of a new procedure, the item of procedure k by its header (the name before
// its parameter list, or a number while it has none), and the question before a procedure goes.
std::string ProceduresMenu();
std::string MainSchemeItem();
std::string NewProcedureItem();
std::string ProcedureItem(const std::string& header, int k);
std::string RemoveProcedureQuestion();

// A kind of block or cell by name, as the palette names a block: "Присваивание", "Ветвление".
std::string KindName(BlockKind kind);
// What the selected cell of the scheme holds, for a screen reader: its place, kind and text.
std::string CellDescription(int row, int col, BlockKind kind, const std::string& text);

// Why a task file cannot be opened as the learner's scheme.
std::string NotAScheme();
std::string SchemeOutOfRule(int row, int col);
std::string SchemeEndsMissing();
std::string SchemeTooBig();
// Opening and saving the learner's scheme: the menu and its items, the file dialogs' filter,
// and the questions and messages around them.
std::string SchemeMenu();
std::string NewSchemeItem();
std::string OpenSchemeItem();
std::string SaveSchemeItem();
std::string SaveSchemeAsItem();
std::string SchemeFileFilter();
std::string SuggestedFileName();
std::string CannotOpen(const std::string& shownPath, const std::string& why);
// The titles of the message boxes that say a file could not be opened, written or read.
std::string CannotOpenTitle();
std::string CannotSaveTitle();
std::string KeptSchemeNotReadTitle();
std::string CannotSave(const std::string& shownPath);
std::string KeptSchemeNotRead(const std::string& why);
std::string ContinueKeptQuestion();
std::string NewSchemeQuestion();
std::string SaveChangesQuestion(const std::string& shownPath);
// The kept copy of the scheme: held by another program (the question and its two answers), and
// the question before changes that no copy holds would be lost.
std::string KeptSchemeInUse();
std::string OpenReadOnlyAnswer();
std::string OpenAsCopyAnswer();
std::string UnkeptChangesQuestion(const std::string& shownKeptPath);
std::string ReadOnlyChangesQuestion();

}  // namespace DesignTexts

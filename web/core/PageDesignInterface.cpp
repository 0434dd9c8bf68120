// The page's interface to the learner's own scheme (PageEditor): plain C functions as in
// PageInterface.cpp. Texts cross in UTF-8, a task file's bytes as they are (Windows-1251); a
// text returned stays valid until the next call. The cell selected is given back as
// row * 65536 + column.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "PageCore.h"
#include "PageEditor.h"
#include "core/edit/DesignTexts.h"
#include "core/model/Text1251.h"
#include "core/run/DebugTexts.h"

namespace {

struct PageDesign {
  PageEditor Editor{ThePageSession()};
  std::string Text;
};

PageDesign& Design() {
  static PageDesign design;
  return design;
}

PageEditor& Editor() { return Design().Editor; }

std::string_view Bytes(const char* bytes, int size) {
  return size > 0 && bytes ? std::string_view(bytes, static_cast<size_t>(size)) : std::string_view();
}

// A Windows-1251 text handed to the page in UTF-8.
const char* Shown(const std::string& cp1251) {
  Design().Text = Utf8(cp1251);
  return Design().Text.c_str();
}

int Selected() { return Editor().SelectedRow() * 65536 + Editor().SelectedCol(); }

// The design's texts the page shows, by number (DesignText in web/page/DesignCore.ts).
enum class DesignText : int {
  Guidance = 0,         // the guidance while building
  EditCaption = 1,      // the caption of the text dialog
  EditPrompt = 2,       // its prompt for a block kind
  KindName = 3,         // a palette block's name by its kind
  RemoveCompound = 4,   // the question before a fork or loop goes with all inside it
  ContinueKept = 5,     // the question whether to go on with the scheme kept last time
  OpenScheme = 6,       // "Открыть схему..."
  SaveScheme = 7,       // "Сохранить схему"
  SuggestedName = 8,    // the file name offered for a scheme never saved
  ControlTestHint = 9,  // "Контрольный тест" with its key
  Description = 10,     // the selected cell in words
  LoopNote = 11,        // what a loop of a kind does, for its form
  LoopBodyMark = 12,    // the mark of the body between a loop's head and end
  WhileWord = 13,       // the words before the fields of a loop's form
  UntilWord = 14,
  ForWord = 15,
  FromWord = 16,
  ToWord = 17,
  StepWord = 18,
  LoopKindName = 19,  // a kind of loop by its type, the caption of its form
  LoopChoiceCaption = 20,
  LoopChoicePrompt = 21,
};

std::string DesignTextOf(DesignText which, int kind) {
  switch (which) {
    case DesignText::Guidance:
      return DesignTexts::BuildGuidance();
    case DesignText::EditCaption:
      return DesignTexts::EditCaption();
    case DesignText::EditPrompt:
      return DesignTexts::EditPrompt(static_cast<BlockKind>(kind));
    case DesignText::KindName:
      return DesignTexts::KindName(static_cast<BlockKind>(kind));
    case DesignText::RemoveCompound:
      return DesignTexts::RemoveCompoundQuestion();
    case DesignText::ContinueKept:
      return DesignTexts::ContinueKeptQuestion();
    case DesignText::OpenScheme:
      return DesignTexts::OpenSchemeItem();
    case DesignText::SaveScheme:
      return DesignTexts::SaveSchemeItem();
    case DesignText::SuggestedName:
      return DesignTexts::SuggestedFileName();
    case DesignText::ControlTestHint:
      return DebugTexts::ControlTestHint();
    case DesignText::Description:
      return Editor().Description();
    case DesignText::LoopNote:
      return DesignTexts::LoopFormNote(static_cast<LoopKind>(kind));
    case DesignText::LoopBodyMark:
      return DesignTexts::LoopBodyMark();
    case DesignText::WhileWord:
      return DesignTexts::WhileWord();
    case DesignText::UntilWord:
      return DesignTexts::UntilWord();
    case DesignText::ForWord:
      return DesignTexts::ForWord();
    case DesignText::FromWord:
      return DesignTexts::FromWord();
    case DesignText::ToWord:
      return DesignTexts::ToWord();
    case DesignText::StepWord:
      return DesignTexts::StepWord();
    case DesignText::LoopKindName:
      return DesignTexts::LoopKindName(static_cast<LoopKind>(kind));
    case DesignText::LoopChoiceCaption:
      return DesignTexts::LoopChoiceCaption();
    case DesignText::LoopChoicePrompt:
      return DesignTexts::LoopChoicePrompt();
  }
  return {};
}

}  // namespace

extern "C" {

// A text of the design (DesignText), for a block of `kind` (a loop of type `kind`) where it
// names one; UTF-8.
EMSCRIPTEN_KEEPALIVE const char* scheme_design_text(int which, int kind) {
  return Shown(DesignTextOf(static_cast<DesignText>(which), kind));
}

// Design mode begins on the worked example open with the kept task file (none: an empty
// scheme): the message of a kept scheme that could not be read, or an empty text.
EMSCRIPTEN_KEEPALIVE const char* scheme_design_begin(const char* kept, int size) {
  return Shown(Editor().Begin(Bytes(kept, size)));
}

EMSCRIPTEN_KEEPALIVE void scheme_design_end() { Editor().End(); }

// Design mode goes on with the scheme begun on the scheme open: 1, or 0 when none was begun.
EMSCRIPTEN_KEEPALIVE int scheme_design_resume() { return Editor().Resume() ? 1 : 0; }

// The section of the scheme open, which decides the palette's blocks; 0 when nothing is open.
EMSCRIPTEN_KEEPALIVE int scheme_design_section() {
  const SchemeData* d = ThePageSession().Scheme();
  return d ? d->Section : 0;
}

// 1 when a scheme was begun on the scheme open (it can be debugged).
EMSCRIPTEN_KEEPALIVE int scheme_design_begun() { return Editor().Begun() ? 1 : 0; }

// 1 while designing on the scheme open.
EMSCRIPTEN_KEEPALIVE int scheme_design_on() { return Editor().Designing() ? 1 : 0; }

// 1 when a kept task file holds a scheme worth offering again.
EMSCRIPTEN_KEEPALIVE int scheme_design_worth_offering(const char* kept, int size) {
  return PageEditor::HoldsBlocks(Bytes(kept, size)) ? 1 : 0;
}

// The cell selected, after selecting (`row`, `col`) where the scheme has it.
EMSCRIPTEN_KEEPALIVE int scheme_design_select(int row, int col) {
  Editor().Select(row, col);
  return Selected();
}

// The selected cell: the kind its text is edited as (0: none) + 256 when it can be taken out
// + 512 when it is a fork or loop; and its text.
EMSCRIPTEN_KEEPALIVE int scheme_design_cell() {
  return ToUnderlying(Editor().EditedKind()) + (Editor().Removable() ? 256 : 0) + (Editor().Compound() ? 512 : 0);
}

EMSCRIPTEN_KEEPALIVE const char* scheme_design_cell_text() { return Shown(Editor().Text()); }

// The edits: each returns the message that refused it, or an empty text.
// A new block of `kind` (a loop of `loop_type`: 1 "ПОКА", 2 "ДО", 3 "ДЛЯ").
EMSCRIPTEN_KEEPALIVE const char* scheme_design_insert(int kind, int above, int loop_type) {
  return Shown(Editor().Insert(static_cast<BlockKind>(kind), above != 0, static_cast<LoopKind>(loop_type)));
}

EMSCRIPTEN_KEEPALIVE const char* scheme_design_check_text(const char* text, int size) {
  return Shown(Editor().Check(Cp1251(Bytes(text, size))));
}

EMSCRIPTEN_KEEPALIVE const char* scheme_design_set_text(const char* text, int size) {
  return Shown(Editor().SetText(Cp1251(Bytes(text, size))));
}

// The form of the selected loop: its type (0: no loop selected), and its fields by number:
// 0 the condition, 1 the counter, 2 its start, 3 its end, 4 its step.
EMSCRIPTEN_KEEPALIVE int scheme_design_loop_type() {
  const BlockKind kind = Editor().EditedKind();
  return kind == BlockKind::Loop || kind == BlockKind::LoopEnd ? ToUnderlying(Editor().Loop().Type) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* scheme_design_loop_field(int field) {
  const LoopForm form = Editor().Loop();
  const std::string* fields[] = {&form.Cond, &form.Counter, &form.From, &form.To, &form.Step};
  return Shown(field >= 0 && field < 5 ? *fields[field] : std::string());
}

// The selected loop's form set from its fields (UTF-8, numbered as above): the message that
// refused it, or an empty text, and in `field` the number of the form's field it is about
// (LoopField: 0 the condition or the counter, 1 the start, 2 the end, 3 the step).
EMSCRIPTEN_KEEPALIVE const char* scheme_design_set_loop(const char* cond, int condSize, const char* counter,
                                                        int counterSize, const char* from, int fromSize, const char* to,
                                                        int toSize, const char* step, int stepSize, int* field) {
  LoopForm form;
  form.Cond = Cp1251(Bytes(cond, condSize));
  form.Counter = Cp1251(Bytes(counter, counterSize));
  form.From = Cp1251(Bytes(from, fromSize));
  form.To = Cp1251(Bytes(to, toSize));
  form.Step = Cp1251(Bytes(step, stepSize));
  const FormFault fault = Editor().SetLoop(form);
  if (field) *field = fault.Field;
  return Shown(fault.Message);
}

EMSCRIPTEN_KEEPALIVE void scheme_design_withdraw() { Editor().Withdraw(); }

EMSCRIPTEN_KEEPALIVE const char* scheme_design_remove() { return Shown(Editor().Remove()); }

// Undo and redo; each returns what can be done next: 1 undo + 2 redo.
EMSCRIPTEN_KEEPALIVE int scheme_design_history() { return (Editor().CanUndo() ? 1 : 0) + (Editor().CanRedo() ? 2 : 0); }

EMSCRIPTEN_KEEPALIVE int scheme_design_undo() {
  Editor().Undo();
  return scheme_design_history();
}

EMSCRIPTEN_KEEPALIVE int scheme_design_redo() {
  Editor().Redo();
  return scheme_design_history();
}

// A task file read in place of the scheme: the message why it cannot be, or an empty text.
EMSCRIPTEN_KEEPALIVE const char* scheme_design_open(const char* name, const char* bytes, int size) {
  return Shown(Editor().Open(name ? name : "", Bytes(bytes, size)));
}

// The scheme as a task file (Windows-1251 bytes, `size` set in the module's memory).
EMSCRIPTEN_KEEPALIVE const char* scheme_design_task_file(int* size) {
  Design().Text = Editor().TaskFile();
  if (size) *size = static_cast<int>(Design().Text.size());
  return Design().Text.data();
}

// The block of the learner's main scheme the last control test named first for its first failed
// test line; 0 when none (or when it is in a procedure).
EMSCRIPTEN_KEEPALIVE int scheme_design_block_to_show() {
  const std::optional<BlockPlace>& block = ThePageSession().BlockToShow();
  return block && block->Scheme == 0 ? block->Row * 65536 + block->Col : 0;
}

// " Отладка ": the scheme run with the whole demonstration; the state after it.
EMSCRIPTEN_KEEPALIVE int scheme_design_debug() {
  Editor().Debug();
  return static_cast<int>(ThePageSession().State());
}

}  // extern "C"

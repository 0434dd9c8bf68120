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
};

std::string DesignTextOf(DesignText which, int kind) {
  switch (which) {
    case DesignText::Guidance:
      return DesignTexts::BuildGuidance();
    case DesignText::EditCaption:
      return DesignTexts::EditCaption();
    case DesignText::EditPrompt:
      return DesignTexts::EditPrompt(kind);
    case DesignText::KindName:
      return DesignTexts::KindName(kind);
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
  }
  return {};
}

}  // namespace

extern "C" {

// A text of the design (DesignText), for a block of `kind` where it names one; UTF-8.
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
  return Editor().EditedKind() + (Editor().Removable() ? 256 : 0) + (Editor().Compound() ? 512 : 0);
}

EMSCRIPTEN_KEEPALIVE const char* scheme_design_cell_text() { return Shown(Editor().Text()); }

// The edits: each returns the message that refused it, or an empty text.
EMSCRIPTEN_KEEPALIVE const char* scheme_design_insert(int kind, int above) {
  return Shown(Editor().Insert(kind, above != 0));
}

EMSCRIPTEN_KEEPALIVE const char* scheme_design_check_text(const char* text, int size) {
  return Shown(Editor().Check(Cp1251(Bytes(text, size))));
}

EMSCRIPTEN_KEEPALIVE const char* scheme_design_set_text(const char* text, int size) {
  return Shown(Editor().SetText(Cp1251(Bytes(text, size))));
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

// " Отладка ": the scheme run with the whole demonstration; the state after it.
EMSCRIPTEN_KEEPALIVE int scheme_design_debug() {
  Editor().Debug();
  return static_cast<int>(ThePageSession().State());
}

}  // extern "C"

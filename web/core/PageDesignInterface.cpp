// The page's interface to the learner's own scheme (PageEditor): plain C functions as in
// PageInterface.cpp. Texts cross in UTF-8, a task file's bytes as they are (Windows-1251); a
// text returned stays valid until the next call. The cell selected is given back as
// row * 65536 + column.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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

// The items of a UTF-8 list between line breaks, in Windows-1251; none in an empty text.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  for (size_t from = 0;;) {
    const size_t to = text.find('\n', from);
    items.push_back(Cp1251(text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from)));
    if (to == std::string_view::npos) return items;
    from = to + 1;
  }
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
  RemoveProcedure = 22,  // the question before a procedure goes with all its blocks
  ProceduresMenu = 23,   // the procedures menu, its item of the main scheme and of a new procedure
  MainSchemeItem = 24,
  NewProcedureItem = 25,
  ProcedureItem = 26,      // the item of procedure `kind`
  HeaderFormCaption = 27,  // the form of a procedure's header: caption, labels, note
  ProcNameLabel = 28,
  InputsLabel = 29,
  OutputsLabel = 30,
  IntsLabel = 31,
  RealsLabel = 32,
  HeaderFormNote = 33,
  CallFormCaption = 34,  // the form of a call: caption, label of the procedure's choice, notes
  CallProcLabel = 35,
  CallFormNote = 36,
  NoProceduresYet = 37,
  OwnDataItem = 38,  // " Свои данные " and its form: caption, headings, no inputs to give
  OwnDataCaption = 39,
  InputsHeading = 40,
  OutputsHeading = 41,
  NoInputs = 42,
  NewSchemeItem = 43,  // "Новая схема" and the question before it
  NewSchemeQuestion = 44,
  SaveSchemeAsItem = 45,  // "Сохранить схему как..."
  DesignItem = 46,        // " Разработка ", " Отладка "
  DebugItem = 47,
  RemoveBlockHint = 48,  // the hints of the buttons that take the selected block out and open its form
  EditBlockHint = 49,
  ControlTestItem = 50,  // "Контрольный тест"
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
    case DesignText::RemoveProcedure:
      return DesignTexts::RemoveProcedureQuestion();
    case DesignText::ProceduresMenu:
      return DesignTexts::ProceduresMenu();
    case DesignText::MainSchemeItem:
      return DesignTexts::MainSchemeItem();
    case DesignText::NewProcedureItem:
      return DesignTexts::NewProcedureItem();
    case DesignText::ProcedureItem:
      return Editor().ProcedureItem(static_cast<size_t>(kind));
    case DesignText::HeaderFormCaption:
      return DesignTexts::HeaderFormCaption();
    case DesignText::ProcNameLabel:
      return DesignTexts::ProcNameLabel();
    case DesignText::InputsLabel:
      return DesignTexts::InputsLabel();
    case DesignText::OutputsLabel:
      return DesignTexts::OutputsLabel();
    case DesignText::IntsLabel:
      return DesignTexts::IntsLabel();
    case DesignText::RealsLabel:
      return DesignTexts::RealsLabel();
    case DesignText::HeaderFormNote:
      return DesignTexts::HeaderFormNote();
    case DesignText::CallFormCaption:
      return DesignTexts::CallFormCaption();
    case DesignText::CallProcLabel:
      return DesignTexts::CallProcLabel();
    case DesignText::CallFormNote:
      return DesignTexts::CallFormNote();
    case DesignText::NoProceduresYet:
      return DesignTexts::NoProceduresYet();
    case DesignText::OwnDataItem:
      return DebugTexts::OwnDataItem();
    case DesignText::OwnDataCaption:
      return DebugTexts::OwnDataCaption();
    case DesignText::InputsHeading:
      return DebugTexts::InputsHeading();
    case DesignText::OutputsHeading:
      return DebugTexts::OutputsHeading();
    case DesignText::NoInputs:
      return DebugTexts::NoInputs();
    case DesignText::NewSchemeItem:
      return DesignTexts::NewSchemeItem();
    case DesignText::NewSchemeQuestion:
      return DesignTexts::NewSchemeQuestion();
    case DesignText::SaveSchemeAsItem:
      return DesignTexts::SaveSchemeAsItem();
    case DesignText::DesignItem:
      return DesignTexts::DesignItem();
    case DesignText::DebugItem:
      return DebugTexts::DebugItem();
    case DesignText::RemoveBlockHint:
      return DesignTexts::RemoveBlockHint();
    case DesignText::EditBlockHint:
      return DesignTexts::EditBlockHint();
    case DesignText::ControlTestItem:
      return DebugTexts::ControlTestItem();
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
// + 512 when it is a fork or loop + 1024 when it is a procedure's header; and its text.
EMSCRIPTEN_KEEPALIVE int scheme_design_cell() {
  return ToUnderlying(Editor().EditedKind()) + (Editor().Removable() ? 256 : 0) + (Editor().Compound() ? 512 : 0) +
         (Editor().ProcedureHeader() ? 1024 : 0);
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

// The schemes being built (the main scheme and the procedures) and the one shown: 0 the main
// scheme, k procedure k; another shown for editing (1, or 0 when there is none such); a new
// procedure shown, its header selected (1, or 0 when there are as many as a scheme may call),
// and whether there is room for one (1) or not (0).
EMSCRIPTEN_KEEPALIVE int scheme_design_schemes() { return static_cast<int>(Editor().Count()); }

EMSCRIPTEN_KEEPALIVE int scheme_design_procedure_room() { return Editor().CanAddProcedure() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int scheme_design_shown() { return static_cast<int>(Editor().Shown()); }

EMSCRIPTEN_KEEPALIVE int scheme_design_show(int k) {
  Editor().ShowScheme(static_cast<size_t>(std::max(k, 0)));
  return Editor().Shown() == static_cast<size_t>(k) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int scheme_design_add_procedure() { return Editor().AddProcedure() ? 0 : 1; }

// The form of the selected procedure header by field (HeaderField: 0 the name, 1 the integer
// inputs, 2 the real inputs, 3 the integer outputs, 4 the real outputs), and the form set from
// its fields (UTF-8): the message that refused it, or an empty text, and in `field` the field
// it is about.
EMSCRIPTEN_KEEPALIVE const char* scheme_design_header_field(int field) {
  const HeaderForm form = Editor().Header();
  const std::string* fields[] = {&form.Name, &form.InInts, &form.InReals, &form.OutInts, &form.OutReals};
  return Shown(field >= 0 && field < 5 ? *fields[field] : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* scheme_design_set_header(const char* name, int nameSize, const char* inInts,
                                                          int inIntsSize, const char* inReals, int inRealsSize,
                                                          const char* outInts, int outIntsSize, const char* outReals,
                                                          int outRealsSize, int* field) {
  HeaderForm form;
  form.Name = Cp1251(Bytes(name, nameSize));
  form.InInts = Cp1251(Bytes(inInts, inIntsSize));
  form.InReals = Cp1251(Bytes(inReals, inRealsSize));
  form.OutInts = Cp1251(Bytes(outInts, outIntsSize));
  form.OutReals = Cp1251(Bytes(outReals, outRealsSize));
  const FormFault fault = Editor().SetHeader(form);
  if (field) *field = fault.Field;
  return Shown(fault.Message);
}

// The form of the selected call: the procedures it may name (their number, and each one's
// name and formal parameters, `side` 0 the inputs and 1 the outputs, «N (цел)»), the one it
// names (-1: none of them), and its actual parameters.
EMSCRIPTEN_KEEPALIVE int scheme_design_call_procedures() { return static_cast<int>(Editor().Callable().size()); }

EMSCRIPTEN_KEEPALIVE const char* scheme_design_call_procedure(int k) {
  const std::vector<ProcParams> procedures = Editor().Callable();
  return Shown(k >= 0 && static_cast<size_t>(k) < procedures.size() ? procedures[static_cast<size_t>(k)].Name
                                                                    : std::string());
}

EMSCRIPTEN_KEEPALIVE int scheme_design_call_chosen() {
  const std::vector<ProcParams> procedures = Editor().Callable();
  const std::string name = Editor().Call().Name;
  for (size_t k = 0; k < procedures.size(); ++k)
    if (!name.empty() && procedures[k].Name == name) return static_cast<int>(k);
  return -1;
}

EMSCRIPTEN_KEEPALIVE int scheme_design_call_formals(int k, int side) {
  const std::vector<ProcParams> procedures = Editor().Callable();
  if (k < 0 || static_cast<size_t>(k) >= procedures.size()) return 0;
  const ProcParams& p = procedures[static_cast<size_t>(k)];
  return static_cast<int>(side == 0 ? p.Ins.size() : p.Outs.size());
}

EMSCRIPTEN_KEEPALIVE const char* scheme_design_call_formal(int k, int side, int j) {
  const std::vector<ProcParams> procedures = Editor().Callable();
  if (k < 0 || static_cast<size_t>(k) >= procedures.size()) return Shown({});
  const std::vector<FormParam>& formals =
      side == 0 ? procedures[static_cast<size_t>(k)].Ins : procedures[static_cast<size_t>(k)].Outs;
  return Shown(j >= 0 && static_cast<size_t>(j) < formals.size() ? FormalParamLabel(formals[static_cast<size_t>(j)])
                                                                 : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* scheme_design_call_actual(int side, int j) {
  const CallForm form = Editor().Call();
  const std::vector<std::string>& actuals = side == 0 ? form.Ins : form.Outs;
  return Shown(j >= 0 && static_cast<size_t>(j) < actuals.size() ? actuals[static_cast<size_t>(j)] : std::string());
}

// The selected call set to procedure `k` (-1: none chosen) with the actual parameters of its
// inputs and of its outputs, each list's items between line breaks (UTF-8): the message that
// refused it, or an empty text, and in `field` the form's field it is about (0 the procedure,
// then the inputs and the outputs in order).
EMSCRIPTEN_KEEPALIVE const char* scheme_design_set_call(int k, const char* ins, int insSize, const char* outs,
                                                        int outsSize, int* field) {
  const FormFault fault = Editor().SetCall(k < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(k),
                                           CallForm{{}, Lines(Bytes(ins, insSize)), Lines(Bytes(outs, outsSize))});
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

// The block of the learner's scheme the last control test named first for its first failed
// test line, 0 when none; and the scheme it is in: 0 the main scheme, k procedure k.
EMSCRIPTEN_KEEPALIVE int scheme_design_block_to_show() {
  const std::optional<BlockPlace>& block = ThePageSession().BlockToShow();
  return block ? block->Row * 65536 + block->Col : 0;
}

EMSCRIPTEN_KEEPALIVE int scheme_design_block_to_show_scheme() {
  const std::optional<BlockPlace>& block = ThePageSession().BlockToShow();
  return block ? block->Scheme : 0;
}

// " Свои данные ": the fields of the learner's own data (`side` 0 the inputs, 1 the outputs):
// their number, each one's label («A  (цел)  =») and the value given last; the data set from
// the values of each side between line breaks (UTF-8): the message that refuses them, or an
// empty text; and the scheme run on them as " Отладка " runs it, the state after it.
EMSCRIPTEN_KEEPALIVE int scheme_design_own_count(int side) {
  const OwnTestData data = Editor().OwnFields();
  return static_cast<int>(side == 0 ? data.Inputs.size() : data.Outputs.size());
}

EMSCRIPTEN_KEEPALIVE const char* scheme_design_own_field(int side, int k, int value) {
  const OwnTestData data = Editor().OwnFields();
  const std::vector<TestValueField>& fields = side == 0 ? data.Inputs : data.Outputs;
  if (k < 0 || static_cast<size_t>(k) >= fields.size()) return Shown({});
  const TestValueField& field = fields[static_cast<size_t>(k)];
  return Shown(value ? field.Value : DebugTexts::ValueFieldLabel(field));
}

EMSCRIPTEN_KEEPALIVE const char* scheme_design_set_own(const char* ins, int insSize, const char* outs, int outsSize) {
  OwnTestData data = Editor().OwnFields();
  const std::vector<std::string> in = Lines(Bytes(ins, insSize)), out = Lines(Bytes(outs, outsSize));
  for (size_t k = 0; k < data.Inputs.size(); ++k) data.Inputs[k].Value = k < in.size() ? in[k] : std::string();
  for (size_t k = 0; k < data.Outputs.size(); ++k) data.Outputs[k].Value = k < out.size() ? out[k] : std::string();
  return Shown(Editor().SetOwnData(data));
}

EMSCRIPTEN_KEEPALIVE int scheme_design_debug_own() {
  Editor().DebugOwn();
  return static_cast<int>(ThePageSession().State());
}

// "Новая схема": an empty scheme in place of the one being built, a change that can be undone.
EMSCRIPTEN_KEEPALIVE void scheme_design_new() { Editor().NewScheme(); }

// " Отладка ": the scheme run with the whole demonstration; the state after it.
EMSCRIPTEN_KEEPALIVE int scheme_design_debug() {
  Editor().Debug();
  return static_cast<int>(ThePageSession().State());
}

}  // extern "C"

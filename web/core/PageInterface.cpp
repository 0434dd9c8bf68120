// The page's interface to the core: plain C functions that the module exports, one for each
// thing the page does with a scheme. Bytes and texts cross as pointers into the module's memory
// with their sizes (the page allocates them with malloc and frees them); a text returned stays
// valid until the next call. The engine's events reach the page through the module's
// `onEvents` function, given a Uint8Array of whole lines of the event log in UTF-8 whenever a
// buffer's worth has gathered and at the end of every command.
//
// Plain C rather than generated class bindings: a dozen functions of numbers and byte strings
// need no binding runtime in the file, the texts cross once as the bytes the core already
// composes for the log, and the interface reads the same from any language the page is written in.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "PageCore.h"
#include "PagePictures.h"
#include "core/examples/CourseTexts.h"
#include "core/model/Text1251.h"
#include "core/texts/ValueEntryTexts.h"

namespace {

// Hands a piece of the event log to the page, when it listens.
EM_JS(void, DeliverEvents, (const char* bytes, size_t size), {
  if (Module["onEvents"]) Module["onEvents"](HEAPU8.slice(bytes, bytes + size));
});

// Asks the page's `askValue` for the value of a value-entry form, given its caption, label and
// the text its field offers (UTF-8; `enabled` 0 after an index error: nothing to type), and
// waits for the promise of the text typed, handed back in memory from malloc. The module sleeps
// meanwhile (its stack unwound and wound up again: -sASYNCIFY); the page may call it for what
// it shows, but gives no command until the answer.
EM_ASYNC_JS(char*, WaitForValue, (const char* caption, const char* label, const char* field, int enabled), {
  const text = await Module["askValue"]({
    caption : UTF8ToString(caption),
    label : UTF8ToString(label),
    field : UTF8ToString(field),
    enabled : enabled != 0
  });
  const size = lengthBytesUTF8(text) + 1;
  const bytes = _malloc(size);
  stringToUTF8(text, bytes, size);
  return bytes;
});

// Asks the page's `letPageRun` for its turn during a run to the end and waits for the promise
// of whether "Прервать исполнение" was clicked meanwhile (1) or not (0).
EM_ASYNC_JS(int, WaitForTurn, (), { return (await Module["letPageRun"]()) ? 1 : 0; });

// The module is one page's core: one scheme open at a time, and the last report composed.
struct PageCore {
  PageSession Session{[](std::string_view lines) { DeliverEvents(lines.data(), lines.size()); }};
  std::string Report;
};

PageCore& Core() {
  static PageCore core;
  return core;
}

PageSession& Session() { return Core().Session; }

// A number of steps from the page (a JavaScript number), within what the core counts.
long Steps(double steps) {
  constexpr double Most = static_cast<double>(std::numeric_limits<long>::max());
  return steps >= Most ? std::numeric_limits<long>::max() : steps > 0 ? static_cast<long>(steps) : 0;
}

std::string_view Bytes(const char* bytes, int size) {
  return size > 0 && bytes ? std::string_view(bytes, static_cast<size_t>(size)) : std::string_view();
}

int StateCode() { return static_cast<int>(Session().State()); }

}  // namespace

std::string AskPageForValue(const EntryContent& entry, const std::string& offered) {
  const bool enabled = !entry.IndexError;
  char* typed = WaitForValue(Utf8(entry.Caption).c_str(), Utf8(entry.Label).c_str(),
                             enabled ? Utf8(offered).c_str() : "", enabled ? 1 : 0);
  std::string text = Cp1251(typed);
  std::free(typed);
  return text;
}

// A turn every 50 ms: the page repaints and takes a click within a few frames, and the run
// loses little time to it.
bool PageTurnDue() {
  constexpr double TurnInterval = 50;
  static double lastTurn = 0;
  const double now = emscripten_get_now();
  if (now - lastTurn < TurnInterval) return false;
  lastTurn = now;
  return true;
}

bool AskPageForTurn() { return WaitForTurn() != 0; }

PageSession& ThePageSession() { return Session(); }

extern "C" {

// Keeps a file the scheme needs (a table file) in the scheme's folder; 0, or 1 when `name` is
// not a plain file name or the file cannot be kept.
EMSCRIPTEN_KEEPALIVE int scheme_put_file(const char* name, const char* bytes, int size) {
  return PageSession::PutFile(name, Bytes(bytes, size)) ? 1 : 0;
}

// Opening a scheme in place of the one open: a built-in example (3..6), a worked-example file
// (UTF-8 text) or a task file (Windows-1251 as saved; its test lines UTF-8, one a line; `course`
// 1 for the course's texts). Each returns the state: 0 when nothing can be run (the reason
// came as a message event).
EMSCRIPTEN_KEEPALIVE int scheme_open_example(int number) {
  (void)Session().OpenExample(number);
  return StateCode();
}

EMSCRIPTEN_KEEPALIVE int scheme_open_example_file(const char* name, const char* bytes, int size) {
  (void)Session().OpenExampleFile(name, Bytes(bytes, size));
  return StateCode();
}

EMSCRIPTEN_KEEPALIVE int scheme_open_task_file(const char* name, const char* bytes, int size, const char* testLines,
                                               int course) {
  (void)Session().OpenTaskFile(name, Bytes(bytes, size), testLines,
                               course ? TaskTexts::Course : TaskTexts::Demonstration);
  return StateCode();
}

// The run buttons: " Начать ", "Исполнить алгоритм", "Исполнить следующий блок", "Исполнить до
// конца" (aborted after about `max_steps` blocks; `where_stopped` 1: its events only where it
// stops, RunShown), "Прервать исполнение". Each returns the state after it; a command the state
// does not offer does nothing.
EMSCRIPTEN_KEEPALIVE int scheme_start() {
  Session().Start();
  return StateCode();
}

EMSCRIPTEN_KEEPALIVE int scheme_run() {
  Session().Run();
  return StateCode();
}

EMSCRIPTEN_KEEPALIVE int scheme_step() {
  Session().Step();
  return StateCode();
}

EMSCRIPTEN_KEEPALIVE int scheme_run_to_end(double max_steps, int where_stopped) {
  Session().RunToEnd(Steps(max_steps), where_stopped ? RunShown::WhereStopped : RunShown::Everything);
  return StateCode();
}

EMSCRIPTEN_KEEPALIVE int scheme_abort() {
  Session().Abort();
  return StateCode();
}

// What the page may do next (PageState).
EMSCRIPTEN_KEEPALIVE int scheme_state() { return StateCode(); }

// The module waits for the page (1) or runs on as the runner does (0): waiting, the value-entry
// forms ask the page's `askValue`, and a run to the end lets the page's `letPageRun` take its
// turn now and then; the run commands then finish after a promise (call them through ccall with
// async).
EMSCRIPTEN_KEEPALIVE void scheme_wait_for_page(int on) { Session().WaitForPage(on != 0); }

// In a page with a chooser of examples, the end and abort messages name it (1) or not (0).
EMSCRIPTEN_KEEPALIVE void scheme_name_chooser(int on) { Session().NameChooserInMessages(on != 0); }

// "Контрольный тест" of a learner's task file against the worked example open: the report in
// UTF-8; `passed` (an int in the module's memory) set to 1 when every test line passed.
EMSCRIPTEN_KEEPALIVE const char* scheme_control_test(const char* name, const char* bytes, int size, double max_steps,
                                                     int* passed) {
  bool allPassed = false;
  Core().Report = Session().CheckLearnerScheme(name, Bytes(bytes, size), Steps(max_steps), allPassed);
  if (passed) *passed = allPassed ? 1 : 0;
  return Core().Report.c_str();
}

// The chooser's heading of a section of the course, "Раздел 3. " and its title, in UTF-8.
EMSCRIPTEN_KEEPALIVE const char* scheme_section_heading(int section) {
  Core().Report = Utf8(CourseTexts::SectionHeading(section));
  return Core().Report.c_str();
}

// The pictures, drawn onto the canvas the page's drawing object draws on. The size of the
// whole scheme picture: width * 65536 + height (0 when nothing is open).
EMSCRIPTEN_KEEPALIVE int scheme_picture_size() {
  const SchemeData* d = Session().Scheme();
  return d ? SchemePictureWidth(*d) * 65536 + SchemePictureHeight(*d) : 0;
}

// The current block as row * 65536 + column; 0 when none.
EMSCRIPTEN_KEEPALIVE int scheme_current_block() {
  const SchemeData* d = Session().Scheme();
  return d && d->CurRow > 0 ? d->CurRow * 65536 + d->CurCol : 0;
}

// A block of the scheme for its accessible name: its kind (BlockKind, 0 for none) and, in the
// text returned, its content in UTF-8.
EMSCRIPTEN_KEEPALIVE int scheme_block_kind(int row, int col) {
  const SchemeData* d = Session().Scheme();
  return d && InGrid(row, col) ? ToUnderlying(d->Blocks.Cell(row, col).Kind) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* scheme_block_text(int row, int col) {
  const SchemeData* d = Session().Scheme();
  Core().Report = d && InGrid(row, col) ? Utf8(d->Blocks.Cell(row, col).Text) : std::string();
  return Core().Report.c_str();
}

// The scheme's background, 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE int scheme_back_colour() {
  const SchemeData* d = Session().Scheme();
  return static_cast<int>(d ? d->BackColor : MainBackColor);
}

// The whole scheme, the block at (`row`, `col`) green; with `row` 0 the current block is.
// A page that shows the windows of a run to the end after it greens the block of each.
EMSCRIPTEN_KEEPALIVE void scheme_draw_scheme(int row, int col) {
  if (SchemeData* d = Session().Scheme()) {
    CanvasSurface surface;
    DrawSchemePicture(surface, *d, row ? row : d->CurRow, row ? col : d->CurCol);
  }
}

// A trace line (UTF-8) at `y` of the trace panel, in `colour` (0xRRGGBB), underlined as a title.
EMSCRIPTEN_KEEPALIVE void scheme_draw_trace_line(int y, int colour, const char* text, int size, int title) {
  if (const SchemeData* d = Session().Scheme()) {
    CanvasSurface surface;
    DrawTracePicture(surface, *d, y, static_cast<Colour>(colour), Bytes(text, size), title != 0);
  }
}

}  // extern "C"

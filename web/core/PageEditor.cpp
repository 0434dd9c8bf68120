/*
 * Keeps the learner's own scheme being built on top of the page session and mirrors it into the
 * session's SchemeData, so the page draws and selects in it as in any scheme open. It holds the
 * editor (learner_), the scheme shown (0 the main scheme, k procedure k) and the selected cell
 * (row_, col_), and most calls do nothing unless Designing() holds. Edits go to learner_ with
 * shown_ and the selected block's Owner().Path; a true result from learner_ means the edit was
 * refused, and after each accepted one Show() copies the new layout out. Task files pass through a
 * scratch folder, since the scheme reader and writer work on files. A debug run shows the main
 * scheme, ends design and then hands the test lines to the session.
 */
#include "PageEditor.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/edit/BlockTextCheck.h"
#include "core/edit/CellSelection.h"
#include "core/edit/DesignTexts.h"
#include "core/files/SchemeFile.h"
#include "core/model/Text1251.h"
#include "core/run/Startup.h"

namespace {

// A folder of its own for the task files read and written, emptied each time.
std::filesystem::path ScratchFile(std::string_view name) {
  // The folder is removed and made again on every call, so it only ever holds the one file asked
  // for; failures go into `ec` and are not reported.
  const std::filesystem::path folder = std::filesystem::path(PageSession::Folder) / ".design";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  // filename() keeps only the last part of `name`, so "a/b.task" becomes "b.task" inside the
  // folder.
  return folder / std::filesystem::path(std::string(name)).filename();
}

// Reads task file bytes into `scheme`: why they cannot be read, or an empty text.
std::string ReadTask(std::string_view name, std::string_view task, LearnerScheme& scheme) {
  // Writing the bytes empties the scratch folder, so this also removes any file TaskFile wrote
  // there.
  const std::filesystem::path file = ScratchFile(name.empty() ? std::string_view("learner.task") : name);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  const bool written = out && std::fwrite(task.data(), 1, task.size(), out) == task.size();
  if (out) std::fclose(out);
  if (!written) return DesignTexts::NotAScheme();
  return ReadLearnerScheme(file, scheme);
}

// The bytes of a file; true (failed) when it cannot be read.
bool ReadBytes(const std::filesystem::path& file, std::string& bytes) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return true;
  char buffer[4096];
  // Reads in 4096-byte pieces until fread gives nothing; ferror then tells a read error from the
  // end of the file.
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, got);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  return failed;
}

}  // namespace

std::string PageEditor::Begin(std::string_view kept) {
  // An earlier design is ended first; with no worked example or no scheme open, nothing new is
  // built and the message is empty.
  End();
  if (!session_.Example() || !session_.Scheme()) return {};
  LearnerScheme scheme;
  std::string why;
  // An empty kept file stays an empty scheme; one that cannot be read has its reason wrapped in a
  // message and is replaced by an empty scheme, so design still begins.
  if (!kept.empty()) why = ReadTask("", kept, scheme);
  if (!why.empty()) {
    why = DesignTexts::KeptSchemeNotRead(why);
    scheme = {};
  }
  learner_ = std::make_unique<LearnerEditor>(scheme);
  shown_ = 0;
  row_ = col_ = 1;
  // Both take the session's count of openings: Designing() compares opening_ with the current
  // count, so opening another scheme ends design, and Resume() brings opening_ back from begunOn_.
  begunOn_ = opening_ = session_.Openings();
  Show();
  return why;
}

bool PageEditor::Designing() const {
  return learner_ && opening_ != 0 && opening_ == session_.Openings() && session_.Scheme();
}

bool PageEditor::Resume() {
  if (!Begun()) return false;
  opening_ = begunOn_;
  Show();
  return true;
}

bool PageEditor::HoldsBlocks(std::string_view task) {
  LearnerScheme scheme;
  // Worth offering only when it reads and its main scheme has more than two steps or it has any
  // procedure: two steps and no procedures gives false.
  return ReadTask("", task, scheme).empty() && (scheme.Main.size() > 2 || !scheme.Procedures.empty());
}

void PageEditor::Show() {
  if (!Designing()) return;
  SchemeData& d = *session_.Scheme();
  const SchemeLayout& layout = Edited().Layout();
  // The shown scheme's grid and its size replace the session's, so drawing and selecting go
  // through the usual scheme data.
  d.Blocks = layout.Grid;
  d.LastBlRow = layout.Rows;
  d.LastBlCol = layout.Cols;
  // A procedure's begin and end blocks show its header as it stands.
  if (shown_ > 0) PutHeaderForPicture(Edited().Steps().front().Text, d);
  // Keeps the selection inside a scheme that shrank: row 9 in a 6-row layout becomes row 6.
  row_ = std::clamp(row_, 1, d.LastBlRow);
  col_ = std::clamp(col_, 1, d.LastBlCol);
  d.CurRow = row_;
  d.CurCol = col_;
}

void PageEditor::Select(int row, int col) {
  // A cell outside the layout is ignored; the page reads the selection back afterwards to see what
  // took.
  if (!Designing() || row < 1 || col < 1 || row > Edited().Layout().Rows || col > Edited().Layout().Cols) return;
  row_ = row;
  col_ = col;
  Show();
}

BlockKind PageEditor::CellKind() const { return Edited().Layout().Grid.Cell(row_, col_).Kind; }

BlockKind PageEditor::EditedKind() const { return Designing() ? ::EditedKind(Owner(), CellKind()) : BlockKind::None; }

bool PageEditor::Removable() const { return Designing() && ::Removable(Owner(), CellKind()); }

bool PageEditor::Compound() const {
  const SchemeStep* step = Designing() ? StepAt(Edited().Steps(), Owner().Path) : nullptr;
  return step && Removable() && IsCompound(*step);
}

bool PageEditor::ProcedureHeader() const { return Removable() && CellKind() == BlockKind::ProcBegin; }

std::string PageEditor::Text() const {
  const SchemeStep* step = EditedKind() != BlockKind::None ? StepAt(Edited().Steps(), Owner().Path) : nullptr;
  return step ? step->Text : std::string();
}

std::string PageEditor::Description() const {
  if (!Designing()) return {};
  const BlockElem& cell = Edited().Layout().Grid.Cell(row_, col_);
  // An empty place is described as an Empty block, whatever the grid cell holds.
  const BlockKind kind = Owner().Part == CellPart::EmptyPlace ? BlockKind::Empty : cell.Kind;
  return DesignTexts::CellDescription(row_, col_, kind, cell.Text);
}

std::string PageEditor::Insert(BlockKind kind, bool above, LoopKind loopType) {
  if (!Designing()) return {};
  // No place above or below the selected cell gives the NothingBelow message.
  const std::optional<StepPath> place = above ? Edited().PlaceAbove(row_, col_) : Edited().PlaceBelow(row_, col_);
  if (!place) return DesignTexts::NothingBelow();
  if (learner_->Insert(shown_, *place, Edited().NewStep(kind, loopType))) return DesignTexts::SchemeFull();
  // The selection moves to the new step's cell when the new layout has one for it.
  if (std::optional<std::pair<int, int>> cell = CellOfStep(Edited().Layout(), *place)) {
    row_ = cell->first;
    col_ = cell->second;
  }
  Show();
  return {};
}

std::string PageEditor::Check(const std::string& text) const {
  const BlockKind kind = EditedKind();
  // The text is tidied before checking, as SetText tidies it before storing, so what passes the
  // check is what is kept.
  return kind == BlockKind::None ? std::string() : CheckBlockText(Edited().Steps(), kind, TidyBlockText(kind, text));
}

std::string PageEditor::SetText(const std::string& text) {
  const BlockKind kind = EditedKind();
  // These kinds are refused with an empty text, the same text as success, and nothing changes.
  if (kind == BlockKind::None || kind == BlockKind::Loop || kind == BlockKind::LoopEnd ||
      kind == BlockKind::ProcBegin || kind == BlockKind::ProcCall)
    return {};  // these have forms of their own
  if (std::string why = Check(text); !why.empty()) return why;
  if (!learner_->SetText(shown_, Owner().Path, TidyBlockText(kind, text))) Show();
  return {};
}

LoopForm PageEditor::Loop() const {
  const BlockKind kind = EditedKind();
  const SchemeStep* step =
      kind == BlockKind::Loop || kind == BlockKind::LoopEnd ? StepAt(Edited().Steps(), Owner().Path) : nullptr;
  return step ? ReadLoopForm(*step) : LoopForm{};
}

FormFault PageEditor::SetLoop(const LoopForm& form) {
  const BlockKind kind = EditedKind();
  if (kind != BlockKind::Loop && kind != BlockKind::LoopEnd) return {};
  LoopForm set = form;
  // The type comes from the loop as it stands, so the form's own Type is ignored.
  set.Type = Loop().Type;  // the loop's kind is not the form's to change
  if (FormFault fault = CheckLoopForm(Edited().Steps(), set); fault.Failed()) return fault;
  if (!learner_->SetLoop(shown_, Owner().Path, set)) Show();
  return {};
}

void PageEditor::Withdraw() {
  if (!Designing()) return;
  learner_->WithdrawEdit();
  Show();
}

std::string PageEditor::Remove() {
  if (!Removable()) return {};
  if (ProcedureHeader()) {
    // Removing a header removes the whole procedure; once it is gone the main scheme is shown,
    // since shown_ no longer names a scheme.
    if (!learner_->RemoveProcedure(shown_)) ShowScheme(0);
    return {};
  }
  if (learner_->Remove(shown_, Owner().Path)) return DesignTexts::CannotRemove();
  Show();
  return {};
}

// The change undone or redone is shown, in whichever scheme it was.
void PageEditor::Undo() {
  if (!Designing() || !learner_->CanUndo()) return;
  // Undo and Redo return the scheme the change was in, and the view moves there; Show() clamps the
  // old selection to that scheme.
  shown_ = learner_->Undo();
  Show();
}

void PageEditor::Redo() {
  if (!Designing() || !learner_->CanRedo()) return;
  shown_ = learner_->Redo();
  Show();
}

std::string PageEditor::Open(std::string_view name, std::string_view task) {
  if (!Designing()) return {};
  LearnerScheme scheme;
  if (std::string why = ReadTask(name, task, scheme); !why.empty()) return DesignTexts::CannotOpen(Cp1251(name), why);
  Replace(scheme);
  return {};
}

void PageEditor::NewScheme() {
  if (Designing()) Replace({});
}

void PageEditor::Replace(const LearnerScheme& scheme) {
  learner_->Replace(scheme);
  shown_ = 0;
  row_ = col_ = 1;
  Show();
}

std::string PageEditor::TaskFile() const {
  if (!learner_) return {};
  // The scheme is written to the scratch folder and read back; if either step fails the result is
  // an empty text rather than part of a file.
  const std::filesystem::path file = ScratchFile("learner.task");
  std::string bytes;
  if (WriteLearnerScheme(file, learner_->Current()) || ReadBytes(file, bytes)) return {};
  return bytes;
}

void PageEditor::Debug() {
  const WorkedExample* example = session_.Example();
  if (!Begun() || !example) return;
  std::vector<std::string> lines;
  // The worked example's test lines are turned into Windows-1251 before the run.
  for (const std::string& line : example->TestLines) lines.push_back(Cp1251(line));
  StartDebugRun(lines);
}

OwnTestData PageEditor::OwnFields() const {
  // The fields follow the main scheme's steps, with the values last accepted in ownData_.
  return Begun() ? OwnTestFields(learner_->Scheme(0).Steps(), ownData_) : OwnTestData{};
}

std::string PageEditor::SetOwnData(const OwnTestData& data) {
  if (std::string why = CheckOwnTestData(data); !why.empty()) return why;
  ownData_ = data;
  return {};
}

void PageEditor::DebugOwn() {
  // Without accepted inputs nothing runs; otherwise the own data make one test line.
  if (!ownData_.Inputs.empty()) StartDebugRun({ComposeTestLine(ownData_)});
}

void PageEditor::StartDebugRun(const std::vector<std::string>& testLines) {
  if (!Resume()) return;
  // The main scheme is shown before End(), since Show() does nothing once design has ended, so the
  // run starts with the main scheme's layout in the session.
  shown_ = 0;
  Show();
  End();
  if (session_.Scheme()->Section == 7) InstallProcedures();
  session_.Debug(testLines);
}

// Each procedure is written to a file of a folder of its own, and the procedure table is taken
// from their headers, as the window does.
void PageEditor::InstallProcedures() {
  // Emptied on each run; procedure k (from 1) goes to "procedure<k>.prc", named by the trimmed
  // text of its cell (1, 1).
  const std::filesystem::path folder = std::filesystem::path(PageSession::Folder) / ".procedures";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  SchemeData& d = *session_.Scheme();
  std::vector<ProcEntry> procedures;
  for (size_t k = 1; k < learner_->Count(); ++k) {
    const SchemeLayout& layout = learner_->Scheme(k).Layout();
    ProcEntry entry{{}, folder / ("procedure" + std::to_string(k) + ".prc"), Trim(layout.Grid.Cell(1, 1).Text)};
    (void)WriteScheme(entry.File, layout.Grid, layout.Rows, layout.Cols);  // a call then finds no file
    procedures.push_back(std::move(entry));
  }
  TakeOverProcedures(d, procedures);
}

// --- the procedures ---------------------------------------------------------------------------

std::string PageEditor::ProcedureItem(size_t k) const {
  // 0 is the main scheme, so only 1 to Count() - 1 name procedures.
  if (!learner_ || k < 1 || k >= learner_->Count()) return {};
  return DesignTexts::ProcedureItem(learner_->Scheme(k).Steps().front().Text, static_cast<int>(k));
}

void PageEditor::ShowScheme(size_t k) {
  if (!Designing() || k >= learner_->Count()) return;
  shown_ = k;
  row_ = col_ = 1;
  Show();
}

bool PageEditor::AddProcedure() {
  // True means refused, either for lack of room or by the editor; on success the last scheme, the
  // new procedure, is shown.
  if (!CanAddProcedure() || learner_->AddProcedure()) return true;
  ShowScheme(learner_->Count() - 1);
  return false;
}

const SchemeStep* PageEditor::EditedStep(BlockKind kind) const {
  return EditedKind() == kind ? StepAt(Edited().Steps(), Owner().Path) : nullptr;
}

HeaderForm PageEditor::Header() const {
  const SchemeStep* step = EditedStep(BlockKind::ProcBegin);
  return step ? ReadHeaderForm(step->Text) : HeaderForm{};
}

FormFault PageEditor::SetHeader(const HeaderForm& form) {
  if (!EditedStep(BlockKind::ProcBegin)) return {};
  std::vector<std::string> others;
  for (size_t k = 1; k < learner_->Count(); ++k)
    if (k != shown_) others.push_back(ReadProcParams(learner_->Scheme(k).Steps().front().Text).Name);
  if (FormFault fault = CheckHeaderForm(form, others); fault.Failed()) return fault;
  if (!learner_->SetText(shown_, Owner().Path, HeaderText(form))) Show();
  return {};
}

std::vector<ProcParams> PageEditor::Callable() const {
  std::vector<ProcParams> procedures;
  // Procedures whose header has no name are skipped, so an index here is not a scheme number: with
  // procedure 1 unnamed and procedure 2 named, Callable()[0] is procedure 2.
  for (size_t k = 1; learner_ && k < learner_->Count(); ++k)
    if (ProcParams p = ReadProcParams(learner_->Scheme(k).Steps().front().Text); !p.Name.empty())
      procedures.push_back(std::move(p));
  return procedures;
}

CallForm PageEditor::Call() const {
  const SchemeStep* step = EditedStep(BlockKind::ProcCall);
  if (!step) return {};
  // The name is the text before the first '(' (the whole text when there is none); a name matching
  // no named procedure gives an empty form.
  const std::string name = Trim(step->Text.substr(0, step->Text.find('(')));
  for (const ProcParams& p : Callable())
    if (p.Name == name) return ReadCallForm(step->Text, p);
  return {};
}

FormFault PageEditor::SetCall(size_t k, const CallForm& form) {
  if (!EditedStep(BlockKind::ProcCall)) return {};
  const std::vector<ProcParams> procedures = Callable();
  // A `k` out of range, as for "none chosen", gives a procedure with no name and no parameters,
  // and CheckCallForm then judges it.
  const ProcParams proc = k < procedures.size() ? procedures[k] : ProcParams{};
  CallForm set = form;  // an actual parameter for each formal one, empty where none is given
  set.Name = proc.Name;
  // The actual lists are cut or padded to the formal ones: three inputs with one given leaves two
  // empty.
  set.Ins.resize(proc.Ins.size());
  set.Outs.resize(proc.Outs.size());
  if (FormFault fault = CheckCallForm(Edited().Steps(), proc, set); fault.Failed()) return fault;
  if (!learner_->SetText(shown_, Owner().Path, CallText(set, proc))) Show();
  return {};
}

#include "core/edit/LearnerScheme.h"

#include <memory>
#include <optional>

#include "core/edit/DesignTexts.h"
#include "core/edit/SchemeLayout.h"
#include "core/edit/SchemeReading.h"
#include "core/files/FileMessages.h"
#include "core/files/SchemeFile.h"
#include "core/files/TaskFile.h"
#include "core/files/TextFile.h"
#include "core/model/Text1251.h"

namespace {

// Lays the steps out as a scheme; nullopt when they do not fit the grid. The scheme holds the
// used cells with their texts trimmed, as a task file of it gives them back.
std::optional<SchemeGrid> LaidOut(const StepList& steps) {
  auto layout = std::make_unique<SchemeLayout>();
  if (LayOutScheme(steps, *layout)) return std::nullopt;
  SchemeGrid scheme{{}, layout->Rows, layout->Cols};
  for (int r = 1; r <= layout->Rows; ++r)
    for (int c = 1; c <= layout->Cols; ++c)
      if (const BlockElem& cell = layout->Grid.Cell(r, c); cell.Kind != BlockKind::None)
        scheme.Blocks.Cell(r, c) = {cell.Kind, Trim(cell.Text), cell.Arrow, cell.Level};
  return scheme;
}

// What the recorded messages say, one to a line; empty when there were none.
std::string Joined(const std::vector<std::string>& messages) {
  std::string text;
  for (const std::string& message : messages) text += (text.empty() ? "" : "\r") + message;
  return text;
}

// Reads one section of the task file `file` into `grid` and `steps`: it must open with
// `beginKind`, end with `endKind`, follow the conventions of the laid-out schemes and fit the
// grid when laid out again. Returns why not, or an empty text.
std::string ReadSteps(const TaskSection& section, const std::filesystem::path& file, BlockKind beginKind,
                      BlockKind endKind, SchemeGrid& grid, StepList& steps) {
  RecordingReporter messages;
  if (ReadScheme(section.Lines, file, grid.Blocks, grid.Rows, grid.Cols, messages) || !messages.Messages.empty()) {
    // A text without the scheme's header lines, or bytes that are no text, is "empty" to the
    // scheme reader: for the learner it holds no scheme.
    const std::vector<std::string> empty = {FileMessages::EmptyFile(ShownPath(file))};
    const bool noScheme = messages.Messages.empty() || messages.Messages == empty;
    return noScheme ? DesignTexts::NotAScheme() : Joined(messages.Messages);
  }
  SchemeReading reading = ReadSchemeSteps(grid.Blocks, grid.Rows);
  if (reading.Failed()) return DesignTexts::SchemeOutOfRule(reading.FaultRow, reading.FaultCol);
  steps = std::move(reading.Steps);
  if (steps.size() < 2 || steps.front().Kind != beginKind || steps.back().Kind != endKind)
    return DesignTexts::SchemeEndsMissing();
  if (!LaidOut(steps)) return DesignTexts::SchemeTooBig();
  return {};
}

}  // namespace

bool PutLearnerScheme(const LearnerScheme& scheme, WorkedExample& example) {
  std::optional<SchemeGrid> main = LaidOut(scheme.Main);
  if (!main) return true;
  std::vector<SchemeGrid> procedures;
  for (const StepList& procedure : scheme.Procedures) {
    std::optional<SchemeGrid> laidOut = LaidOut(procedure);
    if (!laidOut) return true;
    procedures.push_back(std::move(*laidOut));
  }
  example.Main = std::move(*main);
  example.Procedures = std::move(procedures);
  return false;
}

bool WriteLearnerScheme(const std::filesystem::path& file, const LearnerScheme& scheme) {
  WorkedExample example{};
  return PutLearnerScheme(scheme, example) || ReplaceTextFile(file, TaskFileLines(example));
}

std::string ReadLearnerScheme(const std::filesystem::path& file, LearnerScheme& scheme, WorkedExample* asWritten) {
  RecordingReporter messages;
  std::vector<TaskSection> sections;
  if (ParseTaskFile(file, messages, sections) || !messages.Messages.empty())
    return messages.Messages.empty() ? DesignTexts::NotAScheme() : Joined(messages.Messages);
  if (sections.empty()) return DesignTexts::NotAScheme();  // no scheme in the file
  LearnerScheme read;
  WorkedExample grids{};
  grids.Procedures.resize(sections.size() - 1);
  if (std::string why = ReadSteps(sections.front(), file, BlockKind::Begin, BlockKind::End, grids.Main, read.Main);
      !why.empty())
    return why;
  for (size_t k = 1; k < sections.size(); ++k) {
    StepList& procedure = read.Procedures.emplace_back();
    if (std::string why =
            ReadSteps(sections[k], file, BlockKind::ProcBegin, BlockKind::ProcEnd, grids.Procedures[k - 1], procedure);
        !why.empty())
      return why;
  }
  scheme = std::move(read);
  if (asWritten) {
    asWritten->Main = std::move(grids.Main);
    asWritten->Procedures = std::move(grids.Procedures);
  }
  return {};
}

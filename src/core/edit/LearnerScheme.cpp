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

namespace {

// Lays the steps out as a scheme of a task file; nullopt when they do not fit the grid.
std::optional<ExampleScheme> LaidOut(const StepList& steps) {
  auto layout = std::make_unique<SchemeLayout>();
  if (LayOutScheme(steps, *layout)) return std::nullopt;
  return AsExampleScheme(*layout);
}

// What the recorded messages say, one to a line; empty when there were none.
std::string Joined(const std::vector<std::string>& messages) {
  std::string text;
  for (const std::string& message : messages) text += (text.empty() ? "" : "\r") + message;
  return text;
}

// Reads one scheme file of the cut task file into `steps`: it must open with `beginKind`, end
// with `endKind`, follow the conventions of the laid-out schemes and fit the grid when laid out
// again. Returns why not, or an empty text.
std::string ReadSteps(const std::filesystem::path& file, BlockKind beginKind, BlockKind endKind, StepList& steps) {
  RecordingReporter messages;
  auto grid = std::make_unique<BlockGrid>();
  int rows = 0, cols = 0;
  if (ReadScheme(file, *grid, rows, cols, messages) || !messages.Messages.empty()) {
    // A text without the scheme's header lines, or bytes that are no text, is "empty" to the
    // scheme reader: for the learner it holds no scheme.
    const std::vector<std::string> empty = {FileMessages::EmptyFile(ShownPath(file))};
    const bool noScheme = messages.Messages.empty() || messages.Messages == empty;
    return noScheme ? DesignTexts::NotAScheme() : Joined(messages.Messages);
  }
  SchemeReading reading = ReadSchemeSteps(*grid, rows);
  if (reading.Failed()) return DesignTexts::SchemeOutOfRule(reading.FaultRow, reading.FaultCol);
  steps = std::move(reading.Steps);
  if (steps.size() < 2 || steps.front().Kind != beginKind || steps.back().Kind != endKind)
    return DesignTexts::SchemeEndsMissing();
  if (!LaidOut(steps)) return DesignTexts::SchemeTooBig();
  return {};
}

}  // namespace

bool PutLearnerScheme(const LearnerScheme& scheme, WorkedExample& example) {
  std::optional<ExampleScheme> main = LaidOut(scheme.Main);
  if (!main) return true;
  std::vector<ExampleScheme> procedures;
  for (const StepList& procedure : scheme.Procedures) {
    std::optional<ExampleScheme> laidOut = LaidOut(procedure);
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

namespace {

// The reason, with the files cut into the scratch folder named as the file they came from: the
// learner knows no other.
std::string AboutTheFile(std::string why, const SchemeData& d, const std::filesystem::path& file) {
  std::vector<std::filesystem::path> cut = {d.SchemeFileName};
  for (int k = 1; k <= d.HelpProcCount; ++k) cut.push_back(d.HelpProcs[static_cast<size_t>(k - 1)].File);
  const std::string shown = ShownPath(file);
  for (const std::filesystem::path& scratch : cut) {
    const std::string scratchShown = ShownPath(scratch);
    for (size_t at = why.find(scratchShown); at != std::string::npos; at = why.find(scratchShown, at + shown.size()))
      why.replace(at, scratchShown.size(), shown);
  }
  return why;
}

// Reads the cut files into `scheme`; the reason they are no learner's scheme, or an empty text.
std::string ReadCutFiles(const SchemeData& d, LearnerScheme& scheme) {
  std::error_code ec;
  if (!std::filesystem::exists(d.SchemeFileName, ec)) return DesignTexts::NotAScheme();  // no scheme in the file
  if (std::string why = ReadSteps(d.SchemeFileName, BlockKind::Begin, BlockKind::End, scheme.Main); !why.empty()) return why;
  for (int k = 1; k <= d.HelpProcCount; ++k) {
    StepList& procedure = scheme.Procedures.emplace_back();
    const ProcEntry& entry = d.HelpProcs[static_cast<size_t>(k - 1)];
    if (std::string why = ReadSteps(entry.File, BlockKind::ProcBegin, BlockKind::ProcEnd, procedure); !why.empty()) return why;
  }
  return {};
}

}  // namespace

std::string ReadLearnerScheme(const std::filesystem::path& file, const std::filesystem::path& scratchFolder,
                              LearnerScheme& scheme) {
  RecordingReporter messages;
  auto d = std::make_unique<SchemeData>(messages);
  d->SchemeFileName = scratchFolder / "scheme.txt";
  d->ProcFileDir = scratchFolder;
  std::string why;
  LearnerScheme read;
  if (SplitTaskFile(*d, file) || !messages.Messages.empty())
    why = messages.Messages.empty() ? DesignTexts::NotAScheme() : Joined(messages.Messages);
  else
    why = ReadCutFiles(*d, read);
  if (!why.empty()) return AboutTheFile(why, *d, file);
  scheme = std::move(read);
  return {};
}

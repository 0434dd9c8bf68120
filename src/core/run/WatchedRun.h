// A run of a worked example's schemes on one test line without windows, watched for what a comparison with
// another run of the same line needs: every block it executes, what each condition decided,
// every value it gives a variable or a table element (in run order, with the block that gave
// it), the error messages and whether it ended.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/SchemeData.h"
#include "core/model/WorkedExample.h"
#include "core/run/OutputCheck.h"

// A block of the scheme that ran: the scheme (0 the main one, k the k-th procedure of the task
// file, named by its header), the cell, and what the cell holds.
struct BlockPlace {
  int Scheme = 0;
  std::string SchemeName;  // empty for the main scheme
  int Row = 0, Col = 0;
  BlockKind Kind = BlockKind::None;
  int Level = 0;
  std::string Text;
};

// One "Исполнить следующий блок" that executed a block.
struct RunStep {
  int Place = 0;     // in WatchedRun::Places
  int Decided = -1;  // a fork's or a loop's condition: 1 held, 0 failed; -1 the block decides nothing
};

// A variable or a table element, in the scheme whose store holds it.
struct ValueName {
  std::string SchemeName;  // empty for the main scheme
  std::string Name;        // "S", "V[3]", "M[1,2]"
  bool operator==(const ValueName&) const = default;
};

// A value the run gave: to whom, as the memory views show it, at which step and by which block.
// A procedure's call gives the values of its input parameters, and its end those of the call's
// outputs; both are put down to the call block.
struct GivenValue {
  int Name = 0;  // in WatchedRun::Names
  std::string Shown;
  size_t Step = 0;
  int Place = 0;
};

struct RunMessage {
  std::string Text;  // Windows-1251
  int Place = -1;    // the block being executed, -1 when the run had not begun
};

struct WatchedRun {
  std::vector<BlockPlace> Places;  // each block once, in the order first executed
  std::vector<RunStep> Steps;
  std::vector<ValueName> Names;  // each once, in the order first given a value
  std::vector<GivenValue> Given;
  std::vector<RunMessage> Messages;
  bool StepLimitReached = false;
  std::vector<VarElem> ExpectedOutputs;  // after "->" in the test line
  std::vector<OutputCheck> Outputs;      // those against the main scheme's values at the end

  // The run went to its end block without an error message.
  bool Ended() const { return !StepLimitReached && Messages.empty(); }
};

struct WatchSettings {
  std::filesystem::path WorkingDir;  // where the run keeps its working files
  std::filesystem::path TableDir;    // where the table files of the test line lie
  long MaxSteps = 100000;
};

// Runs the schemes of `schemes` (its main scheme and procedures, as they are in memory) on the
// test line `line` (Windows-1251) step by step to its end, an error or MaxSteps steps; the
// working files are removed after.
WatchedRun WatchRun(const WorkedExample& schemes, const std::string& line, const WatchSettings& settings);

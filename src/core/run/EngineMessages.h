// The messages and trace texts of the execution engine and the start-up (Windows-1251).
#pragma once

#include <string>
#include <string_view>

namespace EngineMessages {

// A loop end whose text gives no loop type the engine can follow.
std::string UnknownLoopType(int row, int col);

// The first test line of the task cannot be read.
std::string BadTaskTestLine(const std::string& line);
// The task file could not be cut into scheme files.
std::string CannotSplitTaskFile();

// The verdict under a condition in the trace.
std::string_view ConditionVerdict(bool result);
// The caption of the single-table view of an input or output list, and its trace line.
std::string InputTableCaption();
std::string OutputTableCaption();
std::string TableTraceLine(const std::string& name);

}  // namespace EngineMessages

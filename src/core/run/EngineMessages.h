// The messages of the execution engine itself (Windows-1251).
#pragma once

#include <string>

namespace EngineMessages {

// A loop end whose text gives no loop type the engine can follow.
std::string UnknownLoopType(int row, int col);

}  // namespace EngineMessages

// Worked-example files: a worked example written by hand as UTF-8 text, one statement a line
// (docs/worked-example-format.md). The reader checks the whole file before anything of it is
// used, test lines and their table files included, and names the first fault it finds.
#pragma once

#include <filesystem>
#include <string>

#include "core/model/WorkedExample.h"

// The extension of worked-example files.
inline constexpr const char* ExampleFileExtension = ".example";

// Reads the file into `ex`; its table files are looked up in the file's folder. Returns true
// (failed) with `error` set to the file name, the line number and what is wrong (Windows-1251).
[[nodiscard]] bool LoadExampleFile(const std::filesystem::path& path, WorkedExample& ex, std::string& error);

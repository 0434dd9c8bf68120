// The program's own files in its working folder. They are made afresh and are never written
// or deleted through a symbolic link: whatever bears the name (a link, an old file) is removed
// first, and the new file is created exclusively without following a link, so that another
// file elsewhere cannot be reached through the name.
#pragma once

#include <filesystem>
#include <string_view>

// Writes `bytes` as a new regular file. Returns true (failed) when it cannot; no file of this
// program is left under the name then.
[[nodiscard]] bool WriteWorkingFile(const std::filesystem::path& path, std::string_view bytes);

// Writes all of `bytes` to an open file, going on after interruptions. Returns true (failed)
// when the file takes no more.
[[nodiscard]] bool WriteAllBytes(int fd, std::string_view bytes);

// Removes the name (a link itself, never what it points to); a missing file is ignored.
// Returns true (failed) when something still bears the name.
bool RemoveWorkingFile(const std::filesystem::path& path);

// Whether `path` reaches the file `file` (itself, another name of it, or a link to it).
[[nodiscard]] bool SameFile(const std::filesystem::path& path, const std::filesystem::path& file);

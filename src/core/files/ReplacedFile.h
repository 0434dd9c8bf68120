// A file a person wants back (the learner's kept scheme, a scheme saved to a file of their
// choosing) is replaced whole or not at all: the new content goes to a temporary file beside
// it, and only a complete one is renamed over the old. A full disk, a size limit or a folder
// that cannot be written leaves the old file as it was. The name itself is replaced, never the
// file a link there points to.
#pragma once

#include <filesystem>
#include <string_view>

// Replaces the file at `path` with `bytes`. Returns true (failed) when it cannot; the file that
// bore the name before, if any, is then unchanged, and no temporary file is left.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

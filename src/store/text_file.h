#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zizu {

// True when `path` names an existing regular file (a symbolic link counts when its target is one).
bool FileExists(const std::filesystem::path& path);

// The whole content of a file. Throws IoError (naming the file) when it is missing, is not a
// regular file, or cannot be opened or read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Creates or replaces `path` with `bytes`. A symbolic link at `path` is replaced by a regular
// file, so nothing is written outside the folder. Throws IoError (naming the file) when the file
// cannot be created or written; the file may then hold only part of `bytes`.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zizu

#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>

namespace zizu {

// The most a command reads of a text; more is refused, so that endless input (a device, a pipe
// that never ends) stops with a message instead of filling the memory.
inline constexpr std::size_t kMaxTextInput = 64 * 1024 * 1024;

// The text a command is given: the file `path` when it is not empty, else standard input `in`.
// The file is read in order, so a pipe, /dev/stdin or a process substitution reads as a file
// does. The bytes are decoded as the writing pad decodes a file (DecodeTextFile: UTF-8 or
// Windows-1252; CR LF, CR alone and LF each end a line and become "\n"; Ctrl+Z is an ordinary
// character). Reads in chunks and never holds more than kMaxTextInput bytes and one chunk. Throws
// IoError with a Dutch message that names the file by `path` as the user gave it (or standard
// input) when it cannot be opened or read, is a folder, or holds more than kMaxTextInput bytes.
std::u16string ReadTextInput(const std::filesystem::path& path, std::istream& in);

}  // namespace zizu

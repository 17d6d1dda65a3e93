#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zizu {

// Reads 8-bit text line by line. A line ends at LF or at CR LF and the line end is not part of
// it; a CR not followed by LF is dropped; byte 26 (Ctrl+Z) ends the text; lines have no length
// limit. A final line end makes no extra empty line; the empty text reads as one empty line.
// Use it as: do { reader.ReadLine(line); ... } while (!reader.AtEnd());
// The reader does not own the bytes: they must outlive it.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes);

  // Replaces `line` by the next line (the empty text when already at the end).
  void ReadLine(std::string& line);
  // True when no bytes are left to read, or the next byte is byte 26.
  bool AtEnd() const;
  // The 1-based number of the line last read; 0 before the first.
  long LineNumber() const { return lineNumber_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  long lineNumber_ = 0;
};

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

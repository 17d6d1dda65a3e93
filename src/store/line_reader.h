#pragma once

#include <cstddef>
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

}  // namespace zizu

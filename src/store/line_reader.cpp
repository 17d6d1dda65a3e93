#include "store/line_reader.h"

namespace zizu {

namespace {

// Byte 26 (Ctrl+Z) ends a text, as old editors wrote it at the end of a file.
constexpr char kEndOfText = 26;

}  // namespace

LineReader::LineReader(std::string_view bytes) : bytes_(bytes) {}

void LineReader::ReadLine(std::string& line) {
  line.clear();
  ++lineNumber_;
  std::size_t start = pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != '\n' && bytes_[pos_] != kEndOfText) {
    // A CR is never part of a line: it ends one together with LF, and alone it is dropped.
    if (bytes_[pos_] == '\r') {
      line.append(bytes_, start, pos_ - start);
      start = pos_ + 1;
    }
    ++pos_;
  }
  line.append(bytes_, start, pos_ - start);
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
}

bool LineReader::AtEnd() const { return pos_ >= bytes_.size() || bytes_[pos_] == kEndOfText; }

}  // namespace zizu

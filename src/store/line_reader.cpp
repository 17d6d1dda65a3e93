#include "store/line_reader.h"

#include <cstring>

namespace zizu {

namespace {

// Byte 26 (Ctrl+Z) ends a text, as old editors wrote it at the end of a file.
constexpr char kEndOfText = 26;

}  // namespace

LineReader::LineReader(std::string_view bytes) : bytes_(bytes) {}

void LineReader::ReadLine(std::string& line) {
  line.clear();
  ++lineNumber_;
  // The line runs to the next LF or byte 26, whichever comes first; each is found with memchr.
  const char* const begin = bytes_.data() + pos_;
  const std::size_t left = bytes_.size() - pos_;
  if (left == 0) return;  // an empty last line; an empty buffer may have no bytes to point at
  const void* lf = std::memchr(begin, '\n', left);
  std::size_t length = lf != nullptr ? static_cast<const char*>(lf) - begin : left;
  if (const void* eot = std::memchr(begin, kEndOfText, length)) {
    length = static_cast<const char*>(eot) - begin;
  }
  // A CR is never part of a line: it ends one together with LF, and alone it is dropped.
  std::string_view rest(begin, length);
  for (std::size_t cr; (cr = rest.find('\r')) != std::string_view::npos;) {
    line.append(rest.substr(0, cr));
    rest.remove_prefix(cr + 1);
  }
  line.append(rest);
  pos_ += length;
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
}

bool LineReader::AtEnd() const { return pos_ >= bytes_.size() || bytes_[pos_] == kEndOfText; }

}  // namespace zizu

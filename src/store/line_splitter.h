#pragma once

#include <cstddef>
#include <string_view>

namespace zizu {

// Splits 8-bit text that arrives in chunks into the lines LineReader reads from it: LF or CR LF
// ends a line, a lone CR is dropped, byte 26 (Ctrl+Z) ends the text, a final line end makes no
// extra line and the empty text is one empty line. Holds nothing of the text, so any length takes
// the same memory. `Handler` has `void Piece(std::string_view)`, called with the bytes of the
// current line (a line may come in several pieces, and an empty line in none), and
// `void EndLine()`, called once at the end of each line.
template <class Handler>
class LineSplitter {
 public:
  explicit LineSplitter(Handler& handler) : handler_(handler) {}

  void Feed(std::string_view chunk) {
    std::size_t pos = 0;
    while (!ended_ && pos < chunk.size()) {
      if (!lineOpen_) {
        // After a line end, any byte but 26 starts another line.
        if (chunk[pos] == kEndOfText) break;
        lineOpen_ = true;
      }
      const std::size_t stop = chunk.find_first_of(kStops, pos);
      if (stop == std::string_view::npos) {
        handler_.Piece(chunk.substr(pos));
        return;
      }
      if (stop > pos) handler_.Piece(chunk.substr(pos, stop - pos));
      pos = stop + 1;
      if (chunk[stop] == '\n') {
        handler_.EndLine();
        lineOpen_ = false;
      } else if (chunk[stop] == kEndOfText) {
        ended_ = true;
      }
    }
    if (pos < chunk.size() && chunk[pos] == kEndOfText) ended_ = true;
  }

  // Ends the last line; call once, after the last chunk.
  void Finish() {
    if (lineOpen_) handler_.EndLine();
    lineOpen_ = false;
    ended_ = true;
  }

 private:
  static constexpr char kEndOfText = 26;
  static constexpr std::string_view kStops{"\n\r\x1A", 3};

  Handler& handler_;
  bool lineOpen_ = true;  // the first line is there even in the empty text
  bool ended_ = false;
};

}  // namespace zizu

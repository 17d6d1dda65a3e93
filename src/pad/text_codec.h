#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zizu {

// How the pad reads and writes its text files, so that a file opened and saved without edits comes
// back byte for byte, and where it cannot, the pad can say so when it opens the file.

// A file of plain ASCII counts as UTF-8.
enum class TextEncoding { Utf8, Utf8WithMark, Windows1252 };

enum class LineEnd { Lf, CrLf, Cr };

// What a file is written as: its encoding and the line end that each "\n" of the text becomes.
struct TextFormat {
  TextEncoding encoding = TextEncoding::Utf8;
  LineEnd lineEnd = LineEnd::Lf;
};

// What of an opened file cannot come back as it was.
enum class TextNoticeKind {
  NotUtf8Lines,       // lines of an otherwise UTF-8 file read as Windows-1252; saved as UTF-8
  MixedLineEnds,      // lines ending otherwise than the first; saved with the first line's end
  SeparatorLineEnds,  // U+2029, U+FDD0 or U+FDD1 became a line end, and is saved as one
};

struct TextNotice {
  static constexpr std::size_t kLinesKept = 10;

  TextNoticeKind kind;
  std::vector<std::size_t> lines;  // the first kLinesKept of the lines concerned, ascending
  std::size_t count = 0;           // how many lines are concerned in all
};

// A pad file's text, read from its bytes.
struct DecodedText {
  std::u16string text;  // line ends as "\n"; every other character as the file holds it
  TextFormat format;    // what the file is saved as again
  bool binary = false;  // the file holds a NUL byte: not a text, the pad does not open it
  std::vector<TextNotice> notices;  // at most one of each kind, in the order of the kinds
};

// Reads a pad file. Never fails; the text of a binary file is decoded as any other.
//
// Encoding: UTF-8 when the bytes begin with the byte-order mark (kept in the format) or a line is
// valid UTF-8 holding a multi-byte sequence. The lines of such a file that are not valid UTF-8
// are read as Windows-1252 (NotUtf8Lines). A file of plain ASCII is UTF-8; any other file is
// Windows-1252 throughout, every byte one character, so every byte comes back on saving.
//
// Line ends: CR LF, a lone CR and LF each end a line and become "\n". The first one found is the
// file's (LF when there is none); a line ending otherwise gives MixedLineEnds. U+2029, U+FDD0
// and U+FDD1 also become "\n" (SeparatorLineEnds). Nothing else changes: a final line end or its
// absence, control characters, U+2028, the no-break space and the rest are kept as they are.
//
// Line numbers in the notices count from 1 in the decoded text: they are the file's own unless a
// separator made an extra line before them. NotUtf8Lines names the lines read as Windows-1252,
// MixedLineEnds the lines whose end differed, SeparatorLineEnds the lines a separator ended.
DecodedText DecodeTextFile(std::string_view bytes);

// A text as the bytes of a file.
struct EncodedText {
  std::string bytes;
  TextFormat format;  // what was written: the format asked for, or UTF-8 when utf8Instead
  // The format asked for Windows-1252, but the text holds a character Windows-1252 cannot hold
  // (`unfitting`, the first such): the whole text is written as UTF-8 without byte-order mark.
  bool utf8Instead = false;
  char32_t unfitting = 0;
};

// Writes `text` in `format`: every "\n" as the format's line end, every other character as it is
// (an unpaired surrogate becomes U+FFFD in UTF-8). For a file read by DecodeTextFile and written
// with the format it gave, the bytes are the file's own except where a notice said otherwise.
EncodedText EncodeTextFile(std::u16string_view text, const TextFormat& format);

// The Dutch sentences the pad shows when it opens a file: one per notice, in their order; for a
// binary file only the sentence saying why the pad does not open it. None when all comes back.
std::vector<std::u16string> DecodeNoticeTexts(const DecodedText& file);

// The Dutch sentence the pad shows after a save that wrote UTF-8 instead of Windows-1252; empty
// when `saved.utf8Instead` is false.
std::u16string EncodeNoticeText(const EncodedText& saved);

}  // namespace zizu

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/line_reader.h"
#include "store/text_file.h"

namespace zizu {

// A character of a source that Windows-1252 cannot hold; the encoded file has "?" in its place.
struct StrayCharacter {
  long line = 0;  // 1-based line of the source
  char32_t codePoint = 0;
};

// The encoded file made from a plain source, and what of the source it could not keep.
struct EncodedSource {
  std::string encoded;
  // The first stray character of each of the first kStrayLinesShown lines that hold one.
  std::vector<StrayCharacter> strays;
  long strayLines = 0;  // how many lines hold one
  // The store text of every line, each ended by LF: what decoding `encoded` line by line gives.
  std::string plain;
  // The CRs that end no line (no LF follows) before the end of the text: lines that end in CR
  // alone are read as one.
  long loneCarriageReturns = 0;

  static constexpr std::size_t kStrayLinesShown = 5;
};

// Reads a plain source line by line as store text (Windows-1252), each line decoded as
// EncodeSource decodes it, and its lines split as LineReader splits them. The reader does not own
// the bytes: they must outlive it.
class SourceLineReader {
 public:
  explicit SourceLineReader(std::string_view sourceBytes);

  // Replaces `line` by the next line as store text, "?" standing for each character that
  // Windows-1252 cannot hold; `strays` gets those characters, in line order.
  void ReadLine(std::string& line, std::vector<char32_t>& strays);
  bool AtEnd() const { return reader_.AtEnd(); }
  // The 1-based number of the line last read; 0 before the first.
  long LineNumber() const { return reader_.LineNumber(); }

 private:
  LineReader reader_;
  std::string raw_;
};

// The bytes of a plain source without the UTF-8 byte-order mark at its start, when it has one.
std::string_view WithoutByteOrderMark(std::string_view sourceBytes);

// Encodes the bytes of a plain source: one line per source line (at least one), each
// HexEncodeLine'd in Windows-1252 and ended by CR LF. A UTF-8 byte-order mark at the start is
// dropped. Each line is read on its own: as UTF-8 when it is valid UTF-8, otherwise as
// Windows-1252, every byte one character; so a UTF-8 list with a few lines saved in Windows-1252
// keeps the accents of both. (A line of plain ASCII reads the same either way.) A UTF-8 character
// that Windows-1252 cannot hold becomes "?" and is listed in `strays`. Never fails.
EncodedSource EncodeSource(std::string_view sourceBytes);

// How messages name a character by its code: "U+" and at least four upper-case hexadecimal digits
// ("U+00E9", "U+1F600").
std::string CodePointName(char32_t codePoint);

// The one message about the stray characters of `source` (the file's name, then line, character
// and U+ code of at most kStrayLinesShown lines, then how many more lines), "" when there are none.
std::string StrayCharacterMessage(const std::filesystem::path& source, const EncodedSource& result);

// Converts the plain source `source` into the encoded file `target`, replacing it, and returns
// StrayCharacterMessage for it. Does nothing and returns "" when nothing of the name `source`
// exists. The whole source is read and encoded before the target is touched. Throws IoError
// naming the file when the source is not a regular file (a folder, a pipe, a device) or cannot be
// read (the target then keeps its old bytes), and when the target cannot be written. The source
// is never changed.
// When `kept` is given, it receives the EncodedSource of the source without its `encoded` text
// (left as it is when there is no source).
std::string ConvertSourceFile(const std::filesystem::path& source,
                              const std::filesystem::path& target, EncodedSource* kept = nullptr);

}  // namespace zizu

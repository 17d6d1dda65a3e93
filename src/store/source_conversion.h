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

  static constexpr std::size_t kStrayLinesShown = 5;
};

// Reads a plain source line by line as store text (Windows-1252), its encoding decided as
// EncodeSource decides it, and its lines split as LineReader splits them. The reader does not own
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
  bool utf8_ = false;  // set while reader_ is made
  LineReader reader_;
  std::string raw_;
};

// Encodes the bytes of a plain source: one line per source line (at least one), each
// HexEncodeLine'd in Windows-1252 and ended by CR LF. The source is read as UTF-8 when it is valid
// UTF-8 holding a multi-byte sequence, or when it starts with the UTF-8 byte-order mark and is
// valid UTF-8 after it (the mark is dropped); otherwise as Windows-1252, every byte one character
// (a mark before text that is not UTF-8 is then three characters). A UTF-8 character that
// Windows-1252 cannot hold becomes "?" and is listed in `strays`. Never fails.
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
// When `plain` is given, it receives EncodedSource::plain of the source ("" when there is none).
std::string ConvertSourceFile(const std::filesystem::path& source,
                              const std::filesystem::path& target, std::string* plain = nullptr);

// The text of a source read by the same rule as EncodeSource (UTF-8 or Windows-1252, a leading
// UTF-8 byte-order mark dropped, nothing from byte 26 on), as UTF-16 with its line ends. Every
// character is kept, also those Windows-1252 cannot hold. Never fails.
std::u16string DecodeSourceText(std::string_view sourceBytes);

}  // namespace zizu

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/errors.h"
#include "store/line_reader.h"
#include "store/line_splitter.h"
#include "store/text_file.h"

namespace zizu {

// A character of a source that Windows-1252 cannot hold; the encoded file has "?" in its place.
struct StrayCharacter {
  long line = 0;  // 1-based line of the source
  char32_t codePoint = 0;
};

// What reading a plain source found besides its lines.
struct SourceSummary {
  // The first stray character of each of the first kStrayLinesShown lines that hold one.
  std::vector<StrayCharacter> strays;
  long strayLines = 0;  // how many lines hold one
  // The CRs that end no line (no LF follows) before the end of the text: lines that end in CR
  // alone are read as one.
  long loneCarriageReturns = 0;
  // The lines that held a NUL byte, which no line of store text keeps, and the first of them.
  long nulLines = 0;
  long firstNulLine = 0;
  // Whether a line of store text is not empty.
  bool holdsText = false;

  static constexpr std::size_t kStrayLinesShown = 5;
};

// The encoded file made from a plain source, and what of the source it could not keep.
struct EncodedSource : SourceSummary {
  std::string encoded;
  // The store text of every line, each ended by LF: what decoding `encoded` line by line gives.
  std::string plain;
};

// Reads a plain source that arrives in chunks as lines of store text (Windows-1252), in memory
// that grows with its longest line only: the UTF-8 byte-order mark at its start is dropped, its
// lines are split as LineReader splits them, and each line is read on its own as UTF-8 when it
// is valid UTF-8, otherwise as Windows-1252, every byte one character. A character that
// Windows-1252 cannot hold becomes "?"; a NUL byte is left out. `take(text, lineNumber)` gets each
// line (1-based), at least one.
class SourceDecoder {
 public:
  using Take = std::function<void(std::string_view text, long lineNumber)>;
  explicit SourceDecoder(Take take);
  SourceDecoder(const SourceDecoder&) = delete;
  SourceDecoder& operator=(const SourceDecoder&) = delete;

  void Feed(std::string_view chunk);
  // Ends the last line; call once, after the last chunk.
  void Finish();
  const SourceSummary& Summary() const { return summary_; }

 private:
  friend class LineSplitter<SourceDecoder>;
  void Piece(std::string_view bytes) { raw_.append(bytes); }
  void EndLine();
  void Split(std::string_view bytes);

  Take take_;
  LineSplitter<SourceDecoder> splitter_;
  SourceSummary summary_;
  std::string held_;  // the first bytes, while they may be the byte-order mark
  bool started_ = false;
  bool pendingCr_ = false;
  bool ended_ = false;  // byte 26 was met: no more line ends count
  long lineNumber_ = 0;
  std::string raw_;
  std::string text_;
  std::vector<char32_t> strays_;
};

// True when the first bytes of a file show a text in UTF-16: its byte-order mark (FF FE or FE
// FF), or a NUL byte in the same half of most of its two-byte units and in hardly any of the
// other half, as UTF-16 writes the characters of Western languages.
bool LooksLikeUtf16(std::string_view start);

// What the user is told of a list saved as UTF-16, which the program cannot read: "woordenboek.csv
// is opgeslagen als UTF-16; sla het op als UTF-8 of Windows-1252", with the list's name.
std::string Utf16Message(const std::filesystem::path& source);

// A source that the program cannot read in the encoding it was saved in. what() is Utf16Message.
class SourceEncodingError : public ZizuError {
 public:
  using ZizuError::ZizuError;
};

// Reads the plain source `source` in chunks through `decoder` (Feed, then Finish). Throws
// SourceEncodingError when it is UTF-16 (before giving the decoder anything) and IoError as
// ReadFileInChunks does.
void DecodeSourceFile(const std::filesystem::path& source, SourceDecoder& decoder);

// The bytes of a plain source without the UTF-8 byte-order mark at its start, when it has one.
std::string_view WithoutByteOrderMark(std::string_view sourceBytes);

// Encodes the bytes of a plain source: one line per source line (at least one), each read as
// SourceDecoder reads it, HexEncodeLine'd and ended by CR LF; so a UTF-8 list with a few lines
// saved in Windows-1252 keeps the accents of both. (A line of plain ASCII reads the same either
// way.) Never fails.
EncodedSource EncodeSource(std::string_view sourceBytes);

// How messages name a character by its code: "U+" and at least four upper-case hexadecimal digits
// ("U+00E9", "U+1F600").
std::string CodePointName(char32_t codePoint);

// The one message about the stray characters of `source` (the file's name, then line, character
// and U+ code of at most kStrayLinesShown lines, then how many more lines), "" when there are none.
std::string StrayCharacterMessage(const std::filesystem::path& source, const SourceSummary& result);
// The one message about the NUL bytes left out of `source` (how many lines held one, the first
// line), "" when there were none.
std::string NulByteMessage(const std::filesystem::path& source, const SourceSummary& result);

// Converts the plain source `source` into the encoded file `target`, replacing it through the
// safe write, and returns StrayCharacterMessage and NulByteMessage for it (one line each). Does
// nothing and returns "" when nothing of the name `source` exists. The source is read in chunks
// and encoded line by line straight into the new file, so memory does not grow with its size;
// the target is replaced only once the whole source is written. Throws SourceEncodingError when
// the source is UTF-16, IoError naming the source when it is not a regular file (a folder, a
// pipe, a device) or cannot be read, and IoError naming the target when the target cannot be
// written; the target then keeps its old bytes. The source is never changed.
// When `summary` is given, it receives what the reading found (left as it is when there is no
// source). When `plain` is given, it receives the store text of every line, each ended by LF (as
// EncodedSource::plain), when that is at most kPlainKept bytes, and is left empty for a larger
// source, which is then read back from the target: the loading of a source of usual size spares
// reading and decoding what was just written, and a huge one takes no more memory.
std::string ConvertSourceFile(const std::filesystem::path& source,
                              const std::filesystem::path& target, SourceSummary* summary = nullptr,
                              std::string* plain = nullptr);

// The most store text ConvertSourceFile keeps in memory for the loading.
inline constexpr std::size_t kPlainKept = std::size_t{4} << 20;

}  // namespace zizu

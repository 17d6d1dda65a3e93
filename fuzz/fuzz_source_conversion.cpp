// EncodeSource on any source bytes, read back with LineReader: the encoded file holds only
// upper-case hexadecimal digits and CR LF line ends, and decoding it line by line gives the
// source's lines as they were read (as ISO 8859-1, or from UTF-8 when the source is UTF-8).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "store/code_page.h"
#include "store/errors.h"
#include "store/line_codec.h"
#include "store/source_conversion.h"
#include "store/text_file.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Utf8Scan {
  bool valid = true;
  bool multiByte = false;
  bool beyondLatin1 = false;
};

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF), written out here so
// that the check does not lean on the code under test.
Utf8Scan ScanUtf8(std::string_view text) {
  Utf8Scan scan;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80                    ? 1
                 : lead >= 0xC2 && lead <= 0xDF ? 2
                 : lead >= 0xE0 && lead <= 0xEF ? 3
                 : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                : 0;
    if (length == 0 || i + length > text.size()) return {false, false, false};
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return {false, false, false};
      code = (code << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return {false, false, false};
    }
    scan.multiByte = scan.multiByte || length > 1;
    scan.beyondLatin1 = scan.beyondLatin1 || code > 0xFF;
    i += length;
  }
  return scan;
}

bool OnlyDigitsAndLineEnds(std::string_view encoded) {
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const char c = encoded[i];
    const bool digit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    const bool lineEnd = (c == '\r' && i + 1 < encoded.size() && encoded[i + 1] == '\n') ||
                         (c == '\n' && i > 0 && encoded[i - 1] == '\r');
    if (!digit && !lineEnd) return false;
  }
  return encoded.size() >= 2 && encoded.ends_with("\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool marked = text.starts_with(kByteOrderMark);
  if (marked) text.remove_prefix(kByteOrderMark.size());
  // Only what stands before a byte 26 is ever read.
  const Utf8Scan scan = ScanUtf8(text.substr(0, text.find('\x1A')));
  const bool utf8 = marked || (scan.valid && scan.multiByte);

  std::string encoded;
  try {
    encoded = zizu::EncodeSource({reinterpret_cast<const char*>(data), size}, "bron.csv");
  } catch (const zizu::ConversionError& error) {
    FUZZ_CHECK(utf8 && (!scan.valid || scan.beyondLatin1));
    FUZZ_CHECK(std::string_view(error.what()).find("bron.csv") != std::string_view::npos);
    FUZZ_CHECK(error.line() >= 1);
    return 0;
  }
  // (With the mark, a lone CR that the reader drops may join a sequence split by it, so there
  // the line-by-line comparison below is the check.)
  if (!marked) FUZZ_CHECK(!scan.beyondLatin1 || !utf8);
  FUZZ_CHECK(OnlyDigitsAndLineEnds(encoded));

  zizu::LineReader source(text);
  zizu::LineReader result(encoded);
  std::string sourceLine;
  std::string encodedLine;
  do {
    source.ReadLine(sourceLine);
    FUZZ_CHECK(sourceLine.find_first_of("\r\n\x1A") == std::string::npos);
    result.ReadLine(encodedLine);
    FUZZ_CHECK(encodedLine.size() % 2 == 0);
    const std::string decoded = zizu::HexDecodeLine(encodedLine);
    FUZZ_CHECK((utf8 ? zizu::Latin1ToUtf8(decoded) : decoded) == sourceLine);
    FUZZ_CHECK(result.AtEnd() == source.AtEnd());
  } while (!source.AtEnd());
  return 0;
}

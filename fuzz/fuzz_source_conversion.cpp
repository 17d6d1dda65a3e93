// EncodeSource on any source bytes, read back with LineReader: the encoded file holds only
// upper-case hexadecimal digits and CR LF line ends, and decoding it line by line gives the
// source's lines (after a UTF-8 byte-order mark, without their NUL bytes) as they were read, each
// on its own: byte for byte when the line is no valid UTF-8 and is read as Windows-1252, and
// character for character from a UTF-8 line, with "?" for exactly the characters that Windows-1252
// cannot hold, which are reported by line. The source check gives the same findings however the
// bytes are cut into chunks.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "store/code_page.h"
#include "store/line_codec.h"
#include "store/line_reader.h"
#include "store/source_check.h"
#include "store/source_conversion.h"
#include "store/text_file.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The code points of strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF),
// written out here so that the check does not lean on the code under test; false when invalid.
bool DecodeUtf8(std::string_view text, std::u32string& codes) {
  codes.clear();
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80                    ? 1
                 : lead >= 0xC2 && lead <= 0xDF ? 2
                 : lead >= 0xE0 && lead <= 0xEF ? 3
                 : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    codes += code;
    i += length;
  }
  return true;
}

// The 256 characters of the store's code page, all in the Basic Multilingual Plane; marked in a
// table over that plane, so that the test is one look-up per character.
bool InCodePage(char32_t code) {
  static const std::vector<bool> characters = [] {
    std::vector<bool> all(0x10000);
    for (int byte = 0; byte < 256; ++byte) all[zizu::Cp1252Char(static_cast<char>(byte))] = true;
    return all;
  }();
  return code < characters.size() && characters[code];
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

// Checks one decoded line against its UTF-8 source line; returns the first character that the
// code page cannot hold, 0 when there is none.
char32_t CheckUtf8Line(const std::string& sourceLine, const std::string& decoded) {
  std::u32string codes;
  FUZZ_CHECK(DecodeUtf8(sourceLine, codes));
  FUZZ_CHECK(codes.size() == decoded.size());
  char32_t firstStray = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (InCodePage(codes[i])) {
      FUZZ_CHECK(zizu::Cp1252Char(decoded[i]) == codes[i]);
    } else {
      FUZZ_CHECK(decoded[i] == '?');
      if (firstStray == 0) firstStray = codes[i];
    }
  }
  return firstStray;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool marked = bytes.starts_with(kByteOrderMark);
  const std::string_view afterMark = bytes.substr(marked ? kByteOrderMark.size() : 0);

  const zizu::EncodedSource result = zizu::EncodeSource(bytes);
  FUZZ_CHECK(OnlyDigitsAndLineEnds(result.encoded));

  zizu::LineReader source(afterMark);
  zizu::LineReader encoded(result.encoded);
  std::vector<zizu::StrayCharacter> strays;
  long strayLines = 0;
  std::string sourceLine;
  std::string encodedLine;
  do {
    source.ReadLine(sourceLine);
    FUZZ_CHECK(sourceLine.find_first_of("\r\n\x1A") == std::string::npos);
    encoded.ReadLine(encodedLine);
    FUZZ_CHECK(encodedLine.size() % 2 == 0);
    const std::string decoded = zizu::HexDecodeLine(encodedLine);
    std::u32string codes;
    // The line as it stands decides whether it is UTF-8 (a NUL inside a sequence breaks it); then
    // its NUL bytes, which are no text, are left out.
    const bool utf8 = DecodeUtf8(sourceLine, codes);
    std::erase(sourceLine, '\0');
    const char32_t stray = utf8 ? CheckUtf8Line(sourceLine, decoded) : 0;
    if (!utf8) FUZZ_CHECK(decoded == sourceLine);
    if (stray != 0 && strayLines++ < static_cast<long>(zizu::EncodedSource::kStrayLinesShown)) {
      strays.push_back({source.LineNumber(), stray});
    }
    FUZZ_CHECK(encoded.AtEnd() == source.AtEnd());
  } while (!source.AtEnd());

  FUZZ_CHECK(result.strayLines == strayLines);
  FUZZ_CHECK(result.strays.size() == strays.size());
  for (std::size_t i = 0; i < strays.size(); ++i) {
    FUZZ_CHECK(result.strays[i].line == strays[i].line);
    FUZZ_CHECK(result.strays[i].codePoint == strays[i].codePoint);
  }
  // The source check reads a file in chunks: where they end changes none of its findings, and it
  // gives at most kFindingsShown of them and one that says how many more. The last byte chooses
  // the kind of source and the chunks' size (from 1 byte up), so that each input checks one of
  // each.
  {
    constexpr zizu::SourceKind kKinds[] = {zizu::SourceKind::Words, zizu::SourceKind::SoundGroups,
                                           zizu::SourceKind::Places};
    const unsigned last = size == 0 ? 0 : data[size - 1];
    const zizu::SourceKind kind = kKinds[last % 3];
    constexpr std::size_t kCuts[] = {1, 2, 3, 5, 8, 13, 64, 509};
    const std::size_t cut = kCuts[(last / 3) % std::size(kCuts)];
    const auto check = [&](std::size_t chunk) {
      std::vector<std::string> lines;
      zizu::CheckSource(
          kind, "bron.csv",
          [&](const auto& take) {
            for (std::size_t i = 0; i < bytes.size(); i += chunk) take(bytes.substr(i, chunk));
          },
          [&](const zizu::SourceFinding& finding) { lines.push_back(zizu::FindingLine(finding)); });
      return lines;
    };
    const std::vector<std::string> whole = check(bytes.size() + 1);
    FUZZ_CHECK(whole.size() <= static_cast<std::size_t>(zizu::kFindingsShown) + 1);
    FUZZ_CHECK(check(cut) == whole);
  }

  const std::string message = zizu::StrayCharacterMessage("bron.csv", result);
  FUZZ_CHECK(message.empty() == (strayLines == 0));
  FUZZ_CHECK(message.empty() || message.starts_with("\"bron.csv\""));
  return 0;
}

#include "store/source_conversion.h"

#include <utility>

#include "store/code_page.h"
#include "store/errors.h"
#include "store/line_codec.h"
#include "store/line_reader.h"
#include "store/text_file.h"

namespace zizu {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Turns one line of valid UTF-8 into Windows-1252 in `out`, with "?" for each character that it
// cannot hold; `strays` gets those characters.
void Utf8LineToCp1252(std::string_view line, std::string& out, std::vector<char32_t>& strays) {
  out.clear();
  std::size_t pos = 0;
  char32_t codePoint = 0;
  // The caller has already passed the line through IsUtf8, so NextUtf8 does not fail halfway and
  // drop the rest.
  while (pos < line.size() && NextUtf8(line, pos, codePoint)) {
    char byte = '?';
    if (!Cp1252Byte(codePoint, byte)) strays.push_back(codePoint);
    out += byte;
  }
}

// Tests the whole line before any of it is converted; an empty line counts as UTF-8.
bool IsUtf8(std::string_view text) {
  std::size_t pos = 0;
  char32_t codePoint = 0;
  while (pos < text.size()) {
    if (!NextUtf8(text, pos, codePoint)) return false;
  }
  return true;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view sourceBytes) {
  if (sourceBytes.starts_with(kByteOrderMark)) sourceBytes.remove_prefix(kByteOrderMark.size());
  return sourceBytes;
}

SourceLineReader::SourceLineReader(std::string_view sourceBytes)
    : reader_(WithoutByteOrderMark(sourceBytes)) {}

void SourceLineReader::ReadLine(std::string& line, std::vector<char32_t>& strays) {
  strays.clear();
  // No line end falls inside a UTF-8 sequence, so each line is UTF-8 or not on its own.
  reader_.ReadLine(raw_);
  if (IsUtf8(raw_)) {
    Utf8LineToCp1252(raw_, line, strays);
  } else {
    // Swapping avoids a copy; `strays` stays empty, since every byte is kept as it is.
    line.swap(raw_);
  }
}

std::string CodePointName(char32_t codePoint) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  // Takes the lowest four bits first and puts each digit in front; the size test pads with zeros,
  // so 0xE9 gives 9, E, 0, 0 and reads "U+00E9".
  for (char32_t rest = codePoint; rest != 0 || digits.size() < 4; rest >>= 4) {
    digits.insert(digits.begin(), kDigits[rest & 0xF]);
  }
  return "U+" + digits;
}

EncodedSource EncodeSource(std::string_view sourceBytes) {
  EncodedSource result;
  // Two digits per byte, with a source LF's share paying for its CR LF; the extra 2 serve a last
  // line without LF. "ab\nc" reserves 10 and fills 10.
  result.encoded.reserve(2 * sourceBytes.size() + 2);
  result.plain.reserve(sourceBytes.size() + 1);
  SourceLineReader reader(sourceBytes);
  std::string text;
  std::vector<char32_t> strays;
  // The body runs before the end is tested, so an empty source still gives one line.
  do {
    reader.ReadLine(text, strays);
    HexEncodeLineTo(text, result.encoded);
    result.encoded += "\r\n";
    result.plain.append(text).push_back('\n');
    // The count goes up for every line with strays, listed or not: with seven such lines, five are
    // listed and strayLines is 7.
    if (!strays.empty() &&
        result.strayLines++ < static_cast<long>(EncodedSource::kStrayLinesShown)) {
      result.strays.push_back({reader.LineNumber(), strays.front()});
    }
  } while (!reader.AtEnd());
  const std::string_view textPart = sourceBytes.substr(0, sourceBytes.find('\x1A'));
  for (std::size_t cr = textPart.find('\r'); cr != std::string_view::npos;
       cr = textPart.find('\r', cr + 1)) {
    // The size test must come first, as a CR may be the last byte. "a\rb\r\n" counts one.
    if (cr + 1 == textPart.size() || textPart[cr + 1] != '\n') ++result.loneCarriageReturns;
  }
  return result;
}

std::string StrayCharacterMessage(const std::filesystem::path& source,
                                  const EncodedSource& result) {
  if (result.strayLines == 0) return {};
  std::string message = FilePlace(source) +
                        ": tekens die niet in Windows-1252 passen zijn vervangen door \"?\"; de "
                        "rest is geladen.";
  for (const StrayCharacter& stray : result.strays) {
    message += "\nregel ";
    message += std::to_string(stray.line);
    message += ": ";
    // A control character is shown by its code alone.
    if (stray.codePoint >= 0xA0) {
      message += '"';
      AppendUtf8(stray.codePoint, message);
      message += "\" ";
    }
    message += '(';
    message += CodePointName(stray.codePoint);
    message += ')';
  }
  const long more = result.strayLines - static_cast<long>(result.strays.size());
  if (more > 0) {
    message += "\nen nog " + std::to_string(more) + (more == 1 ? " regel" : " regels") +
               " met zulke tekens.";
  }
  return message;
}

std::string ConvertSourceFile(const std::filesystem::path& source,
                              const std::filesystem::path& target, EncodedSource* kept) {
  std::error_code error;
  if (!std::filesystem::exists(source, error)) return {};
  EncodedSource result = EncodeSource(ReadWholeFile(source));
  WriteWholeFile(target, result.encoded);
  std::string message = StrayCharacterMessage(source, result);
  if (kept != nullptr) {
    result.encoded.clear();
    *kept = std::move(result);
  }
  return message;
}

}  // namespace zizu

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

// The part of the bytes that the line reader will see: all before the first byte 26.
std::string_view TextPart(std::string_view bytes) { return bytes.substr(0, bytes.find('\x1A')); }

struct Utf8Scan {
  bool valid = true;
  bool multiByte = false;
};

Utf8Scan ScanUtf8(std::string_view text) {
  Utf8Scan scan;
  std::size_t pos = 0;
  char32_t codePoint = 0;
  while (pos < text.size()) {
    if (!NextUtf8(text, pos, codePoint)) return {false, false};
    scan.multiByte = scan.multiByte || codePoint >= 0x80;
  }
  return scan;
}

// Turns one line of valid UTF-8 into Windows-1252 in `out`, with "?" for each character that it
// cannot hold; `strays` gets those characters.
void Utf8LineToCp1252(std::string_view line, std::string& out, std::vector<char32_t>& strays) {
  out.clear();
  std::size_t pos = 0;
  char32_t codePoint = 0;
  while (pos < line.size() && NextUtf8(line, pos, codePoint)) {
    char byte = '?';
    if (!Cp1252Byte(codePoint, byte)) strays.push_back(codePoint);
    out += byte;
  }
}

// The bytes of a source without the UTF-8 byte-order mark when it is read as UTF-8, and whether it
// is.
std::string_view SourceText(std::string_view sourceBytes, bool& utf8) {
  const bool marked = sourceBytes.starts_with(kByteOrderMark);
  const Utf8Scan scan = ScanUtf8(TextPart(sourceBytes.substr(marked ? kByteOrderMark.size() : 0)));
  utf8 = scan.valid && (marked || scan.multiByte);
  if (utf8 && marked) sourceBytes.remove_prefix(kByteOrderMark.size());
  return sourceBytes;
}

}  // namespace

SourceLineReader::SourceLineReader(std::string_view sourceBytes)
    : reader_(SourceText(sourceBytes, utf8_)) {}

void SourceLineReader::ReadLine(std::string& line, std::vector<char32_t>& strays) {
  strays.clear();
  if (!utf8_) {
    reader_.ReadLine(line);
    return;
  }
  // A valid UTF-8 source splits into valid lines: no line end falls inside a sequence.
  reader_.ReadLine(raw_);
  Utf8LineToCp1252(raw_, line, strays);
}

std::string CodePointName(char32_t codePoint) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  for (char32_t rest = codePoint; rest != 0 || digits.size() < 4; rest >>= 4) {
    digits.insert(digits.begin(), kDigits[rest & 0xF]);
  }
  return "U+" + digits;
}

EncodedSource EncodeSource(std::string_view sourceBytes) {
  EncodedSource result;
  result.encoded.reserve(2 * sourceBytes.size() + 2);
  result.plain.reserve(sourceBytes.size() + 1);
  SourceLineReader reader(sourceBytes);
  std::string text;
  std::vector<char32_t> strays;
  do {
    reader.ReadLine(text, strays);
    HexEncodeLineTo(text, result.encoded);
    result.encoded += "\r\n";
    result.plain.append(text).push_back('\n');
    if (!strays.empty() &&
        result.strayLines++ < static_cast<long>(EncodedSource::kStrayLinesShown)) {
      result.strays.push_back({reader.LineNumber(), strays.front()});
    }
  } while (!reader.AtEnd());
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
                              const std::filesystem::path& target, std::string* plain) {
  std::error_code error;
  if (!std::filesystem::exists(source, error)) return {};
  EncodedSource result = EncodeSource(ReadWholeFile(source));
  WriteWholeFile(target, result.encoded);
  if (plain != nullptr) *plain = std::move(result.plain);
  return StrayCharacterMessage(source, result);
}

std::u16string DecodeSourceText(std::string_view sourceBytes) {
  const bool marked = sourceBytes.starts_with(kByteOrderMark);
  const std::string_view text = TextPart(sourceBytes.substr(marked ? kByteOrderMark.size() : 0));
  const Utf8Scan scan = ScanUtf8(text);
  std::u16string decoded;
  if (scan.valid && (marked || scan.multiByte) && Utf8ToU16(text, decoded)) return decoded;
  return Cp1252ToU16(TextPart(sourceBytes));
}

}  // namespace zizu

#include "store/source_conversion.h"

#include <vector>

#include "store/code_page.h"
#include "store/errors.h"
#include "store/line_codec.h"
#include "store/text_file.h"

namespace zizu {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kBufferSlots = 75000;

// The part of the bytes that the line reader will see: all before the first byte 26.
std::string_view TextPart(std::string_view bytes) { return bytes.substr(0, bytes.find('\x1A')); }

bool HoldsMultiByteUtf8(std::string_view text) {
  bool multiByte = false;
  std::size_t pos = 0;
  char32_t codePoint = 0;
  while (pos < text.size()) {
    if (!NextUtf8(text, pos, codePoint)) return false;
    multiByte = multiByte || codePoint >= 0x80;
  }
  return multiByte;
}

std::string Prefix(const std::string& name, long line) { return FilePlace(name, line) + ": "; }

std::string CodeName(char32_t codePoint) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  for (char32_t rest = codePoint; rest != 0 || digits.size() < 4; rest >>= 4) {
    digits.insert(digits.begin(), kDigits[rest & 0xF]);
  }
  return "U+" + digits;
}

// Turns one UTF-8 line into ISO 8859-1 in `out`; throws for an invalid sequence or a character
// above U+00FF.
void Utf8LineToLatin1(std::string_view line, const std::string& name, long lineNumber,
                      std::string& out) {
  out.clear();
  std::size_t pos = 0;
  char32_t codePoint = 0;
  while (pos < line.size()) {
    if (!NextUtf8(line, pos, codePoint)) {
      throw ConversionError(Prefix(name, lineNumber) +
                                "de tekst begint met het UTF-8-kenmerk maar is geen geldige "
                                "UTF-8; het gecodeerde bestand is niet vernieuwd.",
                            name, lineNumber);
    }
    if (codePoint > 0xFF) {
      std::string shown;
      AppendUtf8(codePoint, shown);
      throw ConversionError(Prefix(name, lineNumber) + "het teken \"" + shown + "\" (" +
                                CodeName(codePoint) +
                                ") past niet in ISO 8859-1; het gecodeerde bestand is niet "
                                "vernieuwd.",
                            name, lineNumber);
    }
    out += static_cast<char>(codePoint);
  }
}

}  // namespace

std::string EncodeSource(std::string_view sourceBytes, const std::string& name) {
  const bool marked = sourceBytes.starts_with(kByteOrderMark);
  if (marked) sourceBytes.remove_prefix(kByteOrderMark.size());
  const bool utf8 = marked || HoldsMultiByteUtf8(TextPart(sourceBytes));

  // The lines are all read (and checked) before anything is encoded; the buffer starts with room
  // for 75,000 lines and grows for a larger source.
  std::vector<std::string> lines;
  lines.reserve(kBufferSlots);
  std::size_t encodedSize = 0;
  LineReader reader(sourceBytes);
  std::string line;
  do {
    reader.ReadLine(line);
    lines.emplace_back();
    if (utf8) {
      Utf8LineToLatin1(line, name, reader.LineNumber(), lines.back());
    } else {
      lines.back() = line;
    }
    encodedSize += 2 * lines.back().size() + 2;
  } while (!reader.AtEnd());

  std::string encoded;
  encoded.reserve(encodedSize);
  for (const std::string& text : lines) {
    HexEncodeLineTo(text, encoded);
    encoded += "\r\n";
  }
  return encoded;
}

void ConvertSourceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
  if (!FileExists(source)) return;
  const std::string encoded = EncodeSource(ReadWholeFile(source), source.filename().string());
  WriteWholeFile(target, encoded);
}

}  // namespace zizu

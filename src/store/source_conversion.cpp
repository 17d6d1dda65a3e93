#include "store/source_conversion.h"

#include <algorithm>
#include <utility>

#include "store/code_page.h"
#include "store/errors.h"
#include "store/line_codec.h"
#include "store/line_reader.h"
#include "store/text_file.h"

namespace zizu {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// How much of a file's start tells whether it is UTF-16.
constexpr std::size_t kUtf16Sniff = 4096;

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

SourceDecoder::SourceDecoder(Take take) : take_(std::move(take)), splitter_(*this) {}

void SourceDecoder::Feed(std::string_view chunk) {
  if (!started_) {
    // The byte-order mark is dropped however the chunks cut it.
    while (!chunk.empty() && held_.size() < kByteOrderMark.size() &&
           kByteOrderMark.starts_with(held_ + chunk.front())) {
      held_ += chunk.front();
      chunk.remove_prefix(1);
    }
    if (chunk.empty() && held_.size() < kByteOrderMark.size()) return;
    started_ = true;
    if (held_ != kByteOrderMark) Split(held_);
  }
  Split(chunk);
}

void SourceDecoder::Split(std::string_view bytes) {
  for (const char c : bytes) {
    if (ended_) break;
    if (pendingCr_ && c != '\n') ++summary_.loneCarriageReturns;
    pendingCr_ = c == '\r';
    if (c == '\x1A') ended_ = true;
  }
  splitter_.Feed(bytes);
}

void SourceDecoder::Finish() {
  if (!started_) {
    started_ = true;
    if (held_ != kByteOrderMark) Split(held_);
  }
  // A CR at the very end ends no line either.
  if (pendingCr_ && !ended_) ++summary_.loneCarriageReturns;
  pendingCr_ = false;
  splitter_.Finish();
}

void SourceDecoder::EndLine() {
  ++lineNumber_;
  strays_.clear();
  // No line end falls inside a UTF-8 sequence, so each line is UTF-8 or not on its own.
  if (IsUtf8(raw_)) {
    Utf8LineToCp1252(raw_, text_, strays_);
  } else {
    text_.swap(raw_);
  }
  raw_.clear();
  if (text_.find('\0') != std::string::npos) {
    std::erase(text_, '\0');
    if (summary_.nulLines++ == 0) summary_.firstNulLine = lineNumber_;
  }
  if (!strays_.empty() &&
      summary_.strayLines++ < static_cast<long>(SourceSummary::kStrayLinesShown)) {
    summary_.strays.push_back({lineNumber_, strays_.front()});
  }
  if (!text_.empty()) summary_.holdsText = true;
  take_(text_, lineNumber_);
}

bool LooksLikeUtf16(std::string_view start) {
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return true;
  const std::size_t units = std::min(start.size(), kUtf16Sniff) / 2;
  if (units == 0) return false;
  std::size_t nulFirst = 0;
  std::size_t nulSecond = 0;
  for (std::size_t i = 0; i < units; ++i) {
    if (start[2 * i] == '\0') ++nulFirst;
    if (start[2 * i + 1] == '\0') ++nulSecond;
  }
  const std::size_t more = std::max(nulFirst, nulSecond);
  const std::size_t fewer = std::min(nulFirst, nulSecond);
  return 2 * more >= units && 8 * fewer <= more;
}

std::string Utf16Message(const std::filesystem::path& source) {
  return source.filename().string() +
         " is opgeslagen als UTF-16; sla het op als UTF-8 of Windows-1252";
}

void DecodeSourceFile(const std::filesystem::path& source, SourceDecoder& decoder) {
  bool first = true;
  ReadFileInChunks(source, [&](std::string_view chunk) {
    if (first && LooksLikeUtf16(chunk)) {
      throw SourceEncodingError(Utf16Message(source) + ".", source);
    }
    first = false;
    decoder.Feed(chunk);
  });
  decoder.Finish();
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
  SourceDecoder decoder([&result](std::string_view text, long) {
    HexEncodeLineTo(text, result.encoded);
    result.encoded += "\r\n";
    result.plain.append(text).push_back('\n');
  });
  decoder.Feed(sourceBytes);
  decoder.Finish();
  static_cast<SourceSummary&>(result) = decoder.Summary();
  return result;
}

std::string StrayCharacterMessage(const std::filesystem::path& source,
                                  const SourceSummary& result) {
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

std::string NulByteMessage(const std::filesystem::path& source, const SourceSummary& result) {
  if (result.nulLines == 0) return {};
  if (result.nulLines == 1) {
    return FilePlace(source, result.firstNulLine) +
           ": het teken NUL (U+0000) is geen tekst en is weggelaten.";
  }
  return FilePlace(source) + ": " + std::to_string(result.nulLines) +
         " regels bevatten het teken NUL (U+0000), dat geen tekst is, de eerste op regel " +
         std::to_string(result.firstNulLine) + "; het is overal weggelaten.";
}

std::string ConvertSourceFile(const std::filesystem::path& source,
                              const std::filesystem::path& target, SourceSummary* summary,
                              std::string* plain) {
  std::error_code error;
  if (!std::filesystem::exists(source, error)) return {};
  // Read before the target is touched: a source that is no file, cannot be read or is UTF-16
  // leaves it as it is.
  if (LooksLikeUtf16(ReadFileStart(source, kUtf16Sniff))) {
    throw SourceEncodingError(Utf16Message(source) + ".", source);
  }
  SourceSummary found;
  WriteFileFrom(target, [&](const std::function<void(std::string_view)>& write) {
    // The encoded lines go out in pieces of about this size.
    constexpr std::size_t kPiece = 1 << 16;
    std::string piece;
    piece.reserve(kPiece + 256);
    bool keep = plain != nullptr;
    if (keep) plain->clear();
    SourceDecoder decoder([&](std::string_view text, long) {
      if (keep) {
        if (plain->size() + text.size() < kPlainKept) {
          plain->append(text).push_back('\n');
        } else {
          keep = false;
          std::string().swap(*plain);
        }
      }
      // A long line goes out in slices, so that its encoded form is never held whole.
      for (std::size_t at = 0; at < text.size(); at += kPiece / 2) {
        HexEncodeLineTo(text.substr(at, kPiece / 2), piece);
        if (piece.size() >= kPiece) {
          write(piece);
          piece.clear();
        }
      }
      piece += "\r\n";
    });
    DecodeSourceFile(source, decoder);
    write(piece);
    found = decoder.Summary();
  });
  std::string message = StrayCharacterMessage(source, found);
  if (const std::string nul = NulByteMessage(source, found); !nul.empty()) {
    if (!message.empty()) message += '\n';
    message += nul;
  }
  if (summary != nullptr) *summary = std::move(found);
  return message;
}

}  // namespace zizu

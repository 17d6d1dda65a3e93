#include "pad/pad_text.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

#include "store/code_page.h"
#include "verse/verse.h"

namespace zizu {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLetter(char16_t c) { return !U16_IS_SURROGATE(c) && u_isalpha(c); }

bool IsApostrophe(char16_t c) { return c == u'\'' || c == u'\u2019'; }

// The end of the word that `pos` stands in or at the start of; `pos` itself when none does.
std::size_t WordEnd(std::u16string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size()) {
    const bool inside = IsApostrophe(text[end]) && end > 0 && IsLetter(text[end - 1]) &&
                        end + 1 < text.size() && IsLetter(text[end + 1]);
    if (!IsLetter(text[end]) && !inside) break;
    ++end;
  }
  return end;
}

// The last word of text[from, end), looked for line by line from the end.
std::u16string LastWordBetween(std::u16string_view text, std::size_t from, std::size_t end) {
  while (end > from) {
    const std::size_t lineEnd = end;
    const std::size_t breakAt = text.find_last_of(u"\n\r", end - 1);
    const std::size_t lineStart =
        breakAt == std::u16string_view::npos || breakAt < from ? from : breakAt + 1;
    const std::u16string_view word = LastWord(text.substr(lineStart, lineEnd - lineStart));
    if (!word.empty()) return std::u16string(word);
    end = lineStart > from ? lineStart - 1 : from;
  }
  return {};
}

bool IsValidUtf8(std::string_view bytes, bool& multiByte) {
  std::size_t pos = 0;
  char32_t codePoint = 0;
  multiByte = false;
  while (pos < bytes.size()) {
    if (!NextUtf8(bytes, pos, codePoint)) return false;
    multiByte = multiByte || codePoint >= 0x80;
  }
  return true;
}

}  // namespace

std::u16string RhymeWordAt(std::u16string_view text, std::size_t selectionStart,
                           std::size_t selectionEnd) {
  selectionEnd = std::min(selectionEnd, text.size());
  selectionStart = std::min(selectionStart, selectionEnd);
  if (selectionStart < selectionEnd) {
    std::u16string word = LastWordBetween(text, selectionStart, selectionEnd);
    if (!word.empty()) return word;
  }
  return LastWordBetween(text, 0, WordEnd(text, selectionEnd));
}

std::u16string InsertionText(std::u16string_view text, std::size_t position,
                             std::u16string_view word) {
  position = std::min(position, text.size());
  const char16_t before = position == 0 ? u'\n' : text[position - 1];
  const bool bare = before == u'\n' || before == u'\r' || before == u' ' || before == u'\t' ||
                    before == u'\u2029';
  std::u16string out(bare ? u"" : u" ");
  return out.append(word);
}

DecodedText DecodeTextFile(std::string_view bytes) {
  const bool marked = bytes.starts_with(kByteOrderMark);
  bool multiByte = false;
  const bool valid = IsValidUtf8(bytes.substr(marked ? kByteOrderMark.size() : 0), multiByte);
  std::u16string raw;
  if (valid && (marked || multiByte)) {
    Utf8ToU16(bytes.substr(marked ? kByteOrderMark.size() : 0), raw);
  } else {
    raw = Cp1252ToU16(bytes);
  }
  DecodedText result;
  const std::size_t firstEnd = raw.find_first_of(u"\r\n");
  result.crlf = firstEnd != std::u16string::npos && raw.compare(firstEnd, 2, u"\r\n") == 0;
  result.text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != u'\r') {
      result.text += raw[i];
    } else if (i + 1 >= raw.size() || raw[i + 1] != u'\n') {
      result.text += u'\n';
    }
  }
  return result;
}

std::string EncodeTextFile(std::u16string_view text, bool crlf) {
  const std::string utf8 = U16ToUtf8(text);
  if (!crlf) return utf8;
  std::string out;
  out.reserve(utf8.size() + utf8.size() / 16);
  for (const char c : utf8) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace zizu

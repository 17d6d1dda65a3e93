/*
 * Turns the bytes of a text file into UTF-16 text with '\n' as line end, and back into bytes in
 * the file's own encoding and line end. Decoding first settles one encoding for the whole file,
 * then converts line by line and notes what saving would change. The format it finds is what
 * EncodeTextFile takes later; if a character does not fit Windows-1252, that function writes UTF-8
 * instead and says so in its result. The last two functions put these outcomes into Dutch
 * sentences for the user.
 */
#include "pad/text_codec.h"

#include <cstdio>
#include <initializer_list>

#include "store/code_page.h"

namespace zizu {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One line of a file's bytes: what it holds and what ended it ("", "\n", "\r" or "\r\n").
struct Line {
  std::string_view content;
  std::string_view end;
};

// The line that starts at bytes[pos]; moves pos past its end.
Line NextLine(std::string_view bytes, std::size_t& pos) {
  const std::size_t start = pos;
  const std::size_t stop = bytes.find_first_of("\r\n", start);
  // The last line may have no line end; its `end` is then empty, which DecodeTextFile takes as the
  // sign to stop.
  if (stop == std::string_view::npos) {
    pos = bytes.size();
    return {bytes.substr(start), {}};
  }
  // compare cuts the range off at the end of the bytes, so a lone "\r" as the last byte counts as
  // an end of size 1.
  const std::size_t endSize = bytes.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
  pos = stop + endSize;
  return {bytes.substr(start, stop - start), bytes.substr(stop, endSize)};
}

// Ascii is kept apart from Utf8 because such a line reads the same in both encodings and so
// decides nothing.
enum class LineKind { Ascii, Utf8, NotUtf8 };

LineKind Classify(std::string_view line) {
  LineKind kind = LineKind::Ascii;
  std::size_t pos = 0;
  char32_t codePoint = 0;
  while (pos < line.size()) {
    if (static_cast<unsigned char>(line[pos]) < 0x80) {
      ++pos;
    } else if (NextUtf8(line, pos, codePoint)) {
      kind = LineKind::Utf8;
    } else {
      // One bad sequence settles the line, even after valid ones: the line is later converted as a
      // whole, in one encoding.
      return LineKind::NotUtf8;
    }
  }
  return kind;
}

// One UTF-8 line is enough to read a file as UTF-8: a Windows-1252 text almost never holds a
// valid multi-byte sequence, while a UTF-8 file edited in a Windows-1252 program may hold a few
// lines that are not UTF-8.
TextEncoding FileEncoding(std::string_view body, bool marked) {
  if (marked) return TextEncoding::Utf8WithMark;
  bool ascii = true;
  for (std::size_t pos = 0; pos < body.size();) {
    const LineKind kind = Classify(NextLine(body, pos).content);
    if (kind == LineKind::Utf8) return TextEncoding::Utf8;
    ascii = ascii && kind == LineKind::Ascii;
  }
  // Reached when no line was valid UTF-8 with a multi-byte character. Pure ASCII, an empty file
  // included, counts as UTF-8; one line with other bytes makes the file Windows-1252.
  return ascii ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

void Note(TextNotice& notice, std::size_t line) {
  // Only the first kLinesKept numbers are stored, but `count` goes on, so LineList can tell how
  // many more there were.
  if (notice.lines.size() < TextNotice::kLinesKept) notice.lines.push_back(line);
  ++notice.count;
}

// Windows-1252 has none of these characters, so only lines read as UTF-8 are searched for them.
bool IsSeparator(char16_t c) { return c == u'\u2029' || c == u'\uFDD0' || c == u'\uFDD1'; }

// Appends a UTF-8 line's characters, each separator as a line end of its own.
void AppendSplitting(std::u16string_view line, std::u16string& text, std::size_t& lineNumber,
                     TextNotice& separators) {
  for (const char16_t c : line) {
    if (IsSeparator(c)) {
      Note(separators, lineNumber++);
      text += u'\n';
    } else {
      text += c;
    }
  }
}

void AppendCp1252(std::string_view line, std::u16string& text) {
  for (const char byte : line) text += Cp1252Char(byte);
}

LineEnd LineEndOf(std::string_view end) {
  if (end == "\r\n") return LineEnd::CrLf;
  // A file without any line end comes here with an empty `end` and gets Lf.
  return end == "\r" ? LineEnd::Cr : LineEnd::Lf;
}

std::string_view LineEndBytes(LineEnd end) {
  switch (end) {
    case LineEnd::CrLf:
      return "\r\n";
    case LineEnd::Cr:
      return "\r";
    case LineEnd::Lf:
      break;
  }
  return "\n";
}

// The code point at text[i] (a surrogate on its own when unpaired); moves i past it.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
  const char32_t unit = text[i++];
  if (unit >= 0xD800 && unit <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 &&
      text[i] <= 0xDFFF) {
    // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (text[i++] - 0xDC00);
  }
  return unit;
}

void AppendUtf8Text(std::u16string_view text, LineEnd lineEnd, std::string& out) {
  const std::string_view end = LineEndBytes(lineEnd);
  for (std::size_t i = 0; i < text.size();) {
    const char32_t codePoint = NextCodePoint(text, i);
    // '\n' is the one line end the decoded text has, so this is where the file's own line end
    // comes back.
    if (codePoint == U'\n') {
      out += end;
    } else {
      AppendUtf8(codePoint, out);
    }
  }
}

// False, with the first character that does not fit in `unfitting`, when one does not fit.
bool AppendCp1252Text(std::u16string_view text, LineEnd lineEnd, std::string& out,
                      char32_t& unfitting) {
  const std::string_view end = LineEndBytes(lineEnd);
  for (std::size_t i = 0; i < text.size();) {
    const char32_t codePoint = NextCodePoint(text, i);
    char byte = 0;
    if (codePoint == U'\n') {
      out += end;
    } else if (Cp1252Byte(codePoint, byte)) {
      out += byte;
    } else {
      // What was converted so far stays in `out`; the caller has to clear it before trying another
      // encoding.
      unfitting = codePoint;
      return false;
    }
  }
  return true;
}

// Widens byte by byte, which is right only for ASCII, such as the digits and codes passed here.
std::u16string Ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

// "3", "3 en 7", "3, 5 en 7", "1, 2, … 10 en 5 meer".
std::u16string LineList(const TextNotice& notice) {
  std::vector<std::u16string> items;
  for (const std::size_t line : notice.lines) items.push_back(Ascii(std::to_string(line)));
  if (notice.count > notice.lines.size()) {
    // The remainder goes in as a last item, so the loop below puts " en " before it: with 10 of 15
    // lines kept the list ends in "en 5 meer".
    items.push_back(Ascii(std::to_string(notice.count - notice.lines.size())) + u" meer");
  }
  std::u16string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) list += i + 1 == items.size() ? u" en " : u", ";
    list += items[i];
  }
  return list;
}

std::u16string LineEndName(LineEnd end) {
  switch (end) {
    case LineEnd::CrLf:
      return u"CR LF";
    case LineEnd::Cr:
      return u"alleen CR";
    case LineEnd::Lf:
      break;
  }
  return u"LF";
}

std::u16string NoticeText(const TextNotice& notice, const TextFormat& format) {
  // Singular or plural follows the full count, not the number of lines listed.
  const bool one = notice.count == 1;
  std::u16string text = u"Regel " + LineList(notice);
  switch (notice.kind) {
    case TextNoticeKind::NotUtf8Lines:
      return text + (one ? u" was geen UTF-8 en is" : u" waren geen UTF-8 en zijn") +
             u" gelezen als Windows-1252; bij opslaan wordt het bestand UTF-8.";
    case TextNoticeKind::MixedLineEnds:
      return text + (one ? u" eindigde" : u" eindigden") +
             u" anders dan de eerste regel; bij opslaan krijgt elke regel het regeleinde van de "
             u"eerste (" +
             LineEndName(format.lineEnd) + u").";
    case TextNoticeKind::SeparatorLineEnds:
      break;
  }
  return text + (one ? u" eindigde" : u" eindigden") +
         u" op een scheidingsteken (U+2029, U+FDD0 of U+FDD1); dat is nu een gewoon regeleinde, "
         u"ook bij opslaan.";
}

}  // namespace

DecodedText DecodeTextFile(std::string_view bytes) {
  DecodedText result;
  // A NUL byte only sets the flag; decoding goes on, and DecodeNoticeTexts turns the flag into a
  // message.
  result.binary = bytes.find('\0') != std::string_view::npos;
  const bool marked = bytes.starts_with(kByteOrderMark);
  // The mark is cut off here, so it does not end up in the text; the encoding remembers it for
  // saving.
  const std::string_view body = bytes.substr(marked ? kByteOrderMark.size() : 0);
  result.format.encoding = FileEncoding(body, marked);
  const bool utf8 = result.format.encoding != TextEncoding::Windows1252;

  TextNotice notUtf8{TextNoticeKind::NotUtf8Lines, {}, 0};
  TextNotice mixed{TextNoticeKind::MixedLineEnds, {}, 0};
  TextNotice separators{TextNoticeKind::SeparatorLineEnds, {}, 0};
  std::string_view firstEnd;
  std::size_t lineNumber = 1;
  std::u16string decoded;
  result.text.reserve(body.size());
  for (std::size_t pos = 0; pos < body.size();) {
    const Line line = NextLine(body, pos);
    // In a UTF-8 file a line that does not convert is read as Windows-1252 and noted. In a
    // Windows-1252 file that is the normal path, without a notice.
    if (utf8 && Utf8ToU16(line.content, decoded)) {
      AppendSplitting(decoded, result.text, lineNumber, separators);
    } else {
      if (utf8) Note(notUtf8, lineNumber);
      AppendCp1252(line.content, result.text);
    }
    // Leaves before a '\n' is added, so a file whose last line has no line end does not gain one.
    if (line.end.empty()) break;
    if (firstEnd.empty()) {
      // The first line end becomes the file's; each later one is compared with it, and "\r\n"
      // differs from a lone "\n" or "\r".
      firstEnd = line.end;
    } else if (line.end != firstEnd) {
      Note(mixed, lineNumber);
    }
    result.text += u'\n';
    ++lineNumber;
  }
  result.format.lineEnd = LineEndOf(firstEnd);
  for (TextNotice* notice : {&notUtf8, &mixed, &separators}) {
    // Each kind gives at most one notice, in this fixed order, and none when no line was counted.
    if (notice->count > 0) result.notices.push_back(std::move(*notice));
  }
  return result;
}

EncodedText EncodeTextFile(std::u16string_view text, const TextFormat& format) {
  EncodedText result;
  result.format = format;
  // A first estimate of one byte per unit and an eighth extra; the string still grows when the
  // text needs more.
  result.bytes.reserve(text.size() + text.size() / 8);
  if (format.encoding == TextEncoding::Windows1252) {
    if (AppendCp1252Text(text, format.lineEnd, result.bytes, result.unfitting)) return result;
    // The whole text is encoded again from the start, so the result does not mix two encodings.
    // The changed format tells the caller what the bytes now are; the line end stays as asked.
    result.utf8Instead = true;
    result.format.encoding = TextEncoding::Utf8;
    result.bytes.clear();
  }
  // Tests the format asked for, so the fallback from Windows-1252 is written without a mark.
  if (format.encoding == TextEncoding::Utf8WithMark) result.bytes += kByteOrderMark;
  AppendUtf8Text(text, format.lineEnd, result.bytes);
  return result;
}

std::vector<std::u16string> DecodeNoticeTexts(const DecodedText& file) {
  // For a binary file this message replaces all other notices.
  if (file.binary) {
    return {
        u"Dit is geen tekstbestand (het bevat NUL-bytes); het werkblad opent het niet, zodat het "
        u"niet beschadigd raakt."};
  }
  std::vector<std::u16string> texts;
  for (const TextNotice& notice : file.notices) texts.push_back(NoticeText(notice, file.format));
  return texts;
}

std::u16string EncodeNoticeText(const EncodedText& saved) {
  if (!saved.utf8Instead) return {};
  char code[16];
  // Pads to at least four digits and prints more when needed, as in U+1F600; the buffer has room
  // for the longest value.
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(saved.unfitting));
  std::u16string character = Ascii(code);
  // A control character or a lone surrogate cannot be shown; its code says which it is.
  const bool shown =
      saved.unfitting > 0x9F && (saved.unfitting < 0xD800 || saved.unfitting > 0xDFFF);
  // An ł, for example, appears as „ł” (U+0142), while a lone surrogate appears by its code only.
  if (shown) {
    std::string utf8;
    AppendUtf8(saved.unfitting, utf8);
    std::u16string quoted;
    Utf8ToU16(utf8, quoted);
    character = u"„" + quoted + u"” (" + character + u")";
  }
  return u"Het teken " + character +
         u" past niet in Windows-1252; daarom is het bestand opgeslagen als UTF-8.";
}

}  // namespace zizu

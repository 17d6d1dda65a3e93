/*
 * Checks that opening a text file and saving it again gives back the same bytes, or else that a
 * notice tells what changes. DecodeTextFile turns bytes into text with LF line ends, a format and
 * notices; EncodeTextFile takes that text and format back to bytes. The format therefore has to
 * travel with the text, as it holds the encoding and line end to restore. The other tests fix the
 * line numbers and wording of the notices, and the change to UTF-8 when a character does not fit
 * Windows-1252.
 */
#include "pad/text_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace zizu {
namespace {

using Kinds = std::vector<TextNoticeKind>;
constexpr TextNoticeKind kNotUtf8 = TextNoticeKind::NotUtf8Lines;
constexpr TextNoticeKind kMixed = TextNoticeKind::MixedLineEnds;
constexpr TextNoticeKind kSeparators = TextNoticeKind::SeparatorLineEnds;

// Every byte but NUL once, in a scrambled order, with CR and LF apart (each a line end of its
// own kind) or as one CR LF.
std::string EveryByte(bool crLfTogether) {
  std::string bytes;
  for (unsigned i = 0; i < 256; ++i) {
    // 97 is odd and so shares no factor with 256, which makes i * 97 + 13 reach each byte value
    // exactly once. CR comes at i = 0 and LF at i = 29, so they never touch.
    const char byte = static_cast<char>((i * 97 + 13) % 256);
    if (byte == '\0' || (crLfTogether && (byte == '\r' || byte == '\n'))) continue;
    bytes += byte;
  }
  // NUL, CR and LF were skipped, so 253 bytes are left and the pair goes in at offset 126.
  if (crLfTogether) bytes.insert(bytes.size() / 2, "\r\n");
  return bytes;
}

// The bytes with the later of CR and LF written as the earlier: a mixed file saved.
std::string SecondLineEndAsFirst(std::string bytes) {
  // Both bytes must occur, or the index would be past the end, and once each, as one byte is
  // changed. With EveryByte(false), CR is at 0 and LF at 29, so byte 29 becomes CR.
  const std::size_t cr = bytes.find('\r');
  const std::size_t lf = bytes.find('\n');
  bytes[std::max(cr, lf)] = bytes[std::min(cr, lf)];
  return bytes;
}

std::string StrayLines(int count) {
  std::string bytes = "zee\xC3\xABn\n";
  for (int i = 0; i < count; ++i) bytes += "zee\xEBn\nzee\n";
  return bytes;
}

TEST(TextCodecTest, OpenedAndSavedComesBackByteForByteOrAsTheNoticesSay) {
  // A byte that is not UTF-8 does not settle the encoding alone. "zee\xEBn" by itself is a
  // Windows-1252 file and is saved unchanged, but after a byte-order mark or beside a properly
  // encoded line the file stays UTF-8, and saving rewrites the stray line. A separator such as
  // U+2029 never sets the line end: in the row with all three notices the LF after it does, and
  // the separator is saved as LF too.
  const struct {
    const char* name;
    std::string in;
    std::optional<std::u16string> text = {};  // the pad's text; not checked when absent
    std::optional<std::string> out = {};      // the bytes saved; the same as `in` when absent
    Kinds notices = {};
    bool binary = false;
  } cases[] = {
      {.name = "no-break space", .in = "mien\xC2\xA0lief\n", .text = u"mien\u00A0lief\n"},
      {.name = "U+2028 inside a line", .in = "jaor\xE2\x80\xA8haor\n", .text = u"jaor\u2028haor\n"},
      {.name = "UTF-8", .in = "zee\xC3\xABn\n\xF0\x9F\x8E\xB5", .text = u"zeeën\n\U0001F3B5"},
      {.name = "UTF-8 with byte-order mark",
       .in = "\xEF\xBB\xBFzee\xC3\xABn\r\n",
       .text = u"zeeën\n"},
      {.name = "byte-order mark alone", .in = "\xEF\xBB\xBF", .text = u""},
      {.name = "plain ASCII", .in = "jaor\nhaor\n", .text = u"jaor\nhaor\n"},
      {.name = "empty", .in = "", .text = u""},
      {.name = "CR alone", .in = "jaor\rhaor\r", .text = u"jaor\nhaor\n"},
      {.name = "CR LF", .in = "jaor\r\n\r\nhaor\r\n", .text = u"jaor\n\nhaor\n"},
      {.name = "no final line end", .in = "jaor\r\nhaor", .text = u"jaor\nhaor"},
      {.name = "blank lines at the end", .in = "jaor\n\n\n", .text = u"jaor\n\n\n"},
      {.name = "control characters",
       .in = "\x01\x1B[0m\t\x0B\x0C\x7F\x1A\x1A",
       .text = u"\x01\x1B[0m\t\x0B\x0C\x7F\x1A\x1A"},
      {.name = "Windows-1252", .in = "zee\xEBn \x92t \x80\r\n", .text = u"zeeën ’t €\n"},
      {.name = "Windows-1252 with control characters and undefined bytes",
       .in = "zee\xEBn\x1A\x81\x8D\x8F\x90\x9D",
       .text = u"zeeën\x1A\u0081\u008D\u008F\u0090\u009D"},
      {.name = "broken UTF-8 on the only line is Windows-1252",
       .in = "\xC3\xA4 \xE4",
       .text = u"Ã¤ ä"},
      {.name = "mixed line ends: saved with the first",
       .in = "a\rb\nc\r\nd\r",
       .text = u"a\nb\nc\nd\n",
       .out = "a\rb\rc\rd\r",
       .notices = {kMixed}},
      {.name = "UTF-8 with a stray Windows-1252 line",
       .in = "zee\xC3\xABn\nzee\xEBn\n",
       .text = u"zeeën\nzeeën\n",
       .out = "zee\xC3\xABn\nzee\xC3\xABn\n",
       .notices = {kNotUtf8}},
      {.name = "byte-order mark and a Windows-1252 line",
       .in = "\xEF\xBB\xBFzee\xEBn",
       .text = u"zeeën",
       .out = "\xEF\xBB\xBFzee\xC3\xABn",
       .notices = {kNotUtf8}},
      {.name = "U+2029, U+FDD0 and U+FDD1 end lines",
       .in = "a\xE2\x80\xA9"
             "b\xEF\xB7\x90"
             "c\xEF\xB7\x91\r\nd",
       .text = u"a\nb\nc\n\nd",
       .out = "a\r\nb\r\nc\r\n\r\nd",
       .notices = {kSeparators}},
      {.name = "all three notices",
       .in = "\xE2\x80\xA9\nzee\xEBn\r\n",
       .text = u"\n\nzeeën\n",
       .out = "\n\nzee\xC3\xABn\n",
       .notices = {kNotUtf8, kMixed, kSeparators}},
      {.name = "every byte but NUL, CR LF together", .in = EveryByte(true)},
      {.name = "every byte but NUL, CR and LF apart",
       .in = EveryByte(false),
       .out = SecondLineEndAsFirst(EveryByte(false)),
       .notices = {kMixed}},
      {.name = "NUL byte", .in = std::string("jaor\0haor\n", 10), .binary = true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedText decoded = DecodeTextFile(c.in);
    if (c.text) {
      EXPECT_EQ(decoded.text, *c.text);
    }
    // Saves with the format found on opening. The row with a NUL byte has no out either, so even a
    // file marked binary must come back unchanged.
    EXPECT_EQ(EncodeTextFile(decoded.text, decoded.format).bytes, c.out.value_or(c.in));
    Kinds kinds;
    for (const TextNotice& notice : decoded.notices) kinds.push_back(notice.kind);
    // Compares the order too: stray lines first, then mixed line ends, then separators.
    EXPECT_EQ(kinds, c.notices);
    EXPECT_EQ(decoded.binary, c.binary);
  }
}

TEST(TextCodecTest, NoticesNameTheLinesOfThePadsText) {
  // The separator on line 1 makes the file's second line the text's third.
  const DecodedText file = DecodeTextFile("a\xE2\x80\xA9z\xC3\xABn\r\nzee\xEBn\n\rb\xE2\x80\xA9");
  ASSERT_EQ(file.notices.size(), 3u);
  EXPECT_EQ(file.notices[0].lines, std::vector<std::size_t>{3});
  EXPECT_EQ(file.notices[1].lines, (std::vector<std::size_t>{3, 4}));
  EXPECT_EQ(file.notices[2].lines, (std::vector<std::size_t>{1, 5}));
  EXPECT_EQ(
      DecodeNoticeTexts(file),
      (std::vector<std::u16string>{
          u"Regel 3 was geen UTF-8 en is gelezen als Windows-1252; bij opslaan wordt het bestand "
          u"UTF-8.",
          u"Regel 3 en 4 eindigden anders dan de eerste regel; bij opslaan krijgt elke regel het "
          u"regeleinde van de eerste (CR LF).",
          u"Regel 1 en 5 eindigden op een scheidingsteken (U+2029, U+FDD0 of U+FDD1); dat is nu "
          u"een "
          u"gewoon regeleinde, ook bij opslaan."}));
}

TEST(TextCodecTest, NoticeTextsNameAtMostTenLines) {
  const DecodedText file = DecodeTextFile(StrayLines(12));
  ASSERT_EQ(file.notices.size(), 1u);
  // The count covers all stray lines, 2 to 24; the text names ten of them and gives the other 12 -
  // 10 = 2 as a number.
  EXPECT_EQ(file.notices[0].count, 12u);
  EXPECT_EQ(DecodeNoticeTexts(file),
            std::vector<std::u16string>{
                u"Regel 2, 4, 6, 8, 10, 12, 14, 16, 18, 20 en 2 meer waren geen UTF-8 en zijn "
                u"gelezen als Windows-1252; bij opslaan wordt het bestand UTF-8."});
  EXPECT_EQ(DecodeNoticeTexts(DecodeTextFile("")), std::vector<std::u16string>{});
  // The length is given because the string would otherwise end at its first byte, the NUL. The
  // line ends are mixed as well, yet the binary message stands alone.
  EXPECT_EQ(DecodeNoticeTexts(DecodeTextFile(std::string("\0\r\n\n", 4))),
            std::vector<std::u16string>{
                u"Dit is geen tekstbestand (het bevat NUL-bytes); het werkblad opent het niet, "
                u"zodat het niet beschadigd raakt."});
}

TEST(TextCodecTest, AWindows1252FileTakesUtf8OnlyForACharacterItCannotHold) {
  const TextFormat windows{TextEncoding::Windows1252, LineEnd::CrLf};
  const struct {
    const char* name;
    std::u16string text;
    std::string bytes;
    // The first character that does not fit, or 0 when the whole text fits. With two such
    // characters, as in the third row, the first is the one named.
    char32_t unfitting;
    std::u16string notice;
  } cases[] = {
      {"every character fits", u"zeeën ’t €\n\u0081", "zee\xEBn \x92t \x80\r\n\x81", 0, u""},
      {"a Polish letter", u"zeeën\nł", "zee\xC3\xABn\r\n\xC5\x82", U'ł',
       u"Het teken „ł” (U+0142) past niet in Windows-1252; daarom is het bestand opgeslagen als "
       u"UTF-8."},
      {"a character beyond U+FFFF", u"♪\U0001F3B5", "\xE2\x99\xAA\xF0\x9F\x8E\xB5", U'♪',
       u"Het teken „♪” (U+266A) past niet in Windows-1252; daarom is het bestand opgeslagen als "
       u"UTF-8."},
      {"a control character is named by its code", u"\u0085", "\xC2\x85", 0x85,
       u"Het teken U+0085 past niet in Windows-1252; daarom is het bestand opgeslagen als UTF-8."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // U+0081 fits because byte 81 is undefined in Windows-1252 and stands for that code itself.
    // U+0085 does not: byte 85 is taken by the ellipsis.
    const EncodedText saved = EncodeTextFile(c.text, windows);
    EXPECT_EQ(saved.bytes, c.bytes);
    EXPECT_EQ(saved.utf8Instead, c.unfitting != 0);
    EXPECT_EQ(saved.unfitting, c.unfitting);
    // The returned format names the encoding really used, which may differ from the one asked for.
    // The line end stays: the Polish row is UTF-8 with CR LF.
    EXPECT_EQ(saved.format.encoding,
              c.unfitting != 0 ? TextEncoding::Utf8 : TextEncoding::Windows1252);
    EXPECT_EQ(EncodeNoticeText(saved), c.notice);
    // The saved bytes carry no mark of their encoding, so opening them again must recognise it
    // from the bytes alone.
    EXPECT_EQ(DecodeTextFile(saved.bytes).text, c.text);
  }
}

}  // namespace
}  // namespace zizu

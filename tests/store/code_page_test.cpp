#include "store/code_page.h"

#include <gtest/gtest.h>

#include <ios>
#include <string>

namespace zizu {
namespace {

TEST(CodePage, EveryByteIsOneCharacterAndBack) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::u16string u16 = Cp1252ToU16(all);
  ASSERT_EQ(u16.size(), 256u);
  for (int byte = 0; byte < 256; ++byte) {
    char back = 0;
    ASSERT_TRUE(Cp1252Byte(u16[byte], back)) << byte;
    EXPECT_EQ(static_cast<unsigned char>(back), byte);
    // Outside 80–9F a byte is the character of the same code.
    if (byte < 0x80 || byte >= 0xA0) {
      EXPECT_EQ(u16[byte], byte);
    }
  }
  std::u16string fromUtf8;
  ASSERT_TRUE(Utf8ToU16(Cp1252ToUtf8(all), fromUtf8));
  EXPECT_EQ(fromUtf8, u16);
}

TEST(CodePage, TypographicBytes) {
  EXPECT_EQ(Cp1252ToU16("\x80\x85\x91\x92\x93\x94\x96\x97\x8C\x9F"), u"€…‘’“”–—ŒŸ");
  // The five bytes that Windows-1252 leaves undefined are the control characters of the same code.
  EXPECT_EQ(Cp1252ToU16("\x81\x8D\x8F\x90\x9D"), u"\u0081\u008D\u008F\u0090\u009D");
  EXPECT_EQ(Cp1252ToUtf8("d\x92r \x80"), "d\xE2\x80\x99r \xE2\x82\xAC");
  for (const char32_t none : {0x80u, 0x9Fu, 0x100u, 0x15Du, 0x2028u, 0x1F600u}) {
    char byte = 'x';
    EXPECT_FALSE(Cp1252Byte(none, byte)) << std::hex << static_cast<unsigned>(none);
    EXPECT_EQ(byte, 'x');
  }
}

TEST(CodePage, Utf16AndUtf8) {
  EXPECT_EQ(U16ToUtf8(u"\u20AC\U0001F600"), "\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(U16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");  // unpaired
  std::u16string out;
  ASSERT_TRUE(Utf8ToU16("\xE2\x82\xAC\xF0\x9F\x98\x80", out));
  EXPECT_EQ(out, u"\u20AC\U0001F600");
}

TEST(CodePage, RejectsInvalidUtf8) {
  const char* cases[] = {
      "\xE9",              // a Latin-1 byte alone
      "\xC3",              // cut short
      "\xC0\xAF",          // overlong
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\x80",              // stray continuation
  };
  for (const char* bytes : cases) {
    std::u16string out;
    EXPECT_FALSE(Utf8ToU16(bytes, out)) << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace zizu

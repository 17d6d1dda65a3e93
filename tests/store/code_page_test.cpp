#include "store/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace zizu {
namespace {

TEST(CodePage, Latin1ConvertsByteForByte) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::u16string u16 = Latin1ToU16(all);
  ASSERT_EQ(u16.size(), 256u);
  for (int code = 0; code < 256; ++code) EXPECT_EQ(u16[code], code);
  EXPECT_EQ(Latin1ToUtf8("A\xEB"), "A\xC3\xAB");
  std::u16string back;
  ASSERT_TRUE(Utf8ToU16(Latin1ToUtf8(all), back));
  EXPECT_EQ(back, u16);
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

#include "pad/file_name.h"

#include <gtest/gtest.h>

#include <string>

#include "pad/kept_copy.h"

namespace zizu {
namespace {

// A name is shown with its valid UTF-8 as it is and every other byte as Windows-1252; the
// setting keeps the bytes, a UTF-8 path as it always stood there.
TEST(FileNameTest, ShownReadablyAndKeptByteForByte) {
  const struct {
    std::string bytes;
    std::u16string shown;
    std::string setting;
  } cases[] = {
      {"/liedjes/lied.txt", u"/liedjes/lied.txt", "/liedjes/lied.txt"},
      {"/liedjes/li\xC3\xA9"
       "d 50%.txt",
       u"/liedjes/li\u00E9d 50%.txt",
       "/liedjes/li\xC3\xA9"
       "d 50%.txt"},
      {"/liedjes/lied\xE9.txt", u"/liedjes/lied\u00E9.txt", "file:///liedjes/lied%E9.txt"},
      // Windows-1252's own characters (€, ’), an undefined byte, a cut-off sequence, and a
      // valid character right after a stray byte.
      {"\x80\x92\x81 \xC3 \xE9\xC3\xA9", u"\u20AC\u2019\u0081 \u00C3 \u00E9\u00E9",
       "file://%80%92%81%20%C3%20%E9%C3%A9"},
      {"/m\xE9p/50% of\xFF", u"/m\u00E9p/50% of\u00FF", "file:///m%E9p/50%25%20of%FF"},
      {"", u"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(ShownFileName(c.bytes), c.shown);
    EXPECT_EQ(IsUtf8(c.bytes), c.setting == c.bytes);
    EXPECT_EQ(PathSetting(c.bytes), c.setting);
    EXPECT_EQ(PathFromSetting(c.setting), c.bytes);
  }
  // Every single byte comes back.
  for (int byte = 1; byte < 256; ++byte) {
    std::string bytes = "/a";
    bytes.append(1, static_cast<char>(byte)).append("b");
    EXPECT_EQ(PathFromSetting(PathSetting(bytes)), bytes) << byte;
  }
}

// The kept copy holds the name's bytes, and what it says of the file names it as shown.
TEST(FileNameTest, KeptCopyKeepsTheBytesAndSaysTheShownName) {
  KeptCopy kept;
  kept.name = "/liedjes/lied\xE9.txt";
  kept.edited = true;
  kept.text = u"Det jaor";
  KeptCopy back;
  ASSERT_TRUE(DecodeKeptCopy(EncodeKeptCopy(kept), back));
  EXPECT_EQ(back.name, kept.name);
  const RestorePlan plan = PlanRestore(back, FileStamp{});
  EXPECT_EQ(plan.kind, RestoreKind::Recovered);
  EXPECT_NE(plan.reason.find("\"lied\xC3\xA9.txt\" bestaat niet meer"), std::string::npos)
      << plan.reason;
}

}  // namespace
}  // namespace zizu

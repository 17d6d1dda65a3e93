#include "store/source_conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "store/errors.h"
#include "store/line_codec.h"
#include "store_test_support.h"

namespace zizu {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

struct EncodeCase {
  const char* name;
  std::string source;
  std::string encoded;
};

class EncodeSourceTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeSourceTest, EncodesEveryLine) {
  EXPECT_EQ(EncodeSource(GetParam().source, "bron.csv"), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeSourceTest,
    testing::Values(EncodeCase{"EmptySource", "", "\r\n"},
                    EncodeCase{"WithFinalLineEnd", "x\r\ny\r\n", "78\r\n79\r\n"},
                    EncodeCase{"WithoutFinalLineEnd", "x\r\ny", "78\r\n79\r\n"},
                    EncodeCase{"LfLineEnds", "x\ny\n", "78\r\n79\r\n"},
                    EncodeCase{"EmptySecondLine", "x\r\n\r\ny\r\n", "78\r\n\r\n79\r\n"},
                    EncodeCase{"CtrlZEndsTheSource", "x\r\ny\x1A\xE2\x82\xAC", "78\r\n79\r\n"},
                    EncodeCase{"Latin1", "caf\xE9;b\xEBr\r\n", "636166E93B62EB72\r\n"},
                    EncodeCase{"Utf8", "caf\xC3\xA9;b\xC3\xABr\r\n", "636166E93B62EB72\r\n"},
                    EncodeCase{"Utf8WithByteOrderMark",
                               "\xEF\xBB\xBF"
                               "ab\r\n",
                               "6162\r\n"},
                    EncodeCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", "\r\n"},
                    // Invalid UTF-8 anywhere makes the whole source ISO 8859-1.
                    EncodeCase{"MixedIsLatin1", "\xC3\xA9\r\n\xE9\r\n", "C3A9\r\nE9\r\n"},
                    EncodeCase{"TabAndNul", std::string("\t\0", 2), "0900\r\n"}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

TEST(EncodeSource, CharacterAbove255NamesFileLineAndCharacter) {
  const struct {
    std::string source;
    std::string message;
  } cases[] = {
      {"a\r\nb\r\nprijs \xE2\x82\xAC 5\r\n",
       "\"bron.csv\", regel 3: het teken \"\xE2\x82\xAC\" (U+20AC) past niet in ISO 8859-1; het "
       "gecodeerde bestand is niet vernieuwd."},
      {"\xEF\xBB\xBF\xF0\x9F\x98\x80",
       "\"bron.csv\", regel 1: het teken \"\xF0\x9F\x98\x80\" (U+1F600) past niet in ISO 8859-1; "
       "het gecodeerde bestand is niet vernieuwd."},
      {"\xEF\xBB\xBF"
       "ok\r\n\xE9\r\n",
       "\"bron.csv\", regel 2: de tekst begint met het UTF-8-kenmerk maar is geen geldige UTF-8; "
       "het gecodeerde bestand is niet vernieuwd."},
  };
  for (const auto& c : cases) {
    try {
      EncodeSource(c.source, "bron.csv");
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.what(), c.message);
      EXPECT_EQ(error.file(), "bron.csv");
    }
  }
}

TEST(EncodeSource, GrowsBeyondSeventyFiveThousandLines) {
  std::string source;
  for (int i = 0; i < 80000; ++i) source += "a\n";
  std::string expected;
  for (int i = 0; i < 80000; ++i) expected += "61\r\n";
  EXPECT_EQ(EncodeSource(source, "bron.csv"), expected);
}

TEST(EncodeSource, EveryLatin1CharacterComesBack) {
  std::string text;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\n' && byte != '\r' && byte != 26) text += static_cast<char>(byte);
  }
  const std::string encoded = EncodeSource(text, "bron.csv");
  ASSERT_TRUE(encoded.ends_with("\r\n"));
  EXPECT_EQ(HexDecodeLine(encoded.substr(0, encoded.size() - 2)), text);
}

TEST(ConvertSourceFile, WritesTheTargetAndLeavesTheSource) {
  TempDir dir;
  WriteBytes(dir / "bron.csv", "x\r\ny");
  WriteBytes(dir / "doel.wbx", "old old old old");
  ConvertSourceFile(dir / "bron.csv", dir / "doel.wbx");
  EXPECT_EQ(test::ReadBytes(dir / "doel.wbx"), "78\r\n79\r\n");
  ConvertSourceFile(dir / "bron.csv", dir / "doel.wbx");
  EXPECT_EQ(ReadBytes(dir / "doel.wbx"), "78\r\n79\r\n");
  EXPECT_EQ(ReadBytes(dir / "bron.csv"), "x\r\ny");
}

TEST(ConvertSourceFile, NoSourceLeavesTheTargetUntouched) {
  TempDir dir;
  WriteBytes(dir / "doel.wbx", "not even hex");
  const auto before = std::filesystem::last_write_time(dir / "doel.wbx");
  ConvertSourceFile(dir / "bron.csv", dir / "doel.wbx");
  EXPECT_EQ(ReadBytes(dir / "doel.wbx"), "not even hex");
  EXPECT_EQ(std::filesystem::last_write_time(dir / "doel.wbx"), before);

  std::filesystem::create_directory(dir / "map.csv");  // a folder is no source either
  ConvertSourceFile(dir / "map.csv", dir / "doel.wbx");
  EXPECT_EQ(ReadBytes(dir / "doel.wbx"), "not even hex");
  ConvertSourceFile(dir / "bron.csv", dir / "nieuw.wbx");
  EXPECT_FALSE(std::filesystem::exists(dir / "nieuw.wbx"));
}

TEST(ConvertSourceFile, BadSourceKeepsTheOldTarget) {
  TempDir dir;
  const std::string source = "ok\r\n\xE2\x82\xAC\r\n";
  WriteBytes(dir / "bron.csv", source);
  WriteBytes(dir / "doel.wbx", "6F6B\r\n");
  EXPECT_THROW(ConvertSourceFile(dir / "bron.csv", dir / "doel.wbx"), ConversionError);
  EXPECT_EQ(ReadBytes(dir / "doel.wbx"), "6F6B\r\n");
  EXPECT_EQ(ReadBytes(dir / "bron.csv"), source);
}

TEST(ConvertSourceFile, SymbolicLinkTargetBecomesAFile) {
  TempDir dir;
  TempDir outside;
  WriteBytes(outside / "elders.wbx", "keep");
  std::filesystem::create_symlink(outside / "elders.wbx", dir / "doel.wbx");
  WriteBytes(dir / "bron.csv", "a");
  ConvertSourceFile(dir / "bron.csv", dir / "doel.wbx");
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "doel.wbx"));
  EXPECT_EQ(ReadBytes(dir / "doel.wbx"), "61\r\n");
  EXPECT_EQ(ReadBytes(outside / "elders.wbx"), "keep");
}

TEST(ConvertSourceFile, FolderAtTheTargetIsAnError) {
  TempDir dir;
  WriteBytes(dir / "bron.csv", "a");
  std::filesystem::create_directory(dir / "doel.wbx");
  try {
    ConvertSourceFile(dir / "bron.csv", dir / "doel.wbx");
    FAIL() << "no error";
  } catch (const IoError& error) {
    EXPECT_NE(std::string(error.what()).find("\"doel.wbx\""), std::string::npos) << error.what();
  }
  EXPECT_EQ(ReadBytes(dir / "bron.csv"), "a");
}

}  // namespace
}  // namespace zizu

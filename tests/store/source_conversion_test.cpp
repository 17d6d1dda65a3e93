#include "store/source_conversion.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "store/code_page.h"
#include "store/errors.h"
#include "store/line_codec.h"
#include "support/bytes.h"
#include "support/link_outside.h"
#include "support/temp_dir.h"

namespace zizu {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

struct EncodeCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  std::string source;
  std::string encoded;
};

class EncodeSourceTest : public testing::TestWithParam<EncodeCase> {};

// The table is for text that fits Windows-1252 completely; a case with a stray character would
// fail on the count of 0.
TEST_P(EncodeSourceTest, EncodesEveryLine) {
  const EncodedSource result = EncodeSource(GetParam().source);
  EXPECT_EQ(result.encoded, GetParam().encoded);
  EXPECT_EQ(result.strayLines, 0);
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
                    // ’ “ ” – — … € in UTF-8 and in Windows-1252 give the same bytes.
                    EncodeCase{
                        "Utf8Typographic",
                        "\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\x93\xE2\x80\x94\xE2\x80\xA6"
                        "\xE2\x82\xAC",
                        "929394969785"
                        "80\r\n"},
                    EncodeCase{"Windows1252Typographic", "\x92\x93\x94\x96\x97\x85\x80",
                               "929394969785"
                               "80\r\n"},
                    EncodeCase{"Utf8WithByteOrderMark",
                               "\xEF\xBB\xBF"
                               "ab\r\n",
                               "6162\r\n"},
                    EncodeCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", "\r\n"},
                    // The mark says UTF-8 even before a line that is not.
                    EncodeCase{"ByteOrderMarkBeforeLatin1", "\xEF\xBB\xBF\xEFt\r\n", "EF74\r\n"},
                    // Each line is UTF-8 or Windows-1252 on its own: é both times.
                    EncodeCase{"MixedIsReadLineByLine", "\xC3\xA9\r\n\xE9\r\n", "E9\r\nE9\r\n"},
                    // A NUL is no text: it is left out, the tab kept.
                    EncodeCase{"TabAndNul", std::string("\t\0", 2), "09\r\n"}),
    [](const testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

TEST(EncodeSource, CharactersBeyondWindows1252BecomeQuestionMarksAndAreListed) {
  // Lines 2 to 8 each hold a stray character; line 3 holds two and a control character.
  const std::string source =
      "ok\n"
      "lach \xF0\x9F\x98\x80\n"
      "\xC2\x80 \xC5\x9D \xF0\x9F\x98\x80 \xE2\x82\xAC\n"
      "\xC5\x9D\n\xC5\x9D\n\xC5\x9D\n\xC5\x9D\n\xC5\x9D\n";
  const EncodedSource result = EncodeSource(source);
  EXPECT_EQ(result.encoded,
            "6F6B\r\n6C616368203F\r\n3F203F203F2080\r\n3F\r\n3F\r\n3F\r\n3F\r\n3F\r\n");
  EXPECT_EQ(result.strayLines, 7);
  // The message drops the folder, names the first stray character of a line and leaves out the
  // quoted form for a control character. It lists five lines, so 7 - 5 = 2 remain for the closing
  // sentence.
  EXPECT_EQ(
      StrayCharacterMessage("map/bron.csv", result),
      "\"bron.csv\": tekens die niet in Windows-1252 passen zijn vervangen door \"?\"; de rest "
      "is geladen.\n"
      "regel 2: \"\xF0\x9F\x98\x80\" (U+1F600)\n"
      "regel 3: (U+0080)\n"
      "regel 4: \"\xC5\x9D\" (U+015D)\n"
      "regel 5: \"\xC5\x9D\" (U+015D)\n"
      "regel 6: \"\xC5\x9D\" (U+015D)\n"
      "en nog 2 regels met zulke tekens.");
  EXPECT_EQ(StrayCharacterMessage("bron.csv", EncodeSource("ok\n")), "");
}

TEST(EncodeSource, GrowsBeyondSeventyFiveThousandLines) {
  std::string source;
  for (int i = 0; i < 80000; ++i) source += "a\n";
  std::string expected;
  for (int i = 0; i < 80000; ++i) expected += "61\r\n";
  // Comparing the whole 320,000 bytes shows a lost, doubled or cut line wherever it happens.
  EXPECT_EQ(EncodeSource(source).encoded, expected);
}

TEST(EncodeSource, EveryByteComesBackFromWindows1252AndFromUtf8) {
  std::string text;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != 0 && byte != '\n' && byte != '\r' && byte != 26) text += static_cast<char>(byte);
  }
  for (const std::string& source : {text, Cp1252ToUtf8(text)}) {
    const std::string encoded = EncodeSource(source).encoded;
    ASSERT_TRUE(encoded.ends_with("\r\n"));
    EXPECT_EQ(HexDecodeLine(encoded.substr(0, encoded.size() - 2)), text);
  }
}

// However the bytes are cut into chunks, the lines and what is found come out the same: a
// byte-order mark, a CR LF or a UTF-8 character cut in two changes nothing.
TEST(SourceDecoder, ChunksGiveWhatTheWholeGives) {
  const std::string source =
      std::string("\xEF\xBB\xBFk\xC3\xB6\r\nb\rc\0d\r\n\xE9\xF0\x9F\x98\x80\r\n", 22) +
      "\xF0\x9F\x98\x80\rlast\r";
  const EncodedSource whole = EncodeSource(source);
  EXPECT_EQ(whole.plain, "k\xF6\nbcd\n\xE9\xF0\x9F\x98\x80\n?last\n");
  for (std::size_t size = 1; size <= 4; ++size) {
    std::string plain;
    SourceDecoder decoder([&plain](std::string_view text, long) { plain.append(text) += '\n'; });
    for (std::size_t at = 0; at < source.size(); at += size) decoder.Feed(source.substr(at, size));
    decoder.Finish();
    EXPECT_EQ(plain, whole.plain) << size;
    EXPECT_EQ(decoder.Summary().loneCarriageReturns, whole.loneCarriageReturns) << size;
    EXPECT_EQ(decoder.Summary().nulLines, whole.nulLines) << size;
    EXPECT_EQ(decoder.Summary().strayLines, whole.strayLines) << size;
  }
  EXPECT_EQ(whole.loneCarriageReturns, 3);
  EXPECT_EQ(whole.nulLines, 1);
  EXPECT_EQ(whole.firstNulLine, 2);
  EXPECT_EQ(NulByteMessage("bron.csv", whole),
            "\"bron.csv\", regel 2: het teken NUL (U+0000) is geen tekst en is weggelaten.");
  EXPECT_EQ(NulByteMessage("bron.csv", EncodeSource(std::string("a\0\nb\nc\0\0\n", 9))),
            "\"bron.csv\": 2 regels bevatten het teken NUL (U+0000), dat geen tekst is, de "
            "eerste op regel 1; het is overal weggelaten.");
}

TEST(LooksLikeUtf16, ByItsMarkOrItsNulBytes) {
  const auto utf16 = [](std::string_view text, bool bigEndian) {
    std::string out;
    for (const char c : text) {
      out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return out;
  };
  const struct {
    std::string start;
    bool utf16;
  } cases[] = {
      {"\xFF\xFEk\0", true},
      {"\xFE\xFF\0k", true},
      {utf16("kop;a;b\r\nhoes;;huis\r\n", false), true},
      {utf16("kop;a;b\r\nhoes;;huis\r\n", true), true},
      {utf16("caf\xE9", false), true},
      {"kop;a;b\r\nhoes;;huis\r\n", false},
      {std::string("a\0b;c\0d\r\nEcht;Ech\r\n", 19), false},  // a few NUL bytes in a text
      {std::string(64, '\0'), false},                         // nothing but NUL bytes
      {"", false},
      {"\xEF\xBB\xBFkop", false},
  };
  for (const auto& c : cases) EXPECT_EQ(LooksLikeUtf16(c.start), c.utf16) << c.start;
}

TEST(ConvertSourceFile, Utf16SourceIsRefusedAndKeepsTheOldTarget) {
  TempDir dir;
  WriteBytes(dir / "woordenboek.csv", std::string("\xFF\xFEk\0o\0p\0\r\0\n\0", 12));
  WriteBytes(dir / "doel.wbx", "6F7564\r\n");
  try {
    ConvertSourceFile(dir / "woordenboek.csv", dir / "doel.wbx");
    ADD_FAILURE() << "no error";
  } catch (const SourceEncodingError& error) {
    EXPECT_STREQ(error.what(),
                 "woordenboek.csv is opgeslagen als UTF-16; sla het op als UTF-8 of "
                 "Windows-1252.");
  }
  EXPECT_EQ(ReadBytes(dir / "doel.wbx"), "6F7564\r\n");
}

// The file written piece by piece holds what encoding the whole source gives: lines longer than
// a piece, many lines, and a last line without its end.
TEST(ConvertSourceFile, WritesWhatEncodingTheWholeGives) {
  TempDir dir;
  std::string source = std::string(100000, 'a') + "\xC3\xA9\r\n";
  for (int i = 0; i < 20000; ++i) source += "hoes;zn;;;;;;;;huis;\r\n";
  source += "\xE9nd";
  WriteBytes(dir / "bron.csv", source);
  ConvertSourceFile(dir / "bron.csv", dir / "doel.wbx");
  EXPECT_TRUE(ReadBytes(dir / "doel.wbx") == EncodeSource(source).encoded);
}

TEST(ConvertSourceFile, WritesTheTargetAndLeavesTheSource) {
  TempDir dir;
  WriteBytes(dir / "bron.csv", "x\r\ny");
  // Longer than the 8 bytes that replace it, so a target that was not truncated would show its old
  // tail.
  WriteBytes(dir / "doel.wbx", "old old old old");
  ConvertSourceFile(dir / "bron.csv", dir / "doel.wbx");
  EXPECT_EQ(ReadBytes(dir / "doel.wbx"), "78\r\n79\r\n");
  ConvertSourceFile(dir / "bron.csv", dir / "doel.wbx");
  EXPECT_EQ(ReadBytes(dir / "doel.wbx"), "78\r\n79\r\n");
  EXPECT_EQ(ReadBytes(dir / "bron.csv"), "x\r\ny");
}

TEST(ConvertSourceFile, NoSourceLeavesTheTargetUntouched) {
  TempDir dir;
  WriteBytes(dir / "doel.wbx", "not even hex");
  // The time catches a rewrite with the same bytes, which the comparison of contents would miss.
  const auto before = std::filesystem::last_write_time(dir / "doel.wbx");
  EXPECT_EQ(ConvertSourceFile(dir / "bron.csv", dir / "doel.wbx"), "");
  EXPECT_EQ(ReadBytes(dir / "doel.wbx"), "not even hex");
  EXPECT_EQ(std::filesystem::last_write_time(dir / "doel.wbx"), before);
  ConvertSourceFile(dir / "bron.csv", dir / "nieuw.wbx");
  EXPECT_FALSE(std::filesystem::exists(dir / "nieuw.wbx"));
}

TEST(ConvertSourceFile, SourceThatIsNoFileIsAnErrorAndKeepsTheOldTarget) {
  TempDir dir;
  std::filesystem::create_directory(dir / "map.csv");
  // An ordinary open of a pipe without a writer blocks, so a conversion that did not notice the
  // kind of file first would hang here instead of failing.
  ASSERT_EQ(mkfifo((dir / "pijp.csv").c_str(), 0644), 0);
  WriteBytes(dir / "doel.wbx", "6F6B\r\n");
  for (const char* source : {"map.csv", "pijp.csv"}) {
    try {
      ConvertSourceFile(dir / source, dir / "doel.wbx");
      // Unlike FAIL, this does not leave the test, so the target is still checked and the next
      // source still gets its turn.
      ADD_FAILURE() << "no error for " << source;
    } catch (const IoError& error) {
      EXPECT_NE(std::string(error.what()).find(std::string("\"") + source + "\""),
                std::string::npos)
          << error.what();
      EXPECT_EQ(error.File(), (dir / source).string());
    }
    EXPECT_EQ(ReadBytes(dir / "doel.wbx"), "6F6B\r\n");
  }
}

TEST(ConvertSourceFile, SymbolicLinkTargetBecomesAFile) {
  TempDir dir;
  const test::LinkOutside link(dir / "doel.wbx");
  WriteBytes(dir / "bron.csv", "a");
  // Writing through the link would change what it points to; the name in the folder has to become
  // a file of its own.
  ConvertSourceFile(dir / "bron.csv", dir / "doel.wbx");
  test::ExpectFileOf(dir / "doel.wbx", "61\r\n");
  link.ExpectKept();
}

TEST(ConvertSourceFile, FolderAtTheTargetIsAnError) {
  TempDir dir;
  WriteBytes(dir / "bron.csv", "a");
  // A folder cannot be overwritten by a file, so the error must name the target, not the source
  // that was read without trouble.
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

/*
 * Checks how text is split into lines and how whole files are tested for, read and written. The
 * line cases run without files: ReadAllLines drives a LineReader over bytes in memory until it
 * reports the end. The file tests each work in their own TempDir, so they share no state and need
 * no order. They cover links, folders, pipes and missing files as well as plain ones, and expect
 * failures as an IoError with a Dutch message.
 */
#include "store/text_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "store/errors.h"
#include "store/line_reader.h"
#include "support/bytes.h"
#include "support/link_outside.h"
#include "support/temp_dir.h"

namespace zizu {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// Reads before it asks AtEnd, so empty bytes still give one empty line. After the nth read the
// line number must be n.
std::vector<std::string> ReadAllLines(std::string_view bytes) {
  LineReader reader(bytes);
  std::vector<std::string> lines;
  std::string line;
  do {
    reader.ReadLine(line);
    lines.push_back(line);
    EXPECT_EQ(reader.LineNumber(), static_cast<long>(lines.size()));
  } while (!reader.AtEnd());
  return lines;
}

struct LineCase {
  const char* name;
  // A std::string rather than a C string, so that a case can hold NUL bytes.
  std::string bytes;
  std::vector<std::string> lines;
};

class LineReaderTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineReaderTest, ReadsTheLines) {
  EXPECT_EQ(ReadAllLines(GetParam().bytes), GetParam().lines);
}

// A CR is dropped wherever it stands and only LF ends a line: "a\rb\r\nc\r" gives "ab" and "c".
// Ctrl-Z (\x1A) ends the text, and right after a line end it adds no empty line. A hex escape
// takes in every hex digit that follows, so the letter after \x1A must not be a to f.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderTest,
    testing::Values(
        LineCase{"Empty", "", {""}}, LineCase{"OneLineNoEnd", "x", {"x"}},
        LineCase{"Lf", "x\ny\n", {"x", "y"}}, LineCase{"CrLf", "x\r\ny\r\n", {"x", "y"}},
        LineCase{"NoFinalLineEnd", "x\r\ny", {"x", "y"}}, LineCase{"OnlyALineEnd", "\r\n", {""}},
        LineCase{"EmptyLineInTheMiddle", "x\r\n\r\ny\r\n", {"x", "", "y"}},
        LineCase{"TwoEmptyLines", "\n\n", {"", ""}},
        LineCase{"LoneCrDropped", "a\rb\r\nc\r", {"ab", "c"}},
        LineCase{"CrOnlyLineEnds", "a\rb\rc", {"abc"}},
        LineCase{"CtrlZEndsTheText", "x\r\ny\x1Az\r\nw\r\n", {"x", "y"}},
        LineCase{"CtrlZAfterLineEnd", "x\r\n\x1Ay\r\n", {"x"}},
        LineCase{"CtrlZFirst", "\x1Ax", {""}},
        LineCase{"NulIsAnOrdinaryByte", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        LineCase{"LongLine", std::string(300000, 'q') + "\n", {std::string(300000, 'q')}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// A read past the end must clear the caller's string, which still holds "x", and still counts as a
// line: 1 becomes 2.
TEST(LineReader, ReadingPastTheEndGivesEmptyLines) {
  LineReader reader("x");
  std::string line;
  reader.ReadLine(line);
  ASSERT_TRUE(reader.AtEnd());
  reader.ReadLine(line);
  EXPECT_EQ(line, "");
  EXPECT_EQ(reader.LineNumber(), 2);
}

TEST(TextFiles, ExistenceAndReading) {
  TempDir dir;
  // The explicit length keeps the bytes after the NUL, which a plain literal would lose.
  WriteBytes(dir / "a.txt", std::string("x\0y", 3));
  std::filesystem::create_directory(dir / "folder");
  std::filesystem::create_symlink(dir / "a.txt", dir / "link.txt");
  std::filesystem::create_symlink(dir / "missing.txt", dir / "dangling.txt");

  EXPECT_TRUE(FileExists(dir / "a.txt"));
  EXPECT_TRUE(FileExists(dir / "link.txt"));
  // Links are followed, so one whose target is missing counts as no file.
  EXPECT_FALSE(FileExists(dir / "dangling.txt"));
  EXPECT_FALSE(FileExists(dir / "folder"));
  EXPECT_FALSE(FileExists(dir / "missing.txt"));
  EXPECT_EQ(ReadWholeFile(dir / "a.txt"), std::string("x\0y", 3));
  EXPECT_EQ(ReadWholeFile(dir / "link.txt"), std::string("x\0y", 3));
}

TEST(TextFiles, ReadErrorsNameTheFile) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder.wbx");
  // A blocking open of a pipe without a writer would wait forever, so the error has to come
  // without one.
  ASSERT_EQ(::mkfifo((dir / "pipe.wbx").c_str(), 0600), 0);
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"missing.wbx",
       "Het bestand \"missing.wbx\" kan niet worden geopend: het bestand bestaat niet."},
      {"folder.wbx", "Het bestand \"folder.wbx\" kan niet worden gelezen: het is een map."},
      {"pipe.wbx", "Het bestand \"pipe.wbx\" kan niet worden gelezen: het is geen gewoon bestand."},
  };
  for (const auto& c : cases) {
    try {
      ReadWholeFile(dir / c.name);
      // Does not end the test, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.name;
    } catch (const IoError& error) {
      EXPECT_STREQ(error.what(), c.message);
      // The message has the bare file name, File() the full path.
      EXPECT_EQ(error.File(), (dir / c.name).string());
    }
  }
}

TEST(TextFiles, UnreadableFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempDir dir;
  WriteBytes(dir / "locked.wbx", "41\r\n");
  std::filesystem::permissions(dir / "locked.wbx", std::filesystem::perms::none);
  EXPECT_THROW(ReadWholeFile(dir / "locked.wbx"), IoError);
}

TEST(TextFiles, WriteReplacesTheFile) {
  TempDir dir;
  // Longer than the new text, so that any bytes left from the old content would show.
  WriteBytes(dir / "out.wbx", "a much longer old content");
  WriteWholeFile(dir / "out.wbx", "new");
  EXPECT_EQ(ReadBytes(dir / "out.wbx"), "new");
  WriteWholeFile(dir / "fresh.wbx", "");
  EXPECT_TRUE(FileExists(dir / "fresh.wbx"));
  EXPECT_EQ(ReadBytes(dir / "fresh.wbx"), "");
}

TEST(TextFiles, WriteReplacesLinksInsteadOfWritingThroughThem) {
  TempDir dir;
  const test::LinkOutside sym(dir / "sym.wbx");
  // A second name for the kept file: writing into it in place would change "keep" too, although it
  // is no symbolic link.
  std::filesystem::create_hard_link(sym.Target(), dir / "hard.wbx");
  std::filesystem::create_symlink(sym.Outside() / "nothing", dir / "dangling.wbx");

  for (const char* name : {"sym.wbx", "hard.wbx", "dangling.wbx"}) {
    WriteWholeFile(dir / name, "new");
    test::ExpectFileOf(dir / name, "new");
  }
  sym.ExpectKept();
  // Writing through the dangling link would have created this file.
  EXPECT_FALSE(std::filesystem::exists(sym.Outside() / "nothing"));
}

TEST(TextFiles, WritingOverAFolderIsAnError) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder.wbx");
  try {
    WriteWholeFile(dir / "folder.wbx", "x");
    FAIL() << "no error";
  } catch (const IoError& error) {
    EXPECT_STREQ(error.what(),
                 "Het bestand \"folder.wbx\" kan niet worden geschreven: het is een map.");
  }
  // The folder is empty, so a plain remove before writing would have deleted it.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.wbx"));
}

}  // namespace
}  // namespace zizu

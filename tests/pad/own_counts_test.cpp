#include "pad/own_counts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace zizu {
namespace {

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// What a file gives: the counts of words looked up without case, and which line is reported.
TEST(OwnCountsTest, ReadsWordsAndCountsAndSkipsBrokenLines) {
  const struct {
    const char* name;
    std::string_view bytes;
    std::vector<std::pair<std::u16string_view, int>> counts;
    std::string problem;  // the part of problem() that matters; empty: no problem
  } cases[] = {
      {"plain", "hoi\t1\nKieës\t1\n", {{u"hoi", 1}, {u"HOI", 1}, {u"kieës", 1}, {u"jaor", -1}}, ""},
      {"CR LF, spaces, byte-order mark, empty lines, no final break",
       "\xEF\xBB\xBF hoi \t 1 \r\n\r\nd’r\t2",
       {{u"hoi", 1}, {u"d'r", 2}, {u"d’r", 2}},
       ""},
      {"the later line counts", "hoi\t1\nhoi\t3\n", {{u"hoi", 3}}, ""},
      {"broken lines skipped, the first named",
       "hoi\t1\nzonder tab\nkump\t0\ntwee woorden\t2\nkieës\t1x\njaor\t100\n\xFF\t1\njao\t2\n",
       {{u"hoi", 1}, {u"kump", -1}, {u"jaor", -1}, {u"jao", 2}},
       ", regel 2: geen woord, tab en aantal lettergrepen (1 tot 99); die regel wordt "
       "overgeslagen, net als 5 andere."},
      {"one broken line", "hoi\n", {{u"hoi", -1}}, "wordt overgeslagen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OwnCounts own;
    own.Parse(c.bytes, "/eigen/lettergrepen.txt");
    for (const auto& [word, count] : c.counts) EXPECT_EQ(own.OwnCount(word), count);
    if (c.problem.empty()) {
      EXPECT_EQ(own.problem(), "");
    } else {
      EXPECT_NE(own.problem().find("/eigen/lettergrepen.txt"), std::string::npos) << own.problem();
      EXPECT_TRUE(own.problem().ends_with(c.problem)) << own.problem();
    }
  }
}

// Setting and removing counts writes the file, keeping every other line (a skipped one too).
TEST(OwnCountsTest, SetAndRemoveKeepTheOtherLines) {
  test::TempDir dir;
  const std::filesystem::path path = dir.path() / "nieuw" / "lettergrepen.txt";
  OwnCounts own;
  own.Load(path);  // missing: no counts, no problem
  EXPECT_TRUE(own.empty());
  EXPECT_EQ(own.problem(), "");
  EXPECT_EQ(own.Set(u"Hoi", 1), "");
  EXPECT_EQ(FileText(path), "Hoi\t1\n");

  WriteFile(path, "kapot\nhoi\t2\r\njaor\t1\nHOI\t3\n");
  own.Load(path);
  EXPECT_EQ(own.Set(u"hoi", 4), "");
  EXPECT_EQ(FileText(path), "kapot\nhoi\t4\njaor\t1\n");
  EXPECT_EQ(own.OwnCount(u"Hoi"), 4);
  EXPECT_EQ(own.Remove(u"JAOR"), "");
  EXPECT_EQ(own.Remove(u"onbekend"), "");
  EXPECT_EQ(FileText(path), "kapot\nhoi\t4\n");
  EXPECT_EQ(own.OwnCount(u"jaor"), SyllableCounts::kRulesCount);

  OwnCounts again;
  again.Load(path);
  EXPECT_EQ(again.OwnCount(u"hoi"), 4);
  EXPECT_NE(own.Set(u"twee woorden", 2), "");
  EXPECT_NE(own.Set(u"hoi", 0), "");
  EXPECT_EQ(FileText(path), "kapot\nhoi\t4\n");
}

// Something at the file's place that cannot be read as a file: reported by name, never written
// over, and no counts are used.
TEST(OwnCountsTest, AnUnreadableFileIsReportedAndNeverWrittenOver) {
  test::TempDir dir;
  const std::filesystem::path path = dir.path() / "lettergrepen.txt";
  std::filesystem::create_directory(path);
  OwnCounts own;
  own.Load(path);
  EXPECT_TRUE(own.empty());
  EXPECT_NE(own.problem().find(path.string()), std::string::npos) << own.problem();
  EXPECT_EQ(own.Set(u"jaor", 1), own.problem());
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace zizu

#include "pad/own_stresses.h"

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

// What a file gives: patterns of words looked up without case, broken lines skipped and named.
TEST(OwnStressesTest, ReadsWordsAndPatternsAndSkipsBrokenLines) {
  OwnStresses own;
  own.Parse("\xEF\xBB\xBF Olifant \t /x\\ \r\nd’r\t.\nkapot\njao\t/-\nhoi\t\t\nhoi\t/x\n",
            "/eigen/klemtoon.txt");
  EXPECT_EQ(own.OwnPattern(u"olifant"), u"/x\\");
  EXPECT_EQ(own.OwnPattern(u"OLIFANT"), u"/x\\");
  EXPECT_EQ(own.OwnPattern(u"d'r"), u".");
  EXPECT_EQ(own.OwnPattern(u"hoi"), u"/x");
  EXPECT_EQ(own.OwnPattern(u"jao"), u"");
  EXPECT_NE(own.problem().find("/eigen/klemtoon.txt, regel 3: geen woord, tab en klemtoonpatroon"),
            std::string::npos)
      << own.problem();
  EXPECT_TRUE(own.problem().ends_with("net als 2 andere.")) << own.problem();
  // The pattern is used before the rules.
  EXPECT_EQ(WordPattern(u"Olifant", Language::Dutch, nullptr, &own), u"/x\\");
}

// Set merges with what another writer wrote meanwhile and keeps every other line; the count file
// is not touched.
TEST(OwnStressesTest, SetAndRemoveMergeWithTheFileAsItStands) {
  test::TempDir dir;
  const std::filesystem::path path = dir.path() / "nieuw" / "klemtoon.txt";
  OwnStresses own;
  own.Load(path);
  EXPECT_TRUE(own.empty());
  EXPECT_EQ(own.problem(), "");
  EXPECT_EQ(own.Set(u"olifant", u"/x\\"), "");
  EXPECT_EQ(FileText(path), "olifant\t/x\\\n");

  WriteFile(path, "kapot\nolifant\t/xx\r\nhoi\t/\n");  // another window wrote it
  EXPECT_EQ(own.Set(u"Kermis", u"/x"), "");
  EXPECT_EQ(FileText(path), "kapot\nolifant\t/xx\r\nhoi\t/\nKermis\t/x\n");
  EXPECT_EQ(own.OwnPattern(u"olifant"), u"/xx");
  EXPECT_EQ(own.Remove(u"HOI"), "");
  EXPECT_EQ(FileText(path), "kapot\nolifant\t/xx\r\nKermis\t/x\n");
  EXPECT_NE(own.Set(u"twee woorden", u"/x"), "");
  EXPECT_NE(own.Set(u"hoi", u"/?"), "");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "nieuw" / "lettergrepen.txt"));
  EXPECT_EQ(OwnStressesPath().filename(), "klemtoon.txt");
}

}  // namespace
}  // namespace zizu

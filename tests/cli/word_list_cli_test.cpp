// zizu rijm with --woordenlijst (the word list and the writer's own words as candidates) and
// --volgorde frequentie, on a small list and table of the test's own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace zizu {
namespace {

using test::WriteBytes;
using test::ZizuRun;

class WordListCliTest : public test::ZizuFolderTest {
 protected:
  void SetUp() override {
    WriteSources(root_.path(),
                 "kop\r\n"
                 "tied;zn;;;;;;;;tijd;\r\n"
                 "wied;bn;;;;;;;;wijd;\r\n",
                 "**\r\nied\r\n");
    WriteBytes(root_ / "dutch", "tijd\nkwijt\nstrijd\nvlijt\nspijt\nwijd\nBerg en Terblijt\nABN\n");
    WriteBytes(root_ / "tabel", "kwijt\t939\nspijt\t283\nstrijd\t647\ntijd\t8587\nvlijt\t4\n");
  }

  ZizuRun RunWith(const std::vector<std::string>& args, const std::string& list = "dutch") const {
    return test::RunZizu(args, root_.path(),
                         {"env", "XDG_DATA_HOME=" + (root_ / "eigen").string(),
                          "ZIZU_WOORDENLIJST=" + (root_ / list).string(),
                          "ZIZU_FREQUENTIES=" + (root_ / "tabel").string()});
  }
};

TEST_F(WordListCliTest, ListOwnWordsAndOrder) {
  WriteOwnFile("eigen-woorden.txt", "ontijd\ngesjtried\n");
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      // Without the option: the dictionary's words only, as ever.
      {{"rijm", "tijd", "--soort", "volrijm"}, "wijd\n"},
      // The list and the own words, each once, in the order by ending; not the typed word.
      {{"rijm", "tijd", "--soort", "volrijm", "--woordenlijst"},
       "strijd\nontijd\nwijd\nBerg en Terblijt\nvlijt\nspijt\nkwijt\n"},
      // Most common first, then the unknown in the order by ending.
      {{"rijm", "tijd", "--soort", "volrijm", "--woordenlijst", "--volgorde", "frequentie"},
       "kwijt\nstrijd\nspijt\nvlijt\nontijd\nwijd\nBerg en Terblijt\n"},
      {{"rijm", "ijd", "--volgorde=frequentie"}, "tijd\nwijd\n"},
      {{"rijm", "ijd", "--woordenlijst", "--lettergrepen", "2"}, "ontijd\n"},
      // The dialect: the own words beside the dictionary's, never the Dutch list.
      {{"rijm", "tied", "--taal", "brimmels", "--soort", "volrijm", "--woordenlijst"},
       "gesjtried\nwied\n"},
      // Dutch counts do not order dialect words: the dictionary's first.
      {{"rijm", "tied", "--taal", "brimmels", "--soort", "volrijm", "--woordenlijst", "--volgorde",
        "frequentie"},
       "wied\ngesjtried\n"},
  };
  for (const auto& c : cases) {
    const ZizuRun run = RunWith(c.args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << c.args[1] << ' ' << c.args.size();
  }
}

TEST_F(WordListCliTest, MissingListNamesItAndFails) {
  const ZizuRun run = RunWith({"rijm", "tijd", "--woordenlijst"}, "geen-lijst");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find((root_ / "geen-lijst").string()), std::string::npos) << run.err;
  // The dialect needs no list.
  EXPECT_EQ(
      RunWith({"rijm", "tied", "--taal", "brimmels", "--woordenlijst"}, "geen-lijst").exitCode, 0);
}

TEST_F(WordListCliTest, OptionsOnlyWithRijm) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"zoek", "tijd", "--woordenlijst"},
        {"zoek", "tijd", "--volgorde", "frequentie"},
        {"rijm", "tijd", "--volgorde", "alfabet"},
        {"spelling", "--woordenlijst"}}) {
    const ZizuRun run = RunWith(args);
    EXPECT_EQ(run.exitCode, 2) << args[0] << ' ' << args.back();
    EXPECT_NE(run.err.find("zizu: "), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace zizu

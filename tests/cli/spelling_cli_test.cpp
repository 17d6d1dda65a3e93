// zizu spelling as a whole process: the unknown words of a text with their lines and corrections.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace zizu {
namespace {

using test::WriteBytes;
using test::ZizuRun;

// A dialect dictionary with a Dutch column, one place, and the writer's own words ("Zjoep") in
// the test's own XDG_DATA_HOME.
class SpellingCliTest : public test::ZizuFolderTest {
 protected:
  // Runs before each test, on that test's own root_. "in" stands neither in the dictionary nor in
  // the own words, so it is the unknown word of the dialect lines; "weer" stands in both language
  // columns. The places are left to the default of WriteSources, which makes "Heale" a known name.
  void SetUp() override {
    WriteOwnFile("eigen-woorden.txt", "Zjoep\n");
    WriteSources(root_.path(),
                 "kop\r\n"
                 "jaor;zn;onz.;'t;jaore;de;;;;jaar;\r\n"
                 "vastelaovend;zn;;d'r;;;;;;carnaval;\r\n"
                 "kómme;ww;;;kump;;;;;komen;\r\n"
                 "weer;bw;;;;;;;;weer;\r\n",
                 "**\r\naor\r\n");
    WriteBytes(root_ / "lied.txt",
               "Vastelaovend kump weer in 't jaor\r\nin Heale\r\n\r\n"
               "De zon schijnt op het watter\r\nen Zjoep zingt\r\n");
  }
};

TEST_F(SpellingCliTest, EachStanzaIsCheckedInItsOwnLanguage) {
  const ZizuRun r = Run({"spelling", "lied.txt"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  // If the output had no line break, npos + 1 would wrap to 0 and an empty string would be
  // compared, which fails. No arrow follows "in": it gets no correction.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "regel 1: in\n");
  EXPECT_NE(r.out.find("\nregel 4: watter \xE2\x86\x92 "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" water"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "");
}

// The sample data knows the small words a dialect song is made of: its articles, pronouns,
// prepositions, conjunctions and adverbs, each an entry of its own with its Dutch.
TEST_F(SpellingCliTest, TheSampleKnowsTheSmallWordsOfASong) {
  const std::filesystem::path sample = root_ / "voorbeeld";
  std::filesystem::create_directory(sample);
  for (const char* name : {"woordenboek.csv", "rijmwoorden.txt", "plaatsnamen.csv"}) {
    std::filesystem::copy_file(std::filesystem::path(ZIZU_SAMPLE_DATA_DIR) / name, sample / name);
  }
  const ZizuRun info = Run({"info", "--data", sample.string()});
  EXPECT_EQ(info.out, "woorden: 447\nplaatsnamen: 135\nklankgroepen: 12\nvormen: 1014\n");
  WriteBytes(root_ / "kirmes.txt",
             "In 't dörp is kirmes, dae kump weer\n"
             "van de berg door de sjtraot tot aan 't veld\n"
             "mer die blieve lang en veer zinge dat ich\n"
             "noets mieë allein same mèt diech trök in 't hoes\n");
  const ZizuRun song =
      Run({"spelling", "kirmes.txt", "--taal", "brimmels", "--data", sample.string()});
  EXPECT_EQ(song.out, "");
  for (const char* word : {"in", "van", "dat", "door", "tot", "lang", "die", "dae", "weer"}) {
    const ZizuRun r = Run({"vertaal", word, "--taal", "brimmels", "--data", sample.string()});
    EXPECT_NE(r.out.find("(Nederlands)"), std::string::npos) << word << " has its Dutch: " << r.out;
  }
}

TEST_F(SpellingCliTest, AFixedLanguageTheOwnWordsAndTheExitStatus) {
  WriteBytes(root_ / "bekend.txt", "Vastelaovend kump weer in 't jaor\n");
  const ZizuRun dialect = Run({"spelling", "--taal", "brimmels", "-"});
  EXPECT_EQ(dialect.exitCode, 0) << "empty standard input: " << dialect.err;
  const std::string dutch = Run({"spelling", "bekend.txt", "--taal", "nederlands"}).out;
  EXPECT_EQ(dutch.substr(0, dutch.find(" \xE2\x86\x92 ")), "regel 1: Vastelaovend\nregel 1: kump");
  EXPECT_TRUE(dutch.ends_with("\nregel 1: jaor \xE2\x86\x92 jaar\n")) << dutch;
  WriteOwnFile("eigen-woorden.txt", "Zjoep\nin\n");
  const ZizuRun known = Run({"spelling", "bekend.txt", "--taal", "brimmels"});
  EXPECT_EQ(known.exitCode, 0) << known.err;
  EXPECT_EQ(known.out, "");

  // A broken line of the own words is named once, and the check goes on with the others.
  WriteOwnFile("eigen-woorden.txt", "in\n\xFF\n");
  const ZizuRun broken = Run({"spelling", "bekend.txt", "--taal", "brimmels"});
  EXPECT_EQ(broken.exitCode, 0);
  EXPECT_EQ(broken.out, "");
  EXPECT_EQ(broken.err, "De eigen woorden in " + OwnFile("eigen-woorden.txt").string() +
                            ", regel 2: geen UTF-8-tekst; die regel wordt overgeslagen.\n");
  // A folder in its place: named, and the check goes on without own words.
  std::filesystem::remove(OwnFile("eigen-woorden.txt"));
  std::filesystem::create_directory(OwnFile("eigen-woorden.txt"));
  const ZizuRun folder = Run({"spelling", "bekend.txt", "--taal", "brimmels"});
  EXPECT_EQ(folder.exitCode, 1);
  EXPECT_EQ(folder.out, "regel 1: in\n");
  EXPECT_EQ(folder.err, "De eigen woorden in " + OwnFile("eigen-woorden.txt").string() +
                            " kunnen niet worden gelezen (het is een map) en worden niet "
                            "gebruikt.\n");
}

TEST_F(SpellingCliTest, WrongUsageExitsWithTwo) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"spelling", "--taal", "frans"},
                                             {"spelling", "a.txt", "b.txt"},
                                             {"spelling", "--klank"},
                                             {"schema", "--taal", "elk"}}) {
    const ZizuRun r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << args.back();
    EXPECT_EQ(r.out, "");
  }
  // A file that is not there is a failed run with status 1, not wrong usage.
  const ZizuRun missing = Run({"spelling", "weg.txt"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("weg.txt"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace zizu

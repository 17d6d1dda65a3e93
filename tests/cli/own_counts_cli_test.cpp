// zizu with the writer's own syllable counts: lettergrepen, schema and rijm --lettergrepen take
// them before the rules; a broken line is said once and the rest is used.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace zizu {
namespace {

using test::WriteBytes;
using test::ZizuRun;

// Own counts in the test's own XDG_DATA_HOME ("Zjoep" and "hoi" 2, where the rules count 1; a
// broken third line), and a dialect dictionary with rhymes on -aor.
class OwnCountsCliTest : public test::ZizuFolderTest {
 protected:
  void SetUp() override {
    WriteOwnFile("lettergrepen.txt", "Zjoep\t2\nHOI\t2\nkapot\nNaejaor\t1\n");
    WriteSources(root_.path(),
                 "kop\r\n"
                 "jaor;zn;onz.;'t;;;;;;jaar;\r\n"
                 "Naejaor;zn;;;;;;;;Nieuwjaar;\r\n"
                 "Vastelaovendjaor;zn;;;;;;;;carnavalsjaar;\r\n",
                 "**\r\naor\r\n");
    WriteBytes(root_ / "lied.txt", "Zjoep zingt\nhoi-hoi in 't jaor\n\nNaejaor\n");
  }

  std::filesystem::path CountsPath() const { return OwnFile("lettergrepen.txt"); }
};

TEST_F(OwnCountsCliTest, OwnCountsComeBeforeTheRules) {
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"lettergrepen", "Zjoep zingt", "hoi-hoi", "jaor"}, "3\tZjoep zingt\n4\thoi-hoi\n2\tjaor\n"},
      // A word counted otherwise than the rules count it stands whole in the split.
      {{"lettergrepen", "--uitleg", "zjoep", "Naejaor", "--taal", "brimmels"},
       "2\tzjoep\t-oep\téén lettergreep\t/x\n"
       "1\tNaejaor\t-aor\tvolle klinker in de laatste lettergreep: klemtoon daarop\t/\n"},
      {{"schema", "lied.txt", "--taal", "brimmels"},
       "3\t-\tZjoep zingt\n6\tA\thoi-hoi in 't jaor\n\n1\tA\tNaejaor\n"},
      {{"rijm", "aor", "--taal", "brimmels", "--lettergrepen", "1", "--data", "."},
       "jaor\nNaejaor\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const ZizuRun r = Run(c.args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    // The broken line is said once, naming the file and the line; the rest is used.
    EXPECT_EQ(r.err, "De eigen lettergrepen in " + CountsPath().string() +
                         ", regel 3: geen woord, tab en aantal lettergrepen (1 tot 99); die regel "
                         "wordt overgeslagen.\n");
  }
}

// A file that cannot be read stops nothing: the rules count, and stderr says why.
TEST_F(OwnCountsCliTest, AnUnreadableFileLeavesTheRules) {
  std::filesystem::remove(CountsPath());
  std::filesystem::create_directory(CountsPath());
  const ZizuRun r = Run({"lettergrepen", "Zjoep"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "1\tZjoep\n");
  EXPECT_NE(r.err.find(CountsPath().string()), std::string::npos) << r.err;
  std::filesystem::remove(CountsPath());
  const ZizuRun missing = Run({"lettergrepen", "Zjoep"});
  EXPECT_EQ(missing.out, "1\tZjoep\n");
  EXPECT_EQ(missing.err, "");
}

// Both own files are read alike: a lone CR ends a line, and what cannot be read is named once on
// standard error, the own words' file as the counts' file.
TEST_F(OwnCountsCliTest, BothOwnFilesAreNamedOnceAlike) {
  WriteOwnFile("lettergrepen.txt", "Zjoep\t2\rkapot\r");
  const std::filesystem::path words = OwnFile("eigen-woorden.txt");
  ASSERT_EQ(::mkfifo(words.c_str(), 0644), 0);
  const std::string wordsProblem = "De eigen woorden in " + words.string() +
                                   " kunnen niet worden gelezen (het is geen gewoon bestand) en "
                                   "worden niet gebruikt.\n";
  const std::string countsProblem = "De eigen lettergrepen in " + CountsPath().string() +
                                    ", regel 2: geen woord, tab en aantal lettergrepen (1 tot 99); "
                                    "die regel wordt overgeslagen.\n";
  const ZizuRun scheme = Run({"schema", "lied.txt", "--taal", "automatisch"});
  EXPECT_EQ(scheme.exitCode, 0) << scheme.err;
  EXPECT_TRUE(scheme.out.starts_with("# br\n3\t-\tZjoep zingt\n")) << scheme.out;
  EXPECT_EQ(scheme.err, wordsProblem + countsProblem);

  std::filesystem::remove(words);
  std::filesystem::create_symlink("/dev/zero", words);
  const ZizuRun spelling = Run({"spelling", "lied.txt", "--taal", "brimmels"});
  EXPECT_EQ(spelling.err, wordsProblem);
  EXPECT_NE(spelling.out.find("regel 1: Zjoep\n"), std::string::npos) << spelling.out;
}

}  // namespace
}  // namespace zizu

// zizu metrum as a whole process, and what a song's labels, chords and repeats do to schema.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace zizu {
namespace {

using test::WriteBytes;
using test::ZizuRun;

class MetreCliTest : public test::ZizuFolderTest {
 protected:
  void SetUp() override {
    // A label and a chord line before the first stanza; a line repeated in the second; an own
    // stress for "olifant" (not for "olifantje").
    WriteBytes(root_ / "lied.txt",
               "[Refrein]\nAm G7\nDe zon gaat onder in de zee\nde wind waait koud en stil\n\n"
               "Het olifantje loopt naar huis\nde olifant zingt mee\nde wind waait koud en stil\n");
    WriteOwnFile("klemtoon.txt", "olifant\tx/x\n");
  }
};

// Every line with its syllables, pattern, beats and letter; every stanza led by its metre and
// form; with --model the difference to the model's line, empty beyond it.
TEST_F(MetreCliTest, MetrumPrintsPatternsBeatsMetreAndForm) {
  const ZizuRun plain = Run({"metrum", "lied.txt"});
  EXPECT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(plain.out,
            "# metrum: jambisch\n# vorm: 4x 3x\n"
            "\t\t\t\t[Refrein]\n\t\t\t\tAm G7\n"
            "8\t.//.x../\t4\tA\tDe zon gaat onder in de zee\n"
            "6\t.///./\t3\t-\tde wind waait koud en stil\n"
            "\n"
            "# metrum: jambisch\n# vorm: 4x 3x 3x\n"
            "8\t./x\\x/./\t4\t-\tHet olifantje loopt naar huis\n"
            "6\t.x/x//\t3\tA\tde olifant zingt mee\n"
            "6\t.///./\t3\t-\tde wind waait koud en stil\n");
  const ZizuRun withModel =
      test::RunZizu({"metrum", "--model=1"}, root_.path(),
                    {"sh", "-c", "XDG_DATA_HOME=\"$PWD/eigen\" exec \"$@\" < lied.txt", "sh"});
  EXPECT_EQ(withModel.exitCode, 0) << withModel.err;
  EXPECT_EQ(withModel.out,
            "# metrum: jambisch\n# vorm: 4x 3x\n"
            "\t\t\t\t\t[Refrein]\n\t\t\t\t\tAm G7\n"
            "8\t.//.x../\t4\tA\t0\tDe zon gaat onder in de zee\n"
            "6\t.///./\t3\t-\t0\tde wind waait koud en stil\n"
            "\n"
            "# metrum: jambisch\n# vorm: 4x 3x 3x\n"
            "8\t./x\\x/./\t4\t-\t0*\tHet olifantje loopt naar huis\n"
            "6\t.x/x//\t3\tA\t0*\tde olifant zingt mee\n"
            "6\t.///./\t3\t-\t\tde wind waait koud en stil\n");
  const ZizuRun beyond = Run({"metrum", "lied.txt", "--model", "3"});
  EXPECT_EQ(beyond.exitCode, 1);
  EXPECT_EQ(beyond.err, "--model 3: \"lied.txt\" heeft 2 coupletten.\n");
}

// schema: labels and chords with empty fields, a repeated line no partner of its copy.
TEST_F(MetreCliTest, SchemaLeavesLabelsAndChordsOutAndRepeatsUnpaired) {
  const ZizuRun r = Run({"schema", "lied.txt"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out,
            "\t\t[Refrein]\n\t\tAm G7\n8\tA\tDe zon gaat onder in de zee\n"
            "6\t-\tde wind waait koud en stil\n\n8\t-\tHet olifantje loopt naar huis\n"
            "6\tA\tde olifant zingt mee\n6\t-\tde wind waait koud en stil\n");
}

TEST_F(MetreCliTest, WrongUsageExitsWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"metrum", "a.txt", "b.txt"},  {"metrum", "--model", "0"},     {"metrum", "--model", "x"},
      {"metrum", "--model"},         {"schema", "--model", "1"},     {"spelling", "--model", "1"},
      {"metrum", "--taal", "duits"}, {"metrum", "--soort", "klank"},
  };
  for (const auto& args : cases) {
    const ZizuRun r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << args[0] << " " << args[1];
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Gebruik: zizu"), std::string::npos) << r.err;
  }
  EXPECT_NE(Run({"--help"}).out.find("metrum [BESTAND]"), std::string::npos);
}

}  // namespace
}  // namespace zizu

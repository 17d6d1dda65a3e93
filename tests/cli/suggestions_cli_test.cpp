// zizu's suggestions when zoek or rijm finds nothing, as a whole process.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace zizu {
namespace {

// Checks that a search without results puts one "Bedoelt u" line on standard error, or nothing
// when no word comes close, while standard output stays empty and the status stays 0. SetUp writes
// a small dictionary, rhyme file and places list into the test's folder, and the class's own Run
// points every command at it. The second test covers the other side: a search with results, and
// `vertaal`, stay silent on standard error.
class ZizuSuggestionsTest : public test::ZizuFolderTest {
 protected:
  void SetUp() override {
    WriteSources(root_.path(),
                 "trefwoord;k2;omschrijving;toev;vorm1;toev1;vorm2;toev2;k9;nederlands;vorm3\n"
                 "hoes;;zn;'t;hoezer;de;hoeske;'t;;huis;\n"
                 "sj\xC3\xA8\xC3\xA8r;;zn;;;;;;;schaar;\n"
                 "b\xC3\xA8k;;zn;;;;;;;beek;\n"
                 "str\xC3\xA8k;;zn;;;;;;;streek;\n"
                 "kat;;zn;;katte;;;;;kat;\n",
                 "**\noa\nao\n", "Maastricht;Mestreech\n");
  }

  // Hides the base Run, so the call below needs its qualified name; a plain Run would call itself
  // without end. `args` is a copy, so the caller's list does not grow.
  test::ZizuRun Run(std::vector<std::string> args) const {
    args.insert(args.end(), {"--data", root_.path().string()});
    return ZizuFolderTest::Run(args);
  }
};

TEST_F(ZizuSuggestionsTest, NothingFoundPrintsOneLineOnStandardError) {
  struct Case {
    std::vector<std::string> args;
    // The whole of standard error. A typed form leads to its headword (hoezer gives hoes), and
    // even a trailing space ("kat ") counts as not found.
    std::string err;
  } cases[] = {
      {{"zoek", "sjeer", "--taal", "brimmels"}, "Bedoelt u: sj\xC3\xA8\xC3\xA8r?\n"},
      {{"zoek", "hoezer", "--taal", "brimmels"}, "Bedoelt u: hoes?\n"},
      {{"zoek", "kat "}, "Bedoelt u: kat?\n"},
      {{"zoek", "maastrihct"}, "Bedoelt u: Maastricht?\n"},
      {{"rijm", "ek", "--taal", "brimmels"}, "Bedoelt u: \xC3\xA8k, k, b\xC3\xA8k, e, er?\n"},
      {{"rijm", "ek", "--taal", "brimmels", "--klank"},
       "Bedoelt u: \xC3\xA8k, k, b\xC3\xA8k, e, er?\n"},
      // No suggestion: nothing on either output.
      {{"zoek", "xyz"}, ""},
      {{"rijm", "xyz"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const test::ZizuRun r = Run(c.args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

TEST_F(ZizuSuggestionsTest, FoundSomethingPrintsNoSuggestion) {
  // "ho" is the start of hoes, and "at" below is the end of kat, so both searches have a result.
  const test::ZizuRun lookup = Run({"zoek", "ho", "--taal", "brimmels"});
  EXPECT_EQ(lookup.out, "hoes\n");
  EXPECT_EQ(lookup.err, "");
  const test::ZizuRun rhyme = Run({"rijm", "at", "--taal", "brimmels"});
  EXPECT_EQ(rhyme.out, "kat\n");
  EXPECT_EQ(rhyme.err, "");
  const test::ZizuRun info = Run({"vertaal", "xyz"});
  EXPECT_EQ(info.exitCode, 0);
  EXPECT_EQ(info.err, "");
}

}  // namespace
}  // namespace zizu

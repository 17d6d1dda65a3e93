// zizu's verse commands as a whole process: lettergrepen, schema and rijm --lettergrepen.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace zizu {
namespace {

namespace fs = std::filesystem;

using test::WriteBytes;
using test::ZizuRun;

// Runs the verse commands on texts and word lists written into each test's folder and compares
// their exact output, which is made of tab-separated columns. Input reaches the program as
// arguments, as files or through a shell that redirects standard input. Lines splits output where
// single lines matter, keeping empty lines but adding none after the final line break. The rhyme
// test feeds the output of one command into another, so `rijm --lettergrepen` and `lettergrepen`
// must agree on every count.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// zizu run in the test's folder, which holds no data.
class VerseCliTest : public test::ZizuFolderTest {};

// Every argument counted; with --uitleg split into syllables, with its rhyme part, the rule of
// its stress and each word's stress pattern.
TEST_F(VerseCliTest, LettergrepenCountsAndExplainsEveryArgument) {
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"lettergrepen", "koala", "zeeën", "d’r huus", "", "Eijsden"},
       "3\tkoala\n2\tzeeën\n2\td’r huus\n0\t\n2\tEijsden\n"},
      {{"lettergrepen", "koala", "mäöt", "--taal", "brimmels"}, "2\tkoala\n1\tmäöt\n"},
      {{"lettergrepen", "--", "-lopen"}, "2\t-lopen\n"},
      {{"lettergrepen", "--uitleg", "venster", "De koning!", "daar 't", "'t"},
       "2\tven·ster\t-enster\ttoonloze e in de laatste lettergreep: klemtoon ervoor\t/x\n"
       "3\tDe ko·ning!\t-oning\tachtervoegsel -ing: klemtoon ervoor\t. /x\n"
       "1\tdaar 't\t-aar 't\téén lettergreep\t/\n0\t't\t\t\t\n"},
      {{"lettergrepen", "--uitleg", "kwestieë", "--taal", "brimmels"},
       "3\tkwes·tie·ë\t-estiee\ttabel van -ie: tie, klemtoon op de lettergreep ervoor\t/xx\n"},
      // The fourth column names the rule or table row that decided the stress of the last word, the
      // fifth each word's stress pattern.
      {{"lettergrepen", "--uitleg", "kilo", "een oud hotel", "de gelegenheid", "pensioen"},
       "2\tki·lo\t-ilo\tleenwoord op -o: klemtoon op de lettergreep ervoor\t/x\n"
       "4\teen oud ho·tel\t-el\tklemtoontabel: hotel, klemtoon op de laatste lettergreep\t. / x/\n"
       "5\tde ge·le·gen·heid\t-egenheid\tachtervoegsel -heid: klemtoon ervoor\t. x/xx\n"
       "2\tpen·sioen\t-oen\tvolle klinker in de laatste lettergreep: klemtoon daarop\tx/\n"},
  };
  for (const auto& c : cases) {
    const ZizuRun r = Run(c.args);
    EXPECT_EQ(r.exitCode, 0) << c.args[1] << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

// Two stanzas in UTF-8 with CR LF and a final line break, the same in Windows-1252, and the
// same again on standard input: one scheme.
TEST_F(VerseCliTest, SchemaPrintsSyllablesLetterAndLine) {
  WriteBytes(root_ / "utf8.txt",
             "Ik zag de zeeën\r\nen jij zag mee\r\ndaar renden reeën\r\nnaar de zee\r\n\r\n"
             "“Café”\r\n’k zeg 't\r\nnog een dé!\r\n");
  // The same text with LF, no final line break and one byte per character: EB is ë, E9 is é, 93
  // and 94 are the quotes, 92 is the apostrophe. "\x93" is a literal of its own because a hex
  // escape takes every hex digit that follows, and C, a and f are all hex digits.
  WriteBytes(root_ / "cp1252.txt",
             "Ik zag de zee\xEBn\nen jij zag mee\ndaar renden ree\xEBn\nnaar de zee\n\n"
             "\x93"
             "Caf\xE9\x94\n\x92k zeg 't\nnog een d\xE9!");
  // The output is UTF-8 for both encodings. Letters run on across the empty line: Café and dé in
  // the second stanza take the B of mee and zee. "-" marks a line that rhymes with no other.
  const std::string expected =
      "5\tA\tIk zag de zeeën\n4\tB\ten jij zag mee\n5\tA\tdaar renden reeën\n3\tB\tnaar de zee\n"
      "\n2\tB\t“Café”\n1\t-\t’k zeg 't\n3\tB\tnog een dé!\n";
  for (const char* file : {"utf8.txt", "cp1252.txt"}) {
    const ZizuRun r = Run({"schema", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, expected) << file;
  }
  const std::string input = (root_ / "utf8.txt").string();
  // The second "sh" becomes $0, so "$@" is exactly the program with its arguments. exec replaces
  // the shell, so the program itself reads the redirected file.
  const ZizuRun piped =
      test::RunZizu({"schema"}, root_.path(), {"sh", "-c", "exec \"$@\" < " + input, "sh"});
  EXPECT_EQ(piped.out, expected);
}

// A pipe, /dev/stdin and a process substitution are read as a file is, with the pad's line rules:
// CR LF, CR alone and LF each end a line, and Ctrl+Z is an ordinary character.
TEST_F(VerseCliTest, SchemaReadsPipesWithThePadsLineRules) {
  const std::string expected = "1\tA\tzee\n1\tA\tmee\n2\t-\tja\x1Ahoor\n1\tA\twee\n";
  // The doubled backslashes leave the escapes to printf, where \032 is octal for 26, the Ctrl+Z
  // that `expected` writes as \x1A. The text ends in " | ", three characters that the process
  // substitution cuts off again because it needs the bare printf.
  const std::string feed = "printf 'zee\\rmee\\r\\nja\\032hoor\\nwee' | ";
  const struct {
    const char* name;
    std::string shell;
  } cases[] = {
      {"StandardInput", feed + "exec \"$@\""},
      {"DevStdin", feed + "exec \"$@\" /dev/stdin"},
      {"ProcessSubstitution", "exec \"$@\" <(" + feed.substr(0, feed.size() - 3) + ")"},
  };
  for (const auto& c : cases) {
    // bash and not sh, because <( ) is not part of the POSIX shell.
    const ZizuRun r = test::RunZizu({"schema"}, root_.path(), {"bash", "-c", c.shell, "bash"});
    EXPECT_EQ(r.exitCode, 0) << c.name << ": " << r.err;
    EXPECT_EQ(r.out, expected) << c.name;
  }
}

// Endless input stops at 64 MB with a message; a file that cannot be read is named as given.
TEST_F(VerseCliTest, SchemaReportsInputItCannotRead) {
  fs::create_directory(root_ / "map");
  // /dev/zero never ends, so the first two cases finish only because reading stops at the limit.
  // An empty `prefix` runs the program without a shell around it.
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> prefix;
    std::string err;
  } cases[] = {
      {"Endless",
       {"schema"},
       {"sh", "-c", "exec \"$@\" < /dev/zero", "sh"},
       "De standaardinvoer is groter dan 64 MB; zizu leest hoogstens zoveel tekst.\n"},
      {"EndlessFile",
       {"schema", "/dev/zero"},
       {},
       "Het bestand \"/dev/zero\" is groter dan 64 MB; zizu leest hoogstens zoveel tekst.\n"},
      {"Missing",
       {"schema", "/nergens/x.txt"},
       {},
       "Het bestand \"/nergens/x.txt\" kan niet worden geopend: het bestand bestaat niet.\n"},
      {"Folder",
       {"schema", "map"},
       {},
       "Het bestand \"map\" kan niet worden gelezen: het is een map.\n"},
  };
  for (const auto& c : cases) {
    const ZizuRun r = test::RunZizu(c.args, root_.path(), c.prefix);
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
  }
}

// The filtered rhyme search gives exactly those lines of the whole one that lettergrepen counts
// at N, in the same order.
TEST_F(VerseCliTest, RijmLettergrepenKeepsTheLinesWithThatCount) {
  const fs::path data = root_ / "data";
  WriteSources(
      data,
      "kop\nloape;;;;;;;;;lopen;\nvergaete;;;;;;;;;vergeten;\nbeëindige;;;;;;;;;beëindigen;\n"
      "zieë;;;;;;;;;zeeën;\nraege;;;;;;;;;regen;\nkoea;;;;;;;;;koe;\n",
      "**\nen\n", "Sint-Truiden;Sint-Truije\nHelden;Helde\n");
  const auto rijm = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = {"rijm", "en", "--data", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return Run(args);
  };
  const std::vector<std::string> all = Lines(rijm({}).out);
  // The six are lopen, vergeten, beëindigen, regen, Sint-Truiden and Helden; zeeën ends in "ën"
  // and koe has no "en". ASSERT, because the steps below build on this list.
  ASSERT_EQ(all.size(), 6u);
  // All found lines go into one call, which prints one line per argument in the same order, so
  // counted[i] belongs to all[i].
  std::vector<std::string> countArgs = {"lettergrepen"};
  countArgs.insert(countArgs.end(), all.begin(), all.end());
  const std::vector<std::string> counted = Lines(Run(countArgs).out);
  ASSERT_EQ(counted.size(), all.size());
  for (int n = 1; n <= 5; ++n) {
    std::string expected;
    for (std::size_t i = 0; i < all.size(); ++i) {
      // Compares the whole line, count, tab and text, so a different text or a count that merely
      // starts with the same digit does not match. A count that no line has leaves `expected`
      // empty, and the search must then print nothing and still exit with 0.
      if (counted[i] == std::to_string(n) + "\t" + all[i]) expected += all[i] + "\n";
    }
    const ZizuRun r = rijm({"--lettergrepen", std::to_string(n)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, expected) << n;
  }
  // Fixed words, so the test does not rest only on two commands agreeing with each other. It also
  // covers the form with "=".
  EXPECT_EQ(rijm({"--lettergrepen=2"}).out, "Helden\nregen\nlopen\n");
}

TEST_F(VerseCliTest, WrongUsageExitsWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"lettergrepen"},
      {"lettergrepen", "hu\xFFis"},
      {"schema", "a.txt", "b.txt"},
      {"rijm", "en", "--lettergrepen", "0"},
      {"rijm", "en", "--lettergrepen", "-1"},
      {"rijm", "en", "--lettergrepen", "+2"},
      {"rijm", "en", "--lettergrepen", "2x"},
      {"rijm", "en", "--lettergrepen", "1.5"},
      {"rijm", "en", "--lettergrepen", ""},
      {"rijm", "en", "--lettergrepen", "2147483648"},
      {"rijm", "en", "--lettergrepen"},
      {"zoek", "en", "--lettergrepen", "2"},
      {"schema", "--lettergrepen", "2"},
      {"lettergrepen", "zee", "--klank"},
      {"rijm", "en", "--binnenrijm"},
      {"spelling", "--binnenrijm"},
      {"metrum", "--binnenrijm"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    const ZizuRun r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    EXPECT_NE(r.err.find("Gebruik: zizu"), std::string::npos) << shown;
  }
  EXPECT_EQ(Lines(Run({"rijm", "en", "--lettergrepen", "99999999999"}).err)[0],
            "zizu: --lettergrepen: het getal is te groot (hoogstens 2147483647)");
}

// schema --binnenrijm: after each line with a word of a group, one line per kind; a group of two
// lines is printed after both; a line ending in a reduced word rhymes on the stress before it.
TEST_F(VerseCliTest, SchemaBinnenrijmPrintsTheGroupsAfterTheirLines) {
  WriteBytes(root_ / "lied.txt",
             "De maan en de baan van de zee\nde wind en het water gaan mee\n\nik zag het\n"
             "en lag het\n");
  const ZizuRun r = Run({"schema", "lied.txt", "--binnenrijm"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out,
            "8\tA\tDe maan en de baan van de zee\n# binnenrijm: maan baan gaan\n"
            "8\tA\tde wind en het water gaan mee\n# binnenrijm: maan baan gaan\n"
            "# stafrijm: wind water\n\n3\tB\tik zag het\n3\tB\ten lag het\n");
  EXPECT_EQ(Run({"schema", "lied.txt"}).out.find('#'), std::string::npos);

  // A label and chord lines keep their empty fields and hold no group; a chord line between two
  // lines does not part their stanza.
  WriteBytes(root_ / "lied.txt",
             "[Couplet]\nAm G\nDe maan en de baan van de zee\nC F\n"
             "de wind en het water gaan mee\n");
  EXPECT_EQ(Run({"schema", "lied.txt", "--binnenrijm"}).out,
            "\t\t[Couplet]\n\t\tAm G\n8\tA\tDe maan en de baan van de zee\n"
            "# binnenrijm: maan baan gaan\n\t\tC F\n8\tA\tde wind en het water gaan mee\n"
            "# binnenrijm: maan baan gaan\n# stafrijm: wind water\n");
}

TEST_F(VerseCliTest, HelpNamesTheVerseCommands) {
  const ZizuRun help = Run({"--help"});
  for (const char* word :
       {"lettergrepen TEKST", "schema [BESTAND]", "--lettergrepen N", "--binnenrijm"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace zizu

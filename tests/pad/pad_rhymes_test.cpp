#include "pad/pad_rhymes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "search/query.h"
#include "search/search_fixture.h"

namespace zizu {
namespace {

using test::U16;
using test::Utf8;

// The groups as headings and words, one line each.
std::vector<std::string> Lines(const PadRhymes& rhymes) {
  std::vector<std::string> lines;
  for (const PadRhymeGroup& group : rhymes.groups) {
    lines.push_back("# " + Utf8(group.heading));
    for (const PadRhyme& rhyme : group.rhymes) lines.push_back(Utf8(rhyme.line.text));
  }
  return lines;
}

class PadRhymesTest : public ::testing::Test, public test::SearchFixture {
 protected:
  PadRhymesTest() {
    Word("sjtad", "sjtaa", "sjtedsje", "stad");
    Word("kat", "katte", "katje", "kat");
    Word("hoofdsjtad", "", "", "hoofdstad");
    Word("plat", "", "", "plat");
    Word("dak", "daker", "", "dak");
  }
  std::vector<std::string> Found(const char* word, RhymeKind kind, int syllables = kAllSyllables) {
    return Lines(FindPadRhymes(*store, U16(word), Language::Dialect, kind, syllables, false));
  }
};

// Volrijm: by syllables, the word's own forms left out, its compounds in a last group.
TEST_F(PadRhymesTest, CompoundsStandInALastGroup) {
  EXPECT_EQ(Found("sjtad", RhymeKind::Full),
            (std::vector<std::string>{"# 1 lettergreep", "kat", "plat", "# Samenstellingen",
                                      "hoofdsjtad"}));
  // The syllable filter holds for the compounds too.
  EXPECT_EQ(Found("sjtad", RhymeKind::Full, 1),
            (std::vector<std::string>{"# 1 lettergreep", "kat", "plat"}));
  // The described kinds keep searching the rhyme part as an ending.
  EXPECT_EQ(Found("sjtad", RhymeKind::Exact),
            (std::vector<std::string>{"# Samenstellingen", "hoofdsjtad"}));
}

// Every kind leaves out the word and its own entry's forms, the described kinds too (the main
// window and zizu list them).
TEST_F(PadRhymesTest, TheWordsOwnFormsAreNoRhymes) {
  Word("hoes", "hoezer", "hoeske", "huis");
  Word("moes", "", "", "moes");
  Word("sjoes", "", "sjoeske", "schoen");
  for (RhymeKind kind : {RhymeKind::Exact, RhymeKind::Sound, RhymeKind::Full}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const std::vector<std::string> found = Found("hoes", kind);
    EXPECT_NE(std::find(found.begin(), found.end(), "moes"), found.end());
    for (const char* own : {"hoes", "hoezer", "hoeske"}) {
      EXPECT_EQ(std::find(found.begin(), found.end(), own), found.end()) << own;
    }
  }
  const std::vector<std::string> sound = Found("hoes", RhymeKind::Sound);
  EXPECT_NE(std::find(sound.begin(), sound.end(), "sjoeske"), sound.end()) << "another's form";
  const std::vector<ResultLine> window =
      FindRhymes(*store, U16("oes"), Language::Dialect, RhymeKind::Sound);
  EXPECT_TRUE(std::any_of(window.begin(), window.end(), [](const ResultLine& line) {
    return line.text == u"hoeske";
  })) << "the window's list as it was";
}

// Without a full rhyme the panel says so and offers the same vowels; with neither, nothing.
TEST_F(PadRhymesTest, WithoutAFullRhymeTheSameVowels) {
  EXPECT_EQ(
      Found("dak", RhymeKind::Full),
      (std::vector<std::string>{"# Geen volrijm gevonden.", "# Klinkerrijm: 1 lettergreep", "sjtad",
                                "kat", "plat", "# Klinkerrijm: 2 lettergrepen", "hoofdsjtad"}));
  EXPECT_EQ(Found("dak", RhymeKind::Assonance),
            (std::vector<std::string>{"# 1 lettergreep", "sjtad", "kat", "plat", "# 2 lettergrepen",
                                      "hoofdsjtad"}));
  EXPECT_TRUE(Found("daker", RhymeKind::Full).empty());
  EXPECT_TRUE(Found("dak", RhymeKind::Full, 3).empty());
}

}  // namespace
}  // namespace zizu

#include "pad/pad_rhymes.h"

#include <gtest/gtest.h>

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

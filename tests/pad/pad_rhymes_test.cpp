#include "pad/pad_rhymes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "search/query.h"
#include "search/search_fixture.h"
#include "search/word_frequencies.h"
#include "search/word_list.h"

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

// The groups with each rhyme's source: "word — translation", "word (eigen woord)", "word
// (naam)", and "~ word" for a rare word folded away.
std::vector<std::string> Marked(const PadRhymes& rhymes) {
  std::vector<std::string> lines;
  for (const PadRhymeGroup& group : rhymes.groups) {
    lines.push_back("# " + Utf8(group.heading));
    for (std::size_t i = 0; i < group.rhymes.size(); ++i) {
      const PadRhyme& rhyme = group.rhymes[i];
      std::string line =
          (i >= group.rhymes.size() - group.folded ? "~ " : "") + Utf8(rhyme.line.text);
      if (rhyme.source == RhymeSource::OwnWord) line += " (eigen woord)";
      if (rhyme.source == RhymeSource::ListName) line += " (naam)";
      if (!rhyme.translation.empty()) line += " \u2014 " + Utf8(rhyme.translation);
      lines.push_back(line);
    }
  }
  return lines;
}

// A small Dutch dictionary, a small word list and a small lexicon's counts.
class WidePadRhymesTest : public ::testing::Test, public test::SearchFixture {
 protected:
  WidePadRhymesTest() {
    Word("tied", "", "", "tijd");
    Word("sjtried", "", "", "strijd");
    Word("sjpiet", "", "", "spijt");
    Word("kat", "", "", "kat");
    Word("mat", "", "", "mat");
    Word("jaor", "", "", "jaar");
    Word("haor", "", "", "haar");
    Place("Berg en Terblijt", "Berg");
  }
  PadRhymes Found(const char* word, Language language, RhymeKind kind, bool counted = true) {
    return FindPadRhymes(*store, U16(word),
                         {.language = language,
                          .kind = kind,
                          .syllables = kAllSyllables,
                          .translate = true,
                          .own = nullptr,
                          .candidates = {.list = &list, .ownWords = own},
                          .frequencies = counted ? &counts : nullptr});
  }

  WordList list = WordList::Parse(
      "bijt\nBerg en Terblijt\nkwijt\nkrijt\nstrijd\nvlijt\nwijd\nwerktijd\nNAVO\nspijt\n"
      "Sint-Brijt\nmaat\nrats\nzwaor\n",
      "lijst");
  WordFrequencies counts = WordFrequencies::Parse(
      "bijt\t50\nkwijt\t939\nmaat\t500\nrats\t2000\nspijt\t283\nstrijd\t647\nvlijt\t4\n"
      "werktijd\t12\nwijd\t100\n",
      "tabel");
  std::vector<std::u16string> own = {u"glijt", u"wjaor"};
};

// Each rhyme once (the dictionary's with its translation), the common first, the rare of the
// list folded, the dictionary's and own words never, names marked; compounds last.
TEST_F(WidePadRhymesTest, TheCommonFirstAndTheRareFolded) {
  EXPECT_EQ(Marked(Found("tijd", Language::Dutch, RhymeKind::Full)),
            (std::vector<std::string>{"# 1 lettergreep", "kwijt", "strijd \u2014 sjtried",
                                      "spijt \u2014 sjpiet", "wijd", "bijt", "glijt (eigen woord)",
                                      "~ vlijt", "~ krijt", "# 2 lettergrepen", "Sint-Brijt (naam)",
                                      "# 4 lettergrepen", "Berg en Terblijt \u2014 Berg",
                                      "# Samenstellingen", "werktijd"}));
  // Without the counts: the dictionary's and own words first, then the list's, nothing folded.
  EXPECT_EQ(Marked(Found("tijd", Language::Dutch, RhymeKind::Full, false))[1],
            "strijd \u2014 sjtried");
  const PadRhymes plain = Found("tijd", Language::Dutch, RhymeKind::Full, false);
  EXPECT_EQ(plain.groups[0].folded, 0U);
  EXPECT_EQ(Utf8(plain.groups[0].rhymes[3].line.text), "wijd") << Marked(plain)[4];
}

// The own words rhyme in the dialect by its rules; the Dutch list does not.
TEST_F(WidePadRhymesTest, OwnWordsRhymeInBothLanguages) {
  EXPECT_EQ(
      Marked(Found("jaor", Language::Dialect, RhymeKind::Full)),
      (std::vector<std::string>{"# 1 lettergreep", "haor \u2014 haar", "wjaor (eigen woord)"}));
}

// Near rhymes closest first; with fewer than five full rhymes they follow them.
TEST_F(WidePadRhymesTest, NearRhymesClosestFirstAndAfterFewFullRhymes) {
  EXPECT_EQ(Marked(Found("kat", Language::Dutch, RhymeKind::Near)),
            (std::vector<std::string>{"# 1 lettergreep", "maat", "rats"}));
  EXPECT_EQ(Marked(Found("kat", Language::Dutch, RhymeKind::Full)),
            (std::vector<std::string>{"# 1 lettergreep", "mat \u2014 mat",
                                      "# Bijna-rijm: 1 lettergreep", "maat", "rats"}));
  // Five full rhymes are enough.
  EXPECT_EQ(Found("tijd", Language::Dutch, RhymeKind::Full).groups.back().heading,
            u"Samenstellingen");
}

}  // namespace
}  // namespace zizu

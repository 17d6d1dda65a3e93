#include "verse/rhyme_family.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "verse/verse.h"

namespace zizu {
namespace {

struct OnsetCase {
  const char* name;
  std::u16string_view line;
  Language language;
  std::u16string_view onset;  // as spelled
  std::u16string_view sound;  // as it sounds
};

class OnsetTest : public ::testing::TestWithParam<OnsetCase> {};

TEST_P(OnsetTest, IsTheStartOfTheStressedSyllable) {
  const OnsetCase& c = GetParam();
  EXPECT_EQ(StressedOnset(c.line, c.language), c.onset);
  EXPECT_EQ(LineOnsetSound(c.line, c.language), c.sound);
  // The same from the line's rhyme word and its rhyme part, found once.
  const LineRhyme rhyme = LineRhymeOf(c.line, c.language);
  EXPECT_EQ(rhyme.linePart, LineRhymePart(c.line, c.language));
  EXPECT_EQ(rhyme.word, RhymeWordOfLine(c.line, c.language));
  EXPECT_EQ(LineOnsetSound(rhyme.word, rhyme.wordPart, c.language), c.sound);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnsetTest,
    ::testing::Values(OnsetCase{"OneSyllable", u"Wind", Language::Dutch, u"w", u"w"},
                      OnsetCase{"AfterAPrefix", u"gewoon", Language::Dutch, u"w", u"w"},
                      OnsetCase{"ACluster", u"verstaan", Language::Dutch, u"st", u"st"},
                      OnsetCase{"AVowel", u"aan", Language::Dutch, u"", u""},
                      OnsetCase{"ChAsG", u"chloor", Language::Dutch, u"chl", u"gl"},
                      OnsetCase{"SoftC", u"cent", Language::Dutch, u"c", u"s"},
                      OnsetCase{"HardC", u"club", Language::Dutch, u"cl", u"kl"},
                      OnsetCase{"TheLastWord", u"in de straat", Language::Dutch, u"str", u"str"},
                      OnsetCase{"AReducedWordAfter", u"ik zag het", Language::Dutch, u"z", u"z"},
                      OnsetCase{"Dialect", u"sjtraot", Language::Dialect, u"sjtr", u"sjtr"},
                      OnsetCase{"DialectAfterAPrefix", u"besjtraol", Language::Dialect, u"sjtr",
                                u"sjtr"},
                      OnsetCase{"NoVowel", u"'t", Language::Dutch, u"", u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RhymeFamilyTest, FirstSoundsAndFrames) {
  EXPECT_EQ(FirstOnsetSound(u"sjtr"), u"sj");
  EXPECT_EQ(FirstOnsetSound(u"str"), u"s");
  EXPECT_EQ(FirstOnsetSound(u""), u"");
  EXPECT_EQ(ConsonantFrame(u"a:t"), u".t");
  EXPECT_EQ(ConsonantFrame(u"at"), u".t");
  EXPECT_EQ(ConsonantFrame(u"o:men"), u".m.n");
  EXPECT_EQ(StressedVowelQuality(u"a:t"), u"a");
  EXPECT_EQ(StressedVowelQuality(u"ieken"), u"ie");
}

int RankOf(const std::vector<NearKey>& keys, std::u16string_view key) {
  const auto found =
      std::find_if(keys.begin(), keys.end(), [&](const NearKey& k) { return k.key == key; });
  return found == keys.end() ? 0 : found->rank;
}

// Each step of the table, both ways, with its rank; never the key itself, closest first.
TEST(RhymeFamilyTest, NearKeysAreOneStepAwayInOrder) {
  struct Step {
    std::u16string_view from;
    std::u16string_view to;
    int rank;
  };
  for (const Step& step :
       {Step{u"ach", u"a:ch", 1}, Step{u"a:t", u"at", 1}, Step{u"\u00F6k", u"uk", 2},
        Step{u"\u00E8t", u"et", 2}, Step{u"ant", u"an", 3}, Step{u"an", u"ant", 3},
        Step{u"e:ven", u"e:fen", 4}, Step{u"ei", u"eis", 3}, Step{u"a:m", u"a:n", 5},
        Step{u"on", u"ong", 5}, Step{u"ong", u"on", 5}}) {
    const std::vector<NearKey> keys = NearRhymeKeys(step.from);
    EXPECT_EQ(RankOf(keys, step.to), step.rank) << std::string(step.from.begin(), step.from.end());
    EXPECT_EQ(RankOf(keys, step.from), 0);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end(),
                               [](const NearKey& a, const NearKey& b) { return a.rank < b.rank; }));
  }
  // Two steps away is no near rhyme.
  EXPECT_EQ(RankOf(NearRhymeKeys(u"at"), u"an"), 0);
  EXPECT_EQ(RankOf(NearRhymeKeys(u"on"), u"ok"), 0);
  EXPECT_TRUE(NearRhymeKeys(u"").empty());
  // A key reached by two steps takes the closer: "an" to "a:n" by length only.
  EXPECT_EQ(RankOf(NearRhymeKeys(u"an"), u"a:n"), 1);
}

std::vector<std::u16string> Letters(std::u16string_view text, Language language) {
  std::vector<std::u16string> letters;
  for (const VerseLine& line : RhymeScheme(text, language)) letters.push_back(line.letter);
  return letters;
}

// A line that ends in a reduced word rhymes from the stress before it, across the word end: the
// same reduced word after other stressed syllables is no rhyme, a full pronoun keeps its own.
TEST(WeakLastWordTest, TheRhymeRunsFromTheStressBeforeIt) {
  using L = std::vector<std::u16string>;
  EXPECT_EQ(LineRhymePart(u"ik zag het", Language::Dutch), u"ag het");
  EXPECT_EQ(RhymeWordOfLine(u"ik zag het", Language::Dutch), u"zag");
  EXPECT_EQ(RhymeWordOfLine(u"Het", Language::Dutch), u"Het");
  EXPECT_EQ(Letters(u"ik zag het\nik zong het\nik lag het\nik zong het niet", Language::Dutch),
            (L{u"A", u"-", u"A", u"-"}));
  EXPECT_EQ(Letters(u"hij kreeg HET\nen zweeg het\n\nwat geef je\ndat leef je", Language::Dutch),
            (L{u"A", u"A", u"", u"B", u"B"}));
  // Full pronouns and prepositions keep their rhyme; a clitic without a vowel leans as before.
  EXPECT_EQ(Letters(u"ik geef het jou\naan mijn vrouw\nik zag \u2019t\nen lag ’t", Language::Dutch),
            (L{u"A", u"A", u"B", u"B"}));
  EXPECT_EQ(Letters(u"doe zaog se\nich laog se\nheer sjleep se", Language::Dialect),
            (L{u"A", u"A", u"-"}));
}

}  // namespace
}  // namespace zizu

#include <gtest/gtest.h>

#include <algorithm>

#include "search/result_order.h"
#include "search/rhyme_kinds.h"
#include "search/rhyme_search.h"
#include "search/search_fixture.h"
#include "search/sound_rhymes.h"
#include "search/suggestions.h"
#include "search/wide_rhymes.h"
#include "search/word_list.h"

namespace zizu {
namespace {

using test::U16;
using Lines = std::vector<std::string>;

// A small store with the words each kind of the rhyme family should and should not give, in both
// languages.
struct FamilyStore : test::SearchFixture {
  FamilyStore() {
    for (const char* dutch :
         {"pak",    "pik",    "pok",   "puk",    "paak",  "tik",     "dek",      "wind", "wond",
          "wand",   "water",  "wolk",  "gewoon", "staan", "bestaan", "verstaan", "gaan", "wijs",
          "bewijs", "ijs",    "prijs", "eten",   "open",  "avond",   "kat",      "kaat", "zand",
          "zan",    "raam",   "traan", "zon",    "zong",  "leven",   "lefen",    "gat",  "kapel",
          "club",   "chloor", "cent",  "sok",    "Pakken"})
      Dutch(dutch);
    Word("sjtraot", "sjtraote", "", "straat");
    Word("sjtern", "", "", "ster");
    Word("sjtaon", "sjting", "", "staan");
    Word("sjnieë", "", "", "sneeuw");
    Word("sjtraol", "", "", "straal");
    Word("sterk", "", "", "sterk");
    Word("nach", "nachte", "", "nacht");
    Word("laach", "", "", "laag");
    Word("trök", "", "", "terug");
    Word("geluk", "", "", "geluk");
    Word("sjtök", "", "", "stuk");
    Word("bloom", "blome", "", "bloem");
    Word("sjtik", "", "", "stik");
    Word("besjtraol", "", "", "bestralen");
  }
};

struct KindCase {
  const char* name;
  RhymeKind kind;
  Language language;
  const char* typed;
  Lines present;
  Lines absent;
};

class FamilyStoreTest : public ::testing::Test, public FamilyStore {};

class FamilyTest : public ::testing::TestWithParam<KindCase>, public FamilyStore {};

TEST_P(FamilyTest, GivesItsWordsAndLeavesOutTheWordAndItsForms) {
  const KindCase& c = GetParam();
  const Lines found = test::Utf8(Texts(FindRhymes(*store, U16(c.typed), c.language, c.kind)));
  for (const std::string& text : c.present)
    EXPECT_NE(std::find(found.begin(), found.end(), text), found.end())
        << text << " in " << ::testing::PrintToString(found);
  for (const std::string& text : c.absent)
    EXPECT_EQ(std::find(found.begin(), found.end(), text), found.end())
        << text << " in " << ::testing::PrintToString(found);
}

std::string CaseName(const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, FamilyTest,
                         ::testing::Values(KindCase{"ConsonanceAnotherVowel",
                                                    RhymeKind::Consonance,
                                                    Language::Dutch,
                                                    "pak",
                                                    {"pik", "pok", "puk"},
                                                    {"pak", "Pakken", "paak", "tik", "dek", "kat"}},
                                           KindCase{"ConsonanceFoldsTheFinalD",
                                                    RhymeKind::Consonance,
                                                    Language::Dutch,
                                                    "wind",
                                                    {"wond", "wand"},
                                                    {"wind", "water"}},
                                           KindCase{"ConsonanceInTheDialect",
                                                    RhymeKind::Consonance,
                                                    Language::Dialect,
                                                    "sjtök",
                                                    {"sjtik"},
                                                    {"sjtök", "trök", "geluk"}},
                                           KindCase{"AlliterationOnTheStressedSyllable",
                                                    RhymeKind::Alliteration,
                                                    Language::Dutch,
                                                    "wind",
                                                    {"water", "wolk", "gewoon", "wond", "wand"},
                                                    {"wind", "pak", "open"}},
                                           KindCase{"AlliterationChAsG",
                                                    RhymeKind::Alliteration,
                                                    Language::Dutch,
                                                    "gat",
                                                    {"gaan", "chloor"},
                                                    {"kat", "gat", "gewoon"}},
                                           KindCase{"AlliterationCAsKOrS",
                                                    RhymeKind::Alliteration,
                                                    Language::Dutch,
                                                    "kat",
                                                    {"club", "kaat"},
                                                    {"cent", "kat", "gat"}},
                                           KindCase{"AlliterationOnAVowel",
                                                    RhymeKind::Alliteration,
                                                    Language::Dutch,
                                                    "eten",
                                                    {"open", "avond", "ijs"},
                                                    {"eten", "wijs", "bewijs"}},
                                           KindCase{"AlliterationSjIsOneSound",
                                                    RhymeKind::Alliteration,
                                                    Language::Dialect,
                                                    "sjtraot",
                                                    {"sjtern", "sjnieë", "sjtraol", "sjtaon"},
                                                    {"sjtraot", "sjtraote", "sterk"}},
                                           KindCase{"RichRhymeSharesTheOnset",
                                                    RhymeKind::Rich,
                                                    Language::Dutch,
                                                    "staan",
                                                    {"bestaan", "verstaan"},
                                                    {"staan", "gaan"}},
                                           KindCase{"RichRhymeOfWijs",
                                                    RhymeKind::Rich,
                                                    Language::Dutch,
                                                    "wijs",
                                                    {"bewijs"},
                                                    {"wijs", "ijs", "prijs"}},
                                           KindCase{"RichRhymeInTheDialect",
                                                    RhymeKind::Rich,
                                                    Language::Dialect,
                                                    "sjtraol",
                                                    {"besjtraol"},
                                                    {"sjtraot", "sjtraol"}},
                                           KindCase{"NearRhymeVowelLength",
                                                    RhymeKind::Near,
                                                    Language::Dialect,
                                                    "nach",
                                                    {"laach"},
                                                    {"nach", "nachte"}},
                                           KindCase{"NearRhymeNeighbouringVowels",
                                                    RhymeKind::Near,
                                                    Language::Dialect,
                                                    "trök",
                                                    {"geluk"},
                                                    {"trök", "sjtök"}},
                                           KindCase{"NearRhymeSteps",
                                                    RhymeKind::Near,
                                                    Language::Dutch,
                                                    "kat",
                                                    {"kaat"},
                                                    {"kat", "gat", "pak", "zan"}},
                                           KindCase{"NearRhymeAtTheEnd",
                                                    RhymeKind::Near,
                                                    Language::Dutch,
                                                    "zon",
                                                    {"zong"},
                                                    {"zon", "traan", "sok"}},
                                           KindCase{"NearRhymeMAndN",
                                                    RhymeKind::Near,
                                                    Language::Dutch,
                                                    "raam",
                                                    {"traan", "gaan"},
                                                    {"raam", "zan"}}),
                         CaseName);

// Bijna-rijm ranks its words by their closest step, and gives them in the list's order as every
// kind does.
TEST_F(FamilyStoreTest, NearRhymesCarryTheRankOfTheirStep) {
  const std::vector<RankedLine> ranked =
      FindRankedSoundRhymes(*store, u"zand", Language::Dutch, RhymeKind::Near);
  std::vector<std::pair<std::string, int>> found;
  for (const RankedLine& line : ranked) found.emplace_back(test::Utf8(line.line.text), line.rank);
  EXPECT_NE(std::find(found.begin(), found.end(), std::pair<std::string, int>{"zan", 3}),
            found.end());
  std::vector<ResultLine> lines;
  for (const RankedLine& line : ranked) lines.push_back(line.line);
  EXPECT_EQ(lines, FindRhymes(*store, u"zand", Language::Dutch, RhymeKind::Near));
  const EarLookup lookup = EarLookupOf(u"zand", Language::Dutch, RhymeKind::Near);
  EXPECT_EQ(RankIn(lookup, u"zan", Language::Dutch), 3);
  EXPECT_EQ(RankIn(lookup, u"zaan", Language::Dutch), -1);  // two steps
  EXPECT_EQ(RankIn(EarLookupOf(u"kat", Language::Dutch, RhymeKind::Near), u"kaat", Language::Dutch),
            1);
  std::vector<ResultLine> sorted = lines;
  SortLines(sorted, /*backwards=*/true);
  EXPECT_EQ(lines, sorted);
}

TEST_F(FamilyStoreTest, TheNewKindsOfferNoSuggestions) {
  for (RhymeKind kind :
       {RhymeKind::Consonance, RhymeKind::Alliteration, RhymeKind::Rich, RhymeKind::Near}) {
    EXPECT_TRUE(SuggestEndings(*store, u"pakk", Language::Dutch, kind).empty());
    EXPECT_TRUE(FindRhymes(*store, u"'t", Language::Dutch, kind).empty());
  }
}

// The word list and the own words are searched by every new kind, as the store is: each text
// once, the typed word and the words of another vowel left out.
TEST(FamilyWideTest, TheWordListAndOwnWordsTooForEveryNewKind) {
  test::SearchFixture fixture;
  fixture.Dutch("pik");
  const WordList list =
      WordList::Parse("pik\npok\npaak\npak\nbestaan\nverstaan\nwater\nwolk\nkaat\nzan\n", "dutch");
  const std::vector<std::u16string> own{u"puk", u"gewoon"};
  const auto found = [&](std::u16string_view typed, RhymeKind kind) {
    Lines texts;
    for (const WideRhyme& rhyme : FindWideRhymes(*fixture.store, {.list = &list, .ownWords = own},
                                                 typed, Language::Dutch, kind))
      texts.push_back(test::Utf8(rhyme.line.text));
    std::sort(texts.begin(), texts.end());
    return texts;
  };
  EXPECT_EQ(found(u"pak", RhymeKind::Consonance), (Lines{"pik", "pok", "puk"}));
  EXPECT_EQ(found(u"wind", RhymeKind::Alliteration), (Lines{"gewoon", "water", "wolk"}));
  EXPECT_EQ(found(u"staan", RhymeKind::Rich), (Lines{"bestaan", "verstaan"}));
  EXPECT_EQ(found(u"kat", RhymeKind::Near), (Lines{"kaat"}));
  EXPECT_EQ(found(u"zand", RhymeKind::Near), (Lines{"zan"}));
}

}  // namespace
}  // namespace zizu

#include "search/sound_rhymes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "search/result_order.h"
#include "search/rhyme_kinds.h"
#include "search/rhyme_search.h"
#include "search/search_fixture.h"
#include "search/suggestions.h"

namespace zizu {
namespace {

using test::U16;
using Lines = std::vector<std::string>;

// A small store with the rhymes and the false rhymes a writer meets, in both languages.
struct SoundRhymeStore : test::SearchFixture {
  SoundRhymeStore() {
    // Kat and kat are separate texts here, and both must be left out when either is typed.
    for (const char* dutch :
         {"stad",   "kat",     "nat",    "wat",    "blad", "gat",      "hoofdstad", "dak",
          "pan",    "zak",     "straat", "vader",  "drie", "harmonie", "wie",       "koffie",
          "ruzie",  "kwestie", "koning", "woning", "ring", "mening",   "kring",     "haring",
          "dromen", "boven",   "wonen",  "eer",    "meer", "tijd",     "kwijt",     "lied",
          "niet",   "avond",   "hond",   "mond",   "ja",   "zo",       "nu",        "boot",
          "muur",   "bot",     "Kat"})
      Dutch(dutch);
    // The first place added, so its result line carries entry number 1.
    Place("Roermond", "Remunj");
    Place("Blerick", "Sjtad");  // a dialect place name is no dialect candidate
    // The Dutch fields of some entries repeat words from the list above, such as straat and stad,
    // so a Dutch search meets them twice and must list them once; krat comes from here alone.
    Word("sjtraot", "sjtraote", "sjtraotje", "straat");
    Word("kroat", "kroate", "", "krat");
    Word("sjpringe", "sjprong", "", "springen");
    Word("zinge", "zong", "", "zingen");
    Word("meininge", "", "", "meningen");
    Word("kat", "katte", "katje", "kat");
    Word("sjtad", "sjtaa", "sjtedsje", "stad");
    Word("dak", "daker", "", "dak");
    Word("blaa", "", "", "blad");
    store->words[store->wordCount].form3.Assign("glat");  // form3 is never a candidate
  }
};

// One search and its expectations. A text found but named in neither list is accepted, as krat is
// when assonance is searched for stad.
struct KindCase {
  const char* name;
  Language language;
  const char* typed;
  Lines present;
  Lines absent;
};

class SoundRhymeCase : public ::testing::TestWithParam<KindCase>, public SoundRhymeStore {
 protected:
  Lines Found(RhymeKind kind) {
    return test::Utf8(Texts(FindRhymes(*store, U16(GetParam().typed), GetParam().language, kind)));
  }
  // Looks only at membership, with exact comparison, so kat and Kat are told apart; the order is
  // pinned by the SoundRhymeTest cases.
  void Check(const Lines& found) {
    for (const std::string& text : GetParam().present)
      EXPECT_NE(std::find(found.begin(), found.end(), text), found.end()) << text;
    for (const std::string& text : GetParam().absent)
      EXPECT_EQ(std::find(found.begin(), found.end(), text), found.end()) << text;
  }
};

// GoogleTest puts this in the test name and accepts only letters, digits and underscores there.
std::string CaseName(const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; }

class FullRhymeTest : public SoundRhymeCase {};
TEST_P(FullRhymeTest, FindsTrueRhymesOnly) { Check(Found(RhymeKind::Full)); }

// A final d sounds as t, so stad meets kat and gat, whereas straat has a long vowel. Stress sets
// where the rhyming part starts: ring and kring share ing, but in haring it starts at the a. For
// koning it starts at the o, so woning fits and mening does not. In dialect the headword and forms
// of the typed word's entry are left out, whichever of them was typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, FullRhymeTest,
    ::testing::Values(
        KindCase{"FinalDAndTMeet",
                 Language::Dutch,
                 "stad",
                 {"blad", "gat", "kat", "nat", "wat", "hoofdstad"},
                 {"stad", "dak", "straat", "vader"}},
        KindCase{"AnEndingFindsAsTheWord",
                 Language::Dutch,
                 "at",
                 {"blad", "gat", "kat", "nat", "wat", "stad", "hoofdstad"},
                 {"straat", "dak"}},
        KindCase{"EiIsIj", Language::Dutch, "tijd", {"kwijt"}, {"tijd"}},
        KindCase{"FinalDAfterIe", Language::Dutch, "lied", {"niet"}, {"lied"}},
        KindCase{"StressedIeOnly",
                 Language::Dutch,
                 "drie",
                 {"harmonie", "wie"},
                 {"koffie", "ruzie", "kwestie", "drie"}},
        KindCase{"StressBeforeIng",
                 Language::Dutch,
                 "koning",
                 {"woning"},
                 {"ring", "mening", "kring", "haring", "koning"}},
        KindCase{"UnstressedIngIsNoRhyme", Language::Dutch, "ring", {"kring"}, {"haring"}},
        KindCase{"PlacesAreDutchCandidates",
                 Language::Dutch,
                 "hond",
                 {"mond", "Roermond"},
                 {"avond", "hond"}},
        KindCase{"TypedWordLeftOutInAnyCase", Language::Dutch, "kat", {"stad"}, {"kat", "Kat"}},
        KindCase{
            "TypedWordLeftOutWithStraySpaces", Language::Dutch, " Kat ", {"stad"}, {"kat", "Kat"}},
        KindCase{"DialectOwnFormsLeftOut",
                 Language::Dialect,
                 "sjtraot",
                 {"kroat"},
                 {"sjtraot", "sjtraote", "sjtraotje", "straat"}},
        KindCase{"DialectOwnFormsOfAFormLeftOut",
                 Language::Dialect,
                 "sjtraote",
                 {"kroate"},
                 {"sjtraot", "sjtraote", "sjtraotje"}},
        KindCase{"DialectStress", Language::Dialect, "sjpringe", {"zinge"}, {"meininge"}},
        KindCase{"DialectNeitherPlacesNorForm3NorDutch",
                 Language::Dialect,
                 "kat",
                 {"sjtad"},
                 {"Sjtad", "glat", "stad", "kat", "katte", "katje"}}),
    CaseName);

class AssonanceTest : public SoundRhymeCase {};
TEST_P(AssonanceTest, FindsTheSameVowels) { Check(Found(RhymeKind::Assonance)); }

// Vowel length is part of the match and a final vowel is long, so straat goes with ja, and zo with
// boot but not bot. The number of syllables counts too: dromen matches boven and wonen, not zo.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssonanceTest,
    ::testing::Values(
        KindCase{"ConsonantsFree",
                 Language::Dutch,
                 "stad",
                 {"blad", "gat", "kat", "nat", "wat", "hoofdstad", "dak", "pan", "zak"},
                 {"straat", "stad", "ja", "vader"}},
        KindCase{"VowelLengthCounts", Language::Dutch, "straat", {"ja"}, {"stad", "dak"}},
        KindCase{"FinalVowelIsLong", Language::Dutch, "zo", {"boot"}, {"zo", "bot", "dromen"}},
        KindCase{"FinalUIsLong", Language::Dutch, "nu", {"muur"}, {"nu"}},
        KindCase{"TwoSyllables", Language::Dutch, "dromen", {"boven", "wonen"}, {"dromen", "zo"}},
        KindCase{"StressCounts", Language::Dutch, "drie", {"wie", "harmonie"}, {"koffie", "ruzie"}},
        KindCase{"DialectOwnFormsLeftOut",
                 Language::Dialect,
                 "kat",
                 {"sjtad", "dak"},
                 {"kat", "katte", "katje", "sjtaa", "blaa", "Sjtad", "glat"}},
        KindCase{"DialectVowelsBySound",
                 Language::Dialect,
                 "sjtraot",
                 {"kroat"},
                 {"sjtraote", "sjtraotje", "kat"}}),
    CaseName);

class SoundRhymeTest : public ::testing::Test, public SoundRhymeStore {};

// Both kinds give each text once, in the list's order by ending, as the described kinds do.
TEST_F(SoundRhymeTest, LinesInTheListsOrder) {
  for (RhymeKind kind : {RhymeKind::Full, RhymeKind::Assonance}) {
    std::vector<ResultLine> lines = FindRhymes(*store, u"at", Language::Dutch, kind);
    ASSERT_GE(lines.size(), 5U);
    std::vector<ResultLine> ordered = lines;
    // Sorting and dropping repeats again must change nothing, which shows that FindRhymes has
    // already done both.
    SortLines(ordered, /*backwards=*/true);
    DropRepeats(ordered);
    EXPECT_EQ(lines, ordered);
  }
  const std::vector<ResultLine> lines =
      FindRhymes(*store, u"hond", Language::Dutch, RhymeKind::Full);
  EXPECT_EQ(test::Utf8(Texts(lines)), (Lines{"mond", "Roermond"}));
  EXPECT_EQ(lines[1].kind, LineKind::DutchPlaceName);
  EXPECT_EQ(lines[1].entry, 1);
}

// A search by ear gives its lines in the list's usual order (by ending), as the windows show them;
// the typed text may have capitals.
TEST_F(SoundRhymeTest, LinesComeInTheListsOrder) {
  EXPECT_EQ(test::Utf8(Texts(FindRhymes(*store, u"Hond", Language::Dutch, RhymeKind::Full))),
            (Lines{"mond", "Roermond"}));
  // "Kat" and "kat" are two texts, "hoofdstad" stands where its ending puts it.
  EXPECT_EQ(
      test::Utf8(Texts(FindRhymes(*store, u"stad", Language::Dutch, RhymeKind::Assonance))),
      (Lines{"blad", "hoofdstad", "dak", "zak", "pan", "gat", "kat", "Kat", "nat", "krat", "wat"}));
}

TEST_F(SoundRhymeTest, TextsWithoutAVowelFindNothing) {
  for (RhymeKind kind : {RhymeKind::Full, RhymeKind::Assonance}) {
    for (std::u16string_view typed : {u"", u"t", u"---"})
      EXPECT_TRUE(FindRhymes(*store, typed, Language::Dutch, kind).empty());
  }
}

// The index is worked out when first asked and follows a store that was filled further since.
TEST_F(SoundRhymeTest, IndexFollowsAStoreFilledFurther) {
  EXPECT_EQ(store->derived->value, nullptr);
  // tijd is the one rhyme, its final d sounding as t; bijt, added next, makes two, which an index
  // from before the addition would miss.
  EXPECT_EQ(FindRhymes(*store, u"kwijt", Language::Dutch, RhymeKind::Full).size(), 1U);
  EXPECT_NE(store->derived->value, nullptr);
  Dutch("bijt");
  EXPECT_EQ(FindRhymes(*store, u"kwijt", Language::Dutch, RhymeKind::Full).size(), 2U);
}

TEST_F(SoundRhymeTest, SearchesFromSeveralThreadsAgree) {
  const std::vector<ResultLine> alone =
      FindRhymes(*store, u"stad", Language::Dutch, RhymeKind::Full);
  SoundRhymeStore other;
  std::vector<std::vector<ResultLine>> found(4);
  {
    std::vector<std::jthread> threads;
    // Each asks whether the index is there while another may be building it, then searches.
    for (auto& lines : found)
      threads.emplace_back([&] {
        static_cast<void>(SoundRhymesReady(*other.store, Language::Dutch));
        lines = FindRhymes(*other.store, u"stad", Language::Dutch, RhymeKind::Full);
      });
  }
  for (const auto& lines : found) EXPECT_EQ(lines, alone);
  // A search makes its own kind's table only; the index is ready once every kind's is there.
  EXPECT_FALSE(SoundRhymesReady(*other.store, Language::Dutch));
  PrepareSoundRhymes(*other.store, Language::Dutch);
  EXPECT_TRUE(SoundRhymesReady(*other.store, Language::Dutch));
}

// Searches of every kind by ear, each on a thread of its own while another prepares the whole
// index, find what they find one by one on a store of their own.
TEST_F(SoundRhymeTest, KindsMadeOnTheirFirstSearchAgreeWithThePreparedIndex) {
  std::vector<RhymeKind> kinds;
  for (const RhymeKindRow& row : kRhymeKinds) {
    if (ByEar(row.kind)) kinds.push_back(row.kind);
  }
  std::vector<std::vector<ResultLine>> alone;
  for (const RhymeKind kind : kinds) {
    SoundRhymeStore own;
    alone.push_back(FindRhymes(*own.store, u"stad", Language::Dutch, kind));
  }
  SoundRhymeStore shared;
  std::vector<std::vector<ResultLine>> found(kinds.size());
  {
    std::vector<std::jthread> threads;
    threads.emplace_back([&] { PrepareSoundRhymes(*shared.store, Language::Dutch); });
    for (std::size_t k = 0; k < kinds.size(); ++k)
      threads.emplace_back(
          [&, k] { found[k] = FindRhymes(*shared.store, u"stad", Language::Dutch, kinds[k]); });
  }
  EXPECT_EQ(found, alone);
  EXPECT_TRUE(SoundRhymesReady(*shared.store, Language::Dutch));
}

// The text must be longer than the word, end in it whatever the case, have a vowel in the part
// before it and share its rhyming part. hoofdstad leaves hoofd and passes; meer leaves only m and
// fails.
TEST(CompoundTest, EndsInTheWholeWordAfterAVowelWithTheSameRhymePart) {
  EXPECT_TRUE(IsCompoundOf(u"hoofdstad", u"stad", Language::Dutch));
  EXPECT_TRUE(IsCompoundOf(u"Roermond", u"mond", Language::Dutch));
  EXPECT_TRUE(IsCompoundOf(u"HOOFDSTAD", u"Stad", Language::Dutch));
  EXPECT_FALSE(IsCompoundOf(u"meer", u"eer", Language::Dutch));     // no vowel before it
  EXPECT_FALSE(IsCompoundOf(u"kring", u"ring", Language::Dutch));   // no vowel before it
  EXPECT_FALSE(IsCompoundOf(u"haring", u"ring", Language::Dutch));  // rhyme part "aring"
  EXPECT_FALSE(IsCompoundOf(u"stad", u"stad", Language::Dutch));
  EXPECT_FALSE(IsCompoundOf(u"sjtad", u"", Language::Dialect));
}

// Consonants drop out, a colon marks a long vowel and a dot separates the syllables: o:men loses m
// and n and becomes o:.e, while ie counts as one vowel and gets no dot.
TEST(VowelKeyTest, KeepsVowelsWithTheirLength) {
  EXPECT_EQ(VowelKey(u"at"), u"a");
  EXPECT_EQ(VowelKey(u"a:t"), u"a:");
  EXPECT_EQ(VowelKey(u"o:men"), u"o:.e");
  EXPECT_EQ(VowelKey(u"ie"), u"ie");
  EXPECT_EQ(VowelKey(u""), u"");
}

// Suggestions stay with the described kinds: the kinds by ear offer none.
TEST_F(SoundRhymeTest, NoSuggestionsForTheKindsByEar) {
  // The exact kind is the control: stadd does have endings near it, so the empty results below
  // come from the kind and not from the text.
  EXPECT_FALSE(SuggestEndings(*store, u"stadd", Language::Dutch, RhymeKind::Exact).empty());
  EXPECT_TRUE(SuggestEndings(*store, u"stadd", Language::Dutch, RhymeKind::Full).empty());
  EXPECT_TRUE(SuggestEndings(*store, u"stadd", Language::Dutch, RhymeKind::Assonance).empty());
}

}  // namespace
}  // namespace zizu

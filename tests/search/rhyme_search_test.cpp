/*
 * Checks the rhyme search from its parts up: EndsAtShift tells whether a candidate fits an ending,
 * VowelRuleKeeps drops candidates by the letter before the typed text, and FindRhymes applies both
 * rules to the store. Exact rhyme takes the typed ending at shift 0; sound rhyme takes the members
 * of a sound group at shift 0 or, without a group, the typed text at shifts 0, 1 and 2. Results
 * are ordered by their spelling read backwards, with each text once.
 */
#include "search/rhyme_search.h"

#include <gtest/gtest.h>

#include "search/rhyme_kinds.h"
#include "search/search_fixture.h"

namespace zizu {
namespace {

using test::U16;
using TextList = std::vector<std::string>;

struct EndingCase {
  const char* name;
  const char* candidate;
  const char* ending;
  int n;
  bool matches;
};

class EndsAtShiftTest : public ::testing::TestWithParam<EndingCase> {};

// n is the number of characters after the first occurrence. In oaoa the first oa is at index 0
// with two characters behind it, so it fits shift 2 and not shift 0, even though the text ends in
// oa.
TEST_P(EndsAtShiftTest, FirstOccurrenceFollowedByExactlyN) {
  const EndingCase& c = GetParam();
  EXPECT_EQ(EndsAtShift(U16(c.candidate), U16(c.ending), c.n), c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndsAtShiftTest,
    ::testing::Values(EndingCase{"AtEnd", "doa", "oa", 0, true},
                      EndingCase{"WholeWord", "oa", "oa", 0, true},
                      EndingCase{"OneBehindPassOne", "doas", "oa", 1, true},
                      EndingCase{"OneBehindPassZero", "doas", "oa", 0, false},
                      EndingCase{"TwoBehindPassTwo", "doane", "oa", 2, true},
                      EndingCase{"EarlierOccurrence", "oaoa", "oa", 0, false},
                      EndingCase{"EarlierOccurrencePassTwo", "oaoa", "oa", 2, true},
                      EndingCase{"OverlapPassZero", "baaa", "aa", 0, false},
                      EndingCase{"OverlapPassOne", "baaa", "aa", 1, true},
                      EndingCase{"EmptyEnding", "doa", "", 0, false},
                      EndingCase{"EmptyCandidate", "", "oa", 0, false},
                      EndingCase{"BothEmpty", "", "", 0, false},
                      EndingCase{"TooShortForShift", "oa", "oa", 1, false},
                      EndingCase{"CaseMatters", "dOa", "oa", 0, false},
                      EndingCase{"AccentMatters", "doà", "oa", 0, false},
                      EndingCase{"SpaceIsPartOfEnding", "do a", " a", 0, true}),
    [](const auto& info) { return info.param.name; });

struct VowelCase {
  const char* name;
  const char* typed;
  const char* candidate;
  bool passes;
};

class VowelRuleTest : public ::testing::TestWithParam<VowelCase> {};

// A candidate is dropped when a vowel stands directly before the first occurrence: zeoa has e
// before oa and goes, while doaeoa has d before its first oa and stays in spite of the later e.
TEST_P(VowelRuleTest, LooksBeforeFirstOccurrenceOfTypedText) {
  const VowelCase& c = GetParam();
  EXPECT_EQ(VowelRuleKeeps(U16(c.candidate), U16(c.typed)), c.passes);
}

INSTANTIATE_TEST_SUITE_P(Cases, VowelRuleTest,
                         ::testing::Values(VowelCase{"VowelBeforeVowelEnding", "oa", "zeoa", false},
                                           VowelCase{"ConsonantBefore", "oa", "doa", true},
                                           VowelCase{"NothingBefore", "oa", "oa", true},
                                           VowelCase{"CapitalIsNoVowel", "a", "Oa", true},
                                           VowelCase{"AccentedVowelBefore", "a", "dóa", false},
                                           VowelCase{"YIsNoVowel", "a", "ya", true},
                                           VowelCase{"TypedConsonant", "d", "oed", true},
                                           VowelCase{"NoOccurrence", "oa", "zeao", true},
                                           VowelCase{"OnlyFirstOccurrenceCounts", "oa", "doaeoa",
                                                     true},
                                           VowelCase{"TypedEmpty", "", "zeoa", true}),
                         [](const auto& info) { return info.param.name; });

TEST(VowelSetTest, HoldsExactlyTheTwentyFiveVowels) {
  std::u16string vowels;
  // Scanning on to U+01FF would reveal a character that passes merely because its low byte equals
  // that of a vowel.
  for (char16_t c = 0; c < 0x200; ++c) {
    if (VowelSet(c)) vowels.push_back(c);
  }
  EXPECT_EQ(vowels, U16("aeiouàáâäèéêëìíîïòóôöùúûü"));
}

class RhymeSearchTest : public ::testing::Test, public test::SearchFixture {
 protected:
  RhymeSearchTest() {
    Word("doa", "kloa", "zeoa");
    Word("oaoa", "doas", "doane");
    Word("kloa", "", "",
         "boa");  // the second kloa is listed once; dutch is not dialect
  }
  TextList Rhyme(std::string_view typed, bool dialect, bool exact) {
    return test::Utf8(
        Texts(FindRhymes(*store, U16(typed), dialect ? Language::Dialect : Language::Dutch,
                         exact ? RhymeKind::Exact : RhymeKind::Sound)));
  }
};

TEST_F(RhymeSearchTest, ExactDialectRhyme) {
  // oaoa is missing because its first oa has two characters behind it, and zeoa because of the
  // vowel rule; the capital A makes no difference.
  EXPECT_EQ(Rhyme("oA", true, true), (TextList{"doa", "kloa"}));
}

TEST_F(RhymeSearchTest, SoundDialectRhymeWithoutGroupMakesThreePasses) {
  // Shift 0 gives doa and kloa, shift 1 doas, shift 2 oaoa and doane. Backwards they read aoao,
  // aod, aolk, enaod and saod, which is the order expected.
  EXPECT_EQ(Rhyme("oa", true, false), (TextList{"oaoa", "doa", "kloa", "doane", "doas"}));
}

TEST_F(RhymeSearchTest, SoundRhymeThroughGroupUsesMembersWithoutShift) {
  Word("blao", "zeao", "eoaao");
  Group({"oa", "ao"});
  // oaoa, doas and doane would need a shifted pass. The vowel rule looks for
  // the typed oa: zeao holds none and stays, the first oa of eoaao has e before
  // it.
  EXPECT_EQ(Rhyme("oa", true, false), (TextList{"doa", "kloa", "zeao", "blao"}));
}

TEST_F(RhymeSearchTest, HighestGroupWins) {
  Word("blao", "tee", "");
  Group({"oa", "ao"});
  Group({"ee", "oa"});
  Group({"xx"});
  // oa is in groups 1 and 2 and group 2 is used, so tee comes in and blao does not; group 3 is
  // higher still but does not hold oa.
  EXPECT_EQ(Rhyme("oa", true, false), (TextList{"doa", "kloa", "tee"}));
}

TEST_F(RhymeSearchTest, ExactRhymeIgnoresGroup) {
  Group({"oa", "ao"});
  Word("blao");
  EXPECT_EQ(Rhyme("oa", true, true), (TextList{"doa", "kloa"}));
}

TEST_F(RhymeSearchTest, DutchSearchesDutchWordsAndPlaceNames) {
  Dutch("zeeboa");
  Place("Boas", "Boazerdörp");
  // The dialect name Boa would fit the ending, so its absence shows that a Dutch search reads only
  // the Dutch name.
  Place("Neerboa", "Boa");
  EXPECT_EQ(Rhyme("oa", false, true), (TextList{"boa", "zeeboa", "Neerboa"}));
  EXPECT_EQ(Rhyme("oa", false, false), (TextList{"boa", "zeeboa", "Neerboa", "Boas"}));
}

TEST_F(RhymeSearchTest, EmptyTypedTextFindsNothing) {
  Group({"oa", ""});
  Place("a", "a");
  for (bool dialect : {true, false}) {
    for (bool exact : {true, false}) {
      EXPECT_EQ(Rhyme("", dialect, exact), TextList{}) << dialect << exact;
    }
  }
}

TEST_F(RhymeSearchTest, EmptyStoreShowsZero) {
  // The entries stay in the array; lowering the count is enough, since the search goes by
  // wordCount.
  store->wordCount = 0;
  EXPECT_EQ(Rhyme("oa", true, false), TextList{});
}

}  // namespace
}  // namespace zizu

#include "search/word_lookup.h"

#include <gtest/gtest.h>

#include "search/rhyme_search.h"
#include "search/search_fixture.h"
#include "search/text_match.h"

namespace zizu {
namespace {

using test::U16;
using Texts = std::vector<std::string>;

class LookupFixture : public test::SearchFixture {
 public:
  LookupFixture() {
    Place("Kadorp", "Kadörp");
    Place("Kessel", "Kaesel");
    Place("Kamp", "Kamp");
    Place("Échtdörp", "Écht");
    Place("ézel", "éselder");
    Place("Keulen", "kiës");
    Word("kiës", "", "", "kaas");
    Word("kiës", "", "", "kaas");
    Word("kats", "", "", "kaas");
    Word("Kaat", "", "", "Kaas");
    Word("kaal", "", "", "kaal");
  }
  Texts Lookup(std::string_view typed, bool dialect) {
    state.comboBox1.Select(dialect ? kDialectLabel : kDutchLabel);
    state.edit3 = U16(typed);
    Button9Click(state);
    return Left();
  }
};

struct LookupCase {
  const char* name;
  bool dialect;
  const char* typed;
  Texts lines;
};

class WordLookupTest : public ::testing::TestWithParam<LookupCase>, public LookupFixture {};

TEST_P(WordLookupTest, ListsWhatBeginsWithTypedText) {
  const LookupCase& c = GetParam();
  EXPECT_EQ(Lookup(c.typed, c.dialect), c.lines);
  std::string count = "[";
  count += std::to_string(c.lines.size());
  count += ']';
  EXPECT_EQ(state.edit6, U16(count));
  EXPECT_TRUE(state.listBox1.Sorted());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordLookupTest,
    ::testing::Values(
        // Kaas has a capital; kaas of three entries is listed once; place names match in any
        // ASCII case and stand as stored; Kamp, both names of one place, stands twice.
        LookupCase{"DutchWordsAndPlaces",
                   false,
                   "Ka",
                   {"kaal", "kaas", "Kadorp", "Kadörp", "Kaesel", "Kamp", "Kamp"}},
        LookupCase{
            "DialectHeadwordsAndPlaces", true, "ka", {"kaal", "Kadörp", "Kaesel", "Kamp", "kats"}},
        // One line for two equal headwords, then the equal place name after the de-duplication.
        LookupCase{"PlaceNameEqualToHeadwordStandsTwice", true, "kië", {"kiës", "kiës"}},
        LookupCase{"AccentedCapitalNotFolded", false, "é", {"éselder", "ézel"}},
        LookupCase{"ContainedButNotAtStart", false, "aa", {}},
        LookupCase{"EmptyTextFindsNothing", false, "", {}},
        LookupCase{"EmptyTextFindsNothingInDialect", true, "", {}}),
    [](const auto& info) { return info.param.name; });

class WordLookupStepsTest : public ::testing::Test, public LookupFixture {};

TEST_F(WordLookupStepsTest, EmptiesRhymeEditAndListsBeforeScanning) {
  state.edit4 = u"oa";
  state.listBox2.Add(u"vertaling");
  bool repainted = false;
  state.repaintEdit4 = [&] {
    repainted = true;
    EXPECT_EQ(state.edit4, u"");
  };
  EXPECT_EQ(Lookup("KAAL", false), (Texts{"kaal"}));
  EXPECT_TRUE(repainted);
  EXPECT_EQ(state.edit3, u"kaal");
  EXPECT_EQ(state.listBox2.Count(), 0);
}

TEST_F(WordLookupStepsTest, SortsAgainAfterRhymeSearchLeftListUnsorted) {
  state.edit4 = U16("s");
  Button2Click(state);
  ASSERT_FALSE(state.listBox1.Sorted());
  EXPECT_EQ(Lookup("k", true), (Texts{"kaal", "Kadörp", "Kaesel", "Kamp", "kats", "kiës", "kiës"}));
}

TEST_F(WordLookupStepsTest, KeyFilterLowersAsciiAndRunsLookupOnEnter) {
  char16_t key = u'K';
  Edit3KeyPress(state, key);
  EXPECT_EQ(key, u'k');
  key = u'É';
  Edit3KeyPress(state, key);
  EXPECT_EQ(key, u'É');
  state.edit3 = u"KaAl";
  key = u'\r';
  Edit3KeyPress(state, key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(state.edit3, u"kaal");
  EXPECT_EQ(state.edit6, u"[1]");
}

TEST(CaseFoldingTest, TouchesOnlyAsciiLetters) {
  EXPECT_EQ(UpperAscii(U16("azAZ éÉ@[`{")), U16("AZAZ éÉ@[`{"));
  EXPECT_EQ(LowerAscii(U16("azAZ éÉ@[`{")), U16("azaz éÉ@[`{"));
  EXPECT_EQ(LowerAsciiKey(u'Z'), u'z');
  EXPECT_EQ(LowerAsciiKey(u'@'), u'@');
  EXPECT_EQ(LowerAsciiKey(u'['), u'[');
}

}  // namespace
}  // namespace zizu

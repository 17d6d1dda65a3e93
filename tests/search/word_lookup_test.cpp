#include "search/word_lookup.h"

#include <gtest/gtest.h>

#include "search/search_fixture.h"
#include "search/text_match.h"

namespace zizu {
namespace {

using test::U16;
using TextList = std::vector<std::string>;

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
  TextList Lookup(std::string_view typed, bool dialect) {
    return test::Utf8(
        Texts(LookUpWords(*store, U16(typed), dialect ? Language::Dialect : Language::Dutch)));
  }
};

struct LookupCase {
  const char* name;
  bool dialect;
  const char* typed;
  TextList lines;
};

class WordLookupTest : public ::testing::TestWithParam<LookupCase>, public LookupFixture {};

TEST_P(WordLookupTest, ListsWhatBeginsWithTypedText) {
  const LookupCase& c = GetParam();
  EXPECT_EQ(Lookup(c.typed, c.dialect), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordLookupTest,
    ::testing::Values(
        // Kaas has a capital; kaas of three entries is listed once; place names
        // match in any ASCII case and stand as stored; Kamp, both names of one
        // place, stands twice.
        LookupCase{"DutchWordsAndPlaces",
                   false,
                   "Ka",
                   {"kaal", "kaas", "Kadorp", "Kadörp", "Kaesel", "Kamp", "Kamp"}},
        LookupCase{
            "DialectHeadwordsAndPlaces", true, "ka", {"kaal", "Kadörp", "Kaesel", "Kamp", "kats"}},
        // One line for two equal headwords, then the equal place name after the
        // de-duplication.
        LookupCase{"PlaceNameEqualToHeadwordStandsTwice", true, "kië", {"kiës", "kiës"}},
        LookupCase{"AccentedCapitalNotFolded", false, "é", {"éselder", "ézel"}},
        LookupCase{"ContainedButNotAtStart", false, "aa", {}},
        LookupCase{"EmptyTextFindsNothing", false, "", {}},
        LookupCase{"EmptyTextFindsNothingInDialect", true, "", {}}),
    [](const auto& info) { return info.param.name; });

// The lookup's lines stand in spelling order whatever was searched before (a
// rhyme search lists by ending), and a typed capital finds what its small
// letter does.
class WordLookupOrderTest : public ::testing::Test, public LookupFixture {};

TEST_F(WordLookupOrderTest, SpellingOrderAfterARhymeSearchAndCapitalsLowered) {
  ASSERT_FALSE(FindRhymes(*store, u"s", Language::Dialect, RhymeKind::Exact).empty());
  EXPECT_EQ(Lookup("K", true),
            (TextList{"kaal", "Kadörp", "Kaesel", "Kamp", "kats", "kiës", "kiës"}));
  EXPECT_EQ(Lookup("KAAL", false), (TextList{"kaal"}));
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
